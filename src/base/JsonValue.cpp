#include "base/JsonValue.h"

#include "base/Format.h"
#include "base/Text.h"

#include <nlohmann/json.hpp>

#include <unordered_map>
#include <vector>

namespace Orvex {
namespace {

/// Builds the tree from the parser's events. The library's own builder has no depth limit, and takes quadratic time
/// over an object with very many members.
class TreeBuilder final : public nlohmann::json_sax<JsonValue> {
public:
    JsonValue TakeRoot() { return std::move(_values.front().second); }

    bool null() override { return _add(nullptr); }
    bool boolean(bool value) override { return _add(value); }
    bool number_integer(number_integer_t value) override { return _add(value); }
    bool number_unsigned(number_unsigned_t value) override { return _add(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return _add(value); }
    bool string(string_t& value) override { return _add(value); }
    bool binary(binary_t& /*value*/) override { return false; }
    bool start_array(std::size_t /*size*/) override { return _open(JsonValue::value_t::array); }
    bool start_object(std::size_t /*size*/) override { return _open(JsonValue::value_t::object); }

    bool key(string_t& name) override {
        _name = name;
        return true;
    }

    bool end_array() override {
        return _close<JsonValue::array_t>([](auto& items, Entry& entry) { items.push_back(std::move(entry.second)); });
    }

    bool end_object() override {
        constexpr std::size_t FEW_MEMBERS = 32;
        if (_values.size() - _openContainers.back() <= FEW_MEMBERS) {
            return _close<JsonValue::object_t>(
                [](auto& members, Entry& entry) { members[entry.first] = std::move(entry.second); });
        }
        std::unordered_map<std::string_view, JsonValue*> known;
        return _close<JsonValue::object_t>([&](auto& members, Entry& entry) {
            auto& place = known[entry.first];
            place = place ? place : &members.emplace_back(entry.first, nullptr).second;
            *place = std::move(entry.second);
        });
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const JsonValue::exception& error) override {
        std::string_view message = error.what();
        message.remove_prefix(message.find("] ") + 2);
        throw JsonReaderException(std::string(message.substr(0, message.find("; last read"))));
    }

private:
    using Entry = std::pair<std::string, JsonValue>;

    bool _add(JsonValue value) {
        _values.emplace_back(std::exchange(_name, {}), std::move(value));
        return true;
    }

    bool _open(JsonValue::value_t kind) {
        if (_openContainers.size() == MAX_JSON_DEPTH) {
            throw JsonReaderException(Format("JSON is nested deeper than {} levels", MAX_JSON_DEPTH));
        }
        _openContainers.push_back(_values.size());
        return _add(kind);
    }

    /// Moves the values that follow the innermost open container into it.
    template <class Container>
    bool _close(const auto& add) {
        const auto first = _values.begin() + static_cast<std::ptrdiff_t>(_openContainers.back()) + 1;
        auto& container = std::prev(first)->second.get_ref<Container&>();
        container.reserve(_values.end() - first);
        std::for_each(first, _values.end(), [&](Entry& entry) { add(container, entry); });
        _values.erase(first, _values.end());
        _openContainers.pop_back();
        return true;
    }

    std::vector<Entry> _values;
    std::vector<std::size_t> _openContainers;
    std::string _name;
};

} // namespace

JsonValue ParseJson(std::string_view text) {
    // The parser would take a null character for the end of the text.
    if (text.find('\0') != std::string_view::npos) {
        throw JsonReaderException("JSON cannot hold a null character");
    }
    TreeBuilder builder;
    JsonValue::sax_parse(text, &builder);
    return builder.TakeRoot();
}

std::string JsonText(const JsonValue& value, JsonLayout layout) {
    const bool isIndented = layout == JsonLayout::Indented;
    auto text = value.dump(isIndented ? 2 : -1, ' ', false, JsonValue::error_handler_t::replace);
    return isIndented ? ReplaceAll(text, "\n", "\r\n") : std::move(text);
}

} // namespace Orvex
