#include "host/StandIns/DeviceSelector.h"

#include "base/Exception.h"
#include "base/Format.h"
#include "base/Text.h"

#include <algorithm>

namespace Orvex::Host {
namespace {

/// Compares a property with a value as a selector spells it.
struct EqualsSpelling {
    std::string_view Value;

    bool operator()(std::monostate /*unused*/) const { return false; }
    bool operator()(std::uint32_t number) const { return ParseDigits<std::uint32_t>(Value) == number; }
    bool operator()(const Guid& guid) const { return Guid::TryParse(Value) == guid; }
    bool operator()(const std::string& text) const { return EqualsIgnoreCase(Value, text); }
    bool operator()(const std::vector<std::string>& texts) const { return std::ranges::any_of(texts, *this); }

    bool operator()(bool flag) const {
        return Value == (flag ? Platform::DeviceSelectorValue::True : Platform::DeviceSelectorValue::False);
    }
};

/// Evaluates as it reads. It never cuts an operator short, so all of the text is checked whatever the record.
class Evaluation {
public:
    Evaluation(std::string_view selector, const Platform::DeviceProperties& properties)
        : _selector(selector), _rest(selector), _properties(properties) {}

    bool Result() {
        const bool matches = _any();
        _expect(Trim(_rest).empty());
        return matches;
    }

private:
    bool _any() {
        bool matches = _all();
        while (_take("OR ")) {
            matches |= _all();
        }
        return matches;
    }

    bool _all() {
        bool matches = _term();
        while (_take("AND ")) {
            matches &= _term();
        }
        return matches;
    }

    bool _term() {
        if (_take("(")) {
            const bool matches = _any();
            _expect(_take(")"));
            return matches;
        }
        const auto key = _takeUntil(": ");
        _expect(!key.empty() && _take(":="));
        const auto value = _value();
        const auto property = _properties.find(key);
        return property != _properties.end() && std::visit(EqualsSpelling{value}, property->second);
    }

    std::string_view _value() {
        const bool isQuoted = _take("\"");
        const auto value = _takeUntil(isQuoted ? "\"" : " )");
        _expect(isQuoted ? _take("\"") : !value.empty());
        return value;
    }

    bool _take(std::string_view token) {
        _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size()));
        const bool isNext = _rest.starts_with(token);
        _rest.remove_prefix(isNext ? token.size() : 0);
        return isNext;
    }

    std::string_view _takeUntil(std::string_view stops) {
        const auto taken = _rest.substr(0, _rest.find_first_of(stops));
        _rest.remove_prefix(taken.size());
        return taken;
    }

    void _expect(bool condition) const {
        if (!condition) {
            throw ArgumentException(Format("The device selector '{}' cannot be read at position {}", _selector,
                                           _selector.size() - _rest.size()));
        }
    }

    std::string_view _selector;
    std::string_view _rest;
    const Platform::DeviceProperties& _properties;
};

} // namespace

bool MatchesSelector(std::string_view selector, const Platform::DeviceProperties& properties) {
    return Evaluation(selector, properties).Result();
}

} // namespace Orvex::Host
