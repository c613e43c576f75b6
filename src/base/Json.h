#pragma once

#include "base/DateTimeOffset.h"
#include "base/Field.h"
#include "base/Format.h"
#include "base/JsonReader.h"
#include "base/JsonWriter.h"

#include <array>
#include <concepts>
#include <limits>
#include <ranges>

// Values to JSON and back. Booleans, numbers, texts, enumerations with names, dates, optionals, vectors, arrays and
// maps from text have a form already. A record gets one from either of
//
//     static constexpr auto FIELDS = std::tuple{Field{...}, ...};
//     void WriteJson(const JsonWriter&) const;  void ReadJson(const JsonReader&);
//
// The pair of functions wins, and may hand a table to WriteFields and ReadFields: that is the place for a check after
// reading, and keeps a long table out of the header. Reading fills what is there, so what the JSON leaves out keeps
// its default.
namespace Orvex {

template <class T>
void WriteJson(const JsonWriter& writer, const T& value);

template <class T>
void ReadJson(const JsonReader& reader, T& value);

namespace Detail {

template <class Converter, class T>
void WriteVia(const JsonWriter& writer, const T& value) {
    if constexpr (IS_OPTIONAL<T>) {
        if (value) {
            WriteVia<Converter>(writer, *value);
        }
    } else if constexpr (std::is_void_v<Converter>) {
        WriteJson(writer, value);
    } else {
        Converter::Write(writer, value);
    }
}

template <class Converter, class T>
void ReadVia(const JsonReader& reader, T& value) {
    if constexpr (IS_OPTIONAL<T>) {
        if (reader.IsNull()) {
            value.reset();
        } else {
            ReadVia<Converter>(reader, value ? *value : value.emplace());
        }
    } else if constexpr (std::is_void_v<Converter>) {
        ReadJson(reader, value);
    } else {
        value = Converter::Read(reader);
    }
}

template <class Record, class Owner, class Value, class Converter>
void WriteField(const JsonWriter& object, const Record& record, const Field<Owner, Value, Converter>& field) {
    const Value& value = record.*field.Member;
    const auto& style = object.Style();
    bool isOmitted = false;
    if constexpr (IS_OPTIONAL<Value>) {
        if (!value && field.Need == Presence::Required) {
            throw JsonSerializationException(Format("Cannot write a null value for property '{}'.", field.Name));
        }
        isOmitted = !value && (style.OmitNulls || style.OmitDefaults);
    } else if constexpr (std::is_scalar_v<Value>) {
        isOmitted = style.OmitDefaults && value == Value{};
    }
    if (!isOmitted) {
        WriteVia<Converter>(object.AddMember(field.Name), value);
    }
}

template <class Record, class Owner, class Value, class Converter>
void ReadField(const JsonReader& member, Record& record, const Field<Owner, Value, Converter>& field) {
    if (field.Need == Presence::Required && member.IsNull()) {
        member.Fail(Format("Required property '{}' expects a value but got null", field.Name));
    }
    ReadVia<Converter>(member, record.*field.Member);
}

template <class T>
concept TextMap = std::same_as<typename T::key_type, std::string>;

template <class T>
void ReadItems(const JsonReader& reader, T& items) {
    if constexpr (requires { items.resize(0); }) {
        items.clear();
        items.resize(reader.ItemCount());
    } else if (!reader.IsArray() || reader.ItemCount() != items.size()) {
        reader.Fail(Format("Expected an array of exactly {} items", items.size()));
    }
    for (std::size_t index = 0; index < items.size(); ++index) {
        typename T::value_type item{};
        ReadJson(reader.Item(index), item);
        items[index] = std::move(item);
    }
}

std::string BuildJsonText(FunctionRef<void(const JsonWriter&)> write, JsonStyle style);
DateTimeOffset ReadDate(const JsonReader& reader);

} // namespace Detail

template <class Record, class Fields>
void WriteFields(const JsonWriter& writer, const Record& record, const Fields& fields) {
    writer.BeginObject(std::tuple_size_v<Fields>);
    ForEachField(fields, [&](const auto& field) { Detail::WriteField(writer, record, field); });
}

template <class Record, class Fields>
void ReadFields(const JsonReader& reader, Record& record, const Fields& fields) {
    std::array<std::string_view, std::tuple_size_v<Fields>> names;
    std::array<bool, std::tuple_size_v<Fields>> isMissing{};
    std::size_t count = 0;
    ForEachField(fields, [&](const auto& field) {
        names[count] = field.Name;
        isMissing[count++] = field.Need == Presence::Required;
    });

    reader.ForEachKnownMember(names, [&](std::size_t found, const JsonReader& member) {
        std::size_t index = 0;
        ForEachField(fields, [&](const auto& field) {
            if (index++ == found) {
                Detail::ReadField(member, record, field);
            }
        });
        isMissing[found] = false;
    });

    for (std::size_t index = 0; index < count; ++index) {
        if (isMissing[index]) {
            reader.Fail(Format("Required property '{}' not found in JSON", names[index]));
        }
    }
}

template <class T>
void WriteJson(const JsonWriter& writer, const T& value) {
    if constexpr (requires { value.WriteJson(writer); }) {
        value.WriteJson(writer);
    } else if constexpr (requires { T::FIELDS; }) {
        WriteFields(writer, value, T::FIELDS);
    } else if constexpr (IS_OPTIONAL<T>) {
        Detail::WriteVia<void>(writer, value);
    } else if constexpr (std::same_as<T, bool>) {
        writer.Boolean(value);
    } else if constexpr (std::integral<T>) {
        writer.Integer(value);
    } else if constexpr (std::floating_point<T>) {
        writer.Number(value);
    } else if constexpr (NamedEnum<T>) {
        writer.Style().EnumsAsNames&& IsEnumMember(value) ? writer.Text(EnumName(value))
                                                          : writer.Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        writer.Text(value);
    } else if constexpr (std::same_as<T, DateTimeOffset>) {
        writer.Text((writer.Style().DatesInUniversalTime ? value.ToUniversalTime() : value).ToString());
    } else if constexpr (Detail::TextMap<T>) {
        writer.BeginObject(value.size());
        for (const auto& [name, member] : value) {
            WriteJson(writer.AddMember(name), member);
        }
    } else {
        static_assert(std::ranges::sized_range<T>, "This type has no JSON form");
        writer.BeginArray(value.size());
        for (const auto& item : value) {
            WriteJson(writer.AddItem(), item);
        }
    }
}

template <class T>
void ReadJson(const JsonReader& reader, T& value) {
    if constexpr (requires { value.ReadJson(reader); }) {
        value.ReadJson(reader);
    } else if constexpr (requires { T::FIELDS; }) {
        ReadFields(reader, value, T::FIELDS);
    } else if constexpr (IS_OPTIONAL<T>) {
        Detail::ReadVia<void>(reader, value);
    } else if constexpr (std::same_as<T, bool>) {
        value = reader.Boolean();
    } else if constexpr (std::integral<T>) {
        static_assert(std::in_range<std::int64_t>(std::numeric_limits<T>::max()));
        value = static_cast<T>(reader.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(reader.Number());
    } else if constexpr (NamedEnum<T>) {
        value = static_cast<T>(reader.Enumeration(Detail::ENUM_TYPE<T>));
    } else if constexpr (std::same_as<T, std::string>) {
        value = reader.Text();
    } else if constexpr (std::same_as<T, DateTimeOffset>) {
        value = Detail::ReadDate(reader);
    } else if constexpr (Detail::TextMap<T>) {
        reader.ForEachMember(
            [&](std::string_view name, const JsonReader& member) { ReadJson(member, value[std::string(name)]); });
    } else {
        Detail::ReadItems(reader, value);
    }
}

/// Parses the text, and lends its root to `read`.
void ReadJsonText(std::string_view text, JsonReading options, FunctionRef<void(const JsonReader&)> read);

template <class T>
std::string SerializeJson(const T& value, JsonStyle style = {}) {
    return Detail::BuildJsonText([&](const JsonWriter& writer) { WriteJson(writer, value); }, style);
}

/// JSON null is a failure unless T is an optional.
template <class T>
T DeserializeJson(std::string_view text, JsonReading options = {}) {
    T value{};
    ReadJsonText(text, options, [&](const JsonReader& reader) { ReadJson(reader, value); });
    return value;
}

} // namespace Orvex
