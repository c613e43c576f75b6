#pragma once

#include "base/Exception.h"
#include "base/Json.h"
#include "parameter-records/BaseByteWritable.h"
#include "parameter-records/OptionalBinaryWriter.h"

#include <boost/container_hash/hash.hpp>

#include <string>
#include <vector>

namespace Orvex::SpatialSound {

/// All that is particular to one record or block. Its source file specialises this and then instantiates
/// `BaseByteWritable` for it; no other file includes this header.
///
///     FIELDS                     the members in image order, with their JSON names
///     Validate(record)           its limits, if it has any
///     VALIDATED_ON               when they are checked besides the moment at which it is written as a nested block
///     Serialize(writer, record)  only where the image is not just the fields, one after the other
///     WriteJson, ReadJson        only where the JSON form is not just the fields
template <class Record>
struct Layout;

struct Moments {
    bool Reading = false;
    bool Serializing = false;
};

/// A row for a member that the JSON of a block must have.
template <class Record, class Value>
constexpr Field<Record, Value> RequiredField(const char* name, Value Record::* member) {
    return {name, member, Presence::Required};
}

template <class T>
void WriteImage(OptionalBinaryWriter& writer, const T& value);

template <class T>
void WriteItems(OptionalBinaryWriter& writer, const std::vector<T>& items) {
    for (const T& item : items) {
        WriteImage(writer, item);
    }
}

/// A value in the form that its type dictates.
template <class T>
void WriteImage(OptionalBinaryWriter& writer, const T& value) {
    if constexpr (IS_OPTIONAL<T>) {
        writer.Write(value);
    } else if constexpr (IByteWritable<T>) {
        value.Serialize(writer);
    } else if constexpr (std::same_as<T, std::string>) {
        writer.WriteNonNullable(CharacterCountOf(value));
        writer.WriteCharacters(value);
    } else if constexpr (std::ranges::range<T>) {
        // Items that may be absent stand for channels, whose number the renderer knows.
        if constexpr (!IS_OPTIONAL<typename T::value_type>) {
            writer.WriteNonNullable(CountOf(value));
        }
        WriteItems(writer, value);
    } else {
        writer.WriteNonNullable(value);
    }
}

namespace Detail {

template <class Record>
constexpr Moments ValidatedOn() {
    if constexpr (requires { Layout<Record>::VALIDATED_ON; }) {
        return Layout<Record>::VALIDATED_ON;
    } else {
        return {};
    }
}

template <class T>
void CombineHash(std::size_t& seed, const T& value) {
    if constexpr (requires { std::hash<T>()(value); }) {
        boost::hash_combine(seed, std::hash<T>()(value));
    } else {
        boost::hash_combine(seed, value.size());
        for (const auto& item : value) {
            CombineHash(seed, item);
        }
    }
}

} // namespace Detail

template <class Record>
void BaseByteWritable<Record>::Serialize(OptionalBinaryWriter& writer) const {
    const auto& record = static_cast<const Record&>(*this);
    if constexpr (Detail::ValidatedOn<Record>().Serializing) {
        Validate();
    }
    if constexpr (requires { Layout<Record>::Serialize(writer, record); }) {
        Layout<Record>::Serialize(writer, record);
    } else {
        ForEachField(Layout<Record>::FIELDS, [&](const auto& field) { WriteImage(writer, record.*field.Member); });
    }
}

template <class Record>
Bytes BaseByteWritable<Record>::ToImage() const {
    constexpr std::size_t ROOM_FOR_ANY_PRESET = 1024;
    Bytes image;
    image.reserve(ROOM_FOR_ANY_PRESET);
    OptionalBinaryWriter writer(image);
    Serialize(writer);
    return image;
}

template <class Record>
void BaseByteWritable<Record>::Validate() const {
    if constexpr (requires(const Record& record) { Layout<Record>::Validate(record); }) {
        Layout<Record>::Validate(static_cast<const Record&>(*this));
    }
}

template <class Record>
void BaseByteWritable<Record>::WriteJson(const JsonWriter& writer) const {
    const auto& record = static_cast<const Record&>(*this);
    if constexpr (requires { Layout<Record>::WriteJson(writer, record); }) {
        Layout<Record>::WriteJson(writer, record);
    } else {
        WriteFields(writer, record, Layout<Record>::FIELDS);
    }
}

template <class Record>
void BaseByteWritable<Record>::ReadJson(const JsonReader& reader) {
    auto& record = static_cast<Record&>(*this);
    if constexpr (requires { Layout<Record>::ReadJson(reader, record); }) {
        Layout<Record>::ReadJson(reader, record);
    } else {
        ReadFields(reader, record, Layout<Record>::FIELDS);
    }
    if constexpr (Detail::ValidatedOn<Record>().Reading) {
        Validate();
    }
}

template <class Record>
std::size_t BaseByteWritable<Record>::Hash() const {
    const auto& record = static_cast<const Record&>(*this);
    std::size_t seed = 0;
    ForEachField(Layout<Record>::FIELDS, [&](const auto& field) { Detail::CombineHash(seed, record.*field.Member); });
    return seed;
}

} // namespace Orvex::SpatialSound
