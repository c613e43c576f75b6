#include "base/Guid.h"

#include "base/Bytes.h"
#include "base/Text.h"

#include <boost/uuid/name_generator_sha1.hpp>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <algorithm>

namespace Orvex {
namespace {

Guid FromOctets(const auto& octets) {
    Guid guid;
    std::ranges::copy(octets, guid.Octets.begin());
    return guid;
}

bool IsHyphenated(std::string_view text) {
    return text.size() == 36 && text[8] == '-' && text[13] == '-' && text[18] == '-' && text[23] == '-';
}

bool IsEnclosed(std::string_view text) {
    return text.size() == 38 &&
           ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'));
}

} // namespace

Guid Guid::NewGuid() {
    return FromOctets(boost::uuids::random_generator()());
}

Guid Guid::FromName(std::string_view name) {
    return FromOctets(boost::uuids::name_generator_sha1(boost::uuids::ns::oid())(name.data(), name.size()));
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    text = Trim(text);
    if (IsEnclosed(text)) {
        text = text.substr(1, 36);
    }
    const auto octets = IsHyphenated(text) ? ParseHex(ReplaceAll(text, "-", "")) : ParseHex(text);
    return octets && octets->size() == sizeof(Octets) ? std::optional(FromOctets(*octets)) : std::nullopt;
}

std::string Guid::ToString() const {
    boost::uuids::uuid uuid{};
    std::ranges::copy(Octets, uuid.begin());
    return to_string(uuid);
}

} // namespace Orvex
