#include "base/JsonValue.h"

#include "base/Format.h"
#include "base/Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Orvex {
namespace {

/// Builds the tree from the parser's events. The library's own builder has no depth limit, and takes quadratic time
/// over an object with very many members.
class TreeBuilder final : public nlohmann::json_sax<JsonValue> {
public:
    // Room for a request line or a small record from the start, so that such a text is built without moving values.
    TreeBuilder() {
        constexpr std::size_t FEW = 16;
        _values.reserve(FEW);
        _openContainers.reserve(FEW);
    }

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

/// Writes what the library's `dump` writes, byte for byte, but copies a text that needs no escape in one piece: the
/// library looks at each character of each text on its own, and records carry long ones.
class TextWriter {
public:
    TextWriter(std::string& text, bool isIndented) : _text(text), _isIndented(isIndented) {}

    /// False at a binary or discarded value, which only the library writes.
    bool Write(const JsonValue& value, int depth) {
        switch (value.type()) {
            case JsonValue::value_t::object:
                return _writeMembers('{', '}', value.get_ref<const JsonValue::object_t&>(), depth,
                                     [this](const auto& member, int inner) {
                                         _writeString(member.first);
                                         _text += _isIndented ? ": " : ":";
                                         return Write(member.second, inner);
                                     });
            case JsonValue::value_t::array:
                return _writeMembers('[', ']', value.get_ref<const JsonValue::array_t&>(), depth,
                                     [this](const JsonValue& item, int inner) { return Write(item, inner); });
            case JsonValue::value_t::string: _writeString(value.get_ref<const JsonValue::string_t&>()); return true;
            case JsonValue::value_t::boolean: _text += value.get<bool>() ? "true" : "false"; return true;
            case JsonValue::value_t::null: _text += "null"; return true;
            case JsonValue::value_t::number_integer:
                _text += fmt::format_int(value.get<JsonValue::number_integer_t>()).c_str();
                return true;
            case JsonValue::value_t::number_unsigned:
                _text += fmt::format_int(value.get<JsonValue::number_unsigned_t>()).c_str();
                return true;
            case JsonValue::value_t::number_float:
                // The library's shortest form, which no other writer matches.
                _text += value.dump();
                return true;
            default: return false;
        }
    }

private:
    bool _writeMembers(char open, char close, const auto& members, int depth, const auto& writeMember) {
        _text += open;
        if (members.empty()) {
            _text += close;
            return true;
        }
        bool isFirst = true;
        for (const auto& member : members) {
            _text += isFirst ? "" : ",";
            isFirst = false;
            _newLine(depth + 1);
            if (!writeMember(member, depth + 1)) {
                return false;
            }
        }
        _newLine(depth);
        _text += close;
        return true;
    }

    void _newLine(int depth) {
        if (_isIndented) {
            _text += "\r\n";
            _text.append(static_cast<std::size_t>(depth) * 2, ' ');
        }
    }

    /// What a byte of a text asks for: nothing, an escape, or the library, which alone knows what to make of bytes
    /// beyond ASCII.
    enum class Care : std::uint8_t { None, Escape, Library };

    static constexpr auto CARE = [] {
        std::array<Care, 256> care{};
        std::fill(care.begin(), care.begin() + 0x20, Care::Escape);
        care['"'] = Care::Escape;
        care['\\'] = Care::Escape;
        std::fill(care.begin() + 0x80, care.end(), Care::Library);
        return care;
    }();

    void _writeString(std::string_view text) {
        const auto start = _text.size();
        _text += '"';
        std::size_t plainFrom = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const auto care = CARE[static_cast<unsigned char>(text[at])];
            if (care == Care::Library) {
                _text.resize(start);
                _text += JsonValue(std::string(text)).dump(-1, ' ', false, JsonValue::error_handler_t::replace);
                return;
            }
            if (care == Care::Escape) {
                _text.append(text.substr(plainFrom, at - plainFrom));
                _escape(text[at]);
                plainFrom = at + 1;
            }
        }
        _text.append(text.substr(plainFrom));
        _text += '"';
    }

    void _escape(char c) {
        switch (c) {
            case '"': _text += "\\\""; break;
            case '\\': _text += "\\\\"; break;
            case '\b': _text += "\\b"; break;
            case '\t': _text += "\\t"; break;
            case '\n': _text += "\\n"; break;
            case '\f': _text += "\\f"; break;
            case '\r': _text += "\\r"; break;
            default: _text += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
        }
    }

    std::string& _text;
    bool _isIndented;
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

JsonValue ParseFirstJsonValue(std::string_view text, bool& isAllOfText) {
    try {
        isAllOfText = true;
        return ParseJson(text);
    } catch (const JsonReaderException&) {
        // Only a text that is not one value alone, or not UTF-8, pays for a second parse. The parser takes a null
        // character for the end of the text, which here can only cut the value short, and that fails.
        TreeBuilder builder;
        constexpr bool REST_IS_READ = false;
        JsonValue::sax_parse(ReplaceIllFormedUtf8(std::string(text)), &builder, JsonValue::input_format_t::json,
                             REST_IS_READ);
        isAllOfText = false;
        return builder.TakeRoot();
    }
}

std::string JsonText(const JsonValue& value, JsonLayout layout) {
    const bool isIndented = layout == JsonLayout::Indented;
    if (std::string text; TextWriter(text, isIndented).Write(value, 0)) {
        return text;
    }
    auto text = value.dump(isIndented ? 2 : -1, ' ', false, JsonValue::error_handler_t::replace);
    return isIndented ? ReplaceAll(text, "\n", "\r\n") : std::move(text);
}

} // namespace Orvex
