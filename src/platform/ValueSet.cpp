#include "platform/ValueSet.h"

#include "base/Exception.h"
#include "base/Format.h"

#include <algorithm>

namespace Orvex::Platform {
namespace {

struct ValueText {
    std::string operator()(std::monostate /*null*/) const { return {}; }
    std::string operator()(const Bytes& bytes) const { return Format("Byte[{}]", bytes.size()); }
    std::string operator()(const auto& value) const { return Format("{}", value); }
};

} // namespace

ValueSet::ValueSet(std::initializer_list<std::pair<std::string_view, PropertyValue>> entries)
    : _entries(entries.begin(), entries.end()) {}

void ValueSet::Set(std::string_view key, PropertyValue value) {
    if (const auto entry = std::ranges::find(_entries, key, &Entry::first); entry != _entries.end()) {
        entry->second = std::move(value);
    } else {
        _entries.emplace_back(key, std::move(value));
    }
}

void ValueSet::Remove(std::string_view key) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; });
}

const PropertyValue* ValueSet::Find(std::string_view key) const {
    const auto entry = std::ranges::find(_entries, key, &Entry::first);
    return entry != _entries.end() ? &entry->second : nullptr;
}

const PropertyValue& ValueSet::At(std::string_view key) const {
    const auto* value = Find(key);
    if (!value) {
        throw KeyNotFoundException(Format("The message has no key '{}'", key));
    }
    return *value;
}

std::string ToString(const PropertyValue& value) {
    return std::visit(ValueText(), value);
}

} // namespace Orvex::Platform
