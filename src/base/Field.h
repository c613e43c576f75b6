#pragma once

#include <string_view>
#include <tuple>

namespace Orvex {

enum class Presence {
    Optional,
    /// Reading fails when the member is missing or null, and writing when it is absent.
    Required,
};

/// One row of a record's field table: the name in JSON, and the member.
///
///     static constexpr auto FIELDS = std::tuple{
///         Field{"active_channels", &RunTimeParams::ActiveChannels},
///         Field{"uuid", &Metadata::Uuid, Presence::Required}.Via<GuidConverter>(),
///     };
///
/// A converter gives a member a JSON form of its own. It has `static void Write(const JsonWriter&, const T&)` and
/// `static T Read(const JsonReader&)`, where T is the member's type without its `std::optional`.
template <class Record, class Value, class Converter = void>
struct Field {
    std::string_view Name;
    Value Record::* Member;
    Presence Need = Presence::Optional;

    template <class OwnConverter>
    constexpr Field<Record, Value, OwnConverter> Via() const {
        return {Name, Member, Need};
    }
};

template <class Record, class Value>
Field(const char*, Value Record::*, Presence = {}) -> Field<Record, Value>;

/// Calls `visit` with each row of a field table, in order.
template <class Fields, class Visit>
constexpr void ForEachField(const Fields& fields, const Visit& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, fields);
}

} // namespace Orvex
