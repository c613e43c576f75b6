#include "base/Json.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Orvex {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

BOOST_DEFINE_ENUM_CLASS(Colour, Red, Green)

struct Lamp {
    std::string Name;
    std::optional<Colour> Shade;
    std::uint8_t Level = 7;
    bool IsOn = false;
    std::array<int, 2> Size{};

    static constexpr auto FIELDS = std::tuple{
        Field{"Name", &Lamp::Name, Presence::Required},
        Field{"Shade", &Lamp::Shade},
        Field{"Level", &Lamp::Level},
        Field{"IsOn", &Lamp::IsOn},
        Field{"Size", &Lamp::Size},
    };
};

TEST(Json, ARecordIsWrittenInTheStyleAskedFor) {
    Lamp lamp{"a\nb"};
    EXPECT_EQ(SerializeJson(lamp), R"({"Name":"a\nb","Shade":null,"Level":7,"IsOn":false,"Size":[0,0]})");
    EXPECT_EQ(SerializeJson(lamp, {.OmitDefaults = true, .Layout = JsonLayout::Indented}),
              "{\r\n  \"Name\": \"a\\nb\",\r\n  \"Level\": 7,\r\n  \"Size\": [\r\n    0,\r\n    0\r\n  ]\r\n}");
    EXPECT_EQ(SerializeJson(std::vector{Colour::Green, Colour{9}}, {.EnumsAsNames = true}), R"(["Green",9])");
}

TEST(Json, ReadingIsLenientAboutFormAndKeepsDefaults) {
    const auto lamp =
        DeserializeJson<Lamp>(R"({"name": 5, "SHADE": "green", "IsOn": "True", "other": [], "Size": ["1", 2.0]})");
    EXPECT_EQ(SerializeJson(lamp), R"({"Name":"5","Shade":1,"Level":7,"IsOn":true,"Size":[1,2]})");
}

TEST(Json, WhatDoesNotFitIsRefusedByItsPath) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([{}])", "Required property 'Name' not found in JSON. Path '[0]'."},
        {R"([{"Name": null}])", "Path '[0].Name'."},
        {R"([{"Name": "", "Level": 256}])", "Expected an integer from 0 to 255. Path '[0].Level'."},
        {R"([{"Name": "", "Level": 1.5}])", "'[0].Level'"},
        {R"([{"Name": "", "Level": 18446744073709551615}])", "'[0].Level'"},
        {R"([{"Name": "", "Shade": "Blue"}])", "Expected one of Red, Green."},
        {R"([{"Name": "", "Shade": 4294967296}])", "'[0].Shade'"},
        {R"([{"Name": "", "IsOn": null}])", "'[0].IsOn'"},
        {R"([{"Name": "", "Size": [1]}])", "exactly 2 items"},
        {R"([{"Name": "", "Other": 1}])", "Could not find member 'Other'"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([text = json] { DeserializeJson<std::vector<Lamp>>(text, {.RefuseUnknownMembers = true}); },
                    ThrowsMessage<JsonSerializationException>(HasSubstr(message)));
    }
}

TEST(Json, ParsingSurvivesHostileText) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(ParseJson(nested(64)));
    for (const auto& text : {nested(65), nested(200'000), std::string("{}\0x", 4), std::string("\"\xFF\""),
                             std::string("1e999"), std::string(" ")}) {
        EXPECT_THROW(ParseJson(text), JsonReaderException);
    }
    EXPECT_THAT([] { ParseJson(R"({"key": "secret)"); },
                ThrowsMessage<JsonReaderException>(AllOf(HasSubstr("line 1"), Not(HasSubstr("secret")))));
}

TEST(Json, AReaderOfTextTakesTheFirstValueAndMendsWhatIsNotUtf8) {
    using namespace std::string_literals;
    const std::tuple<std::string, JsonValue, bool> cases[] = {
        {R"({"a": [1]} )", {{"a", {1}}}, true},
        {R"({"a": [1]}})", {{"a", {1}}}, false},
        {"{\"a\": \"x\xFFy\"}", {{"a", "x\xEF\xBF\xBDy"}}, false},
        {"{} \xFF\0{"s, JsonValue::object(), false},
        {"7 8", 7, false},
    };
    for (const auto& [text, value, isAllOfText] : cases) {
        bool isAll = !isAllOfText;
        EXPECT_EQ(ParseFirstJsonValue(text, isAll), value) << text;
        EXPECT_EQ(isAll, isAllOfText) << text;
    }
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    for (const auto& text : {nested(65) + "}", "{\"a\": \xFF}"s, "{\"a\"\0: 1}"s, " }"s, R"({"a": })"s}) {
        bool isAll = false;
        EXPECT_THROW(ParseFirstJsonValue(text, isAll), JsonReaderException) << text;
    }
}

TEST(Json, ARepeatedMemberKeepsItsFirstPlaceAndItsLastValue) {
    for (const int count : {3, 100'000}) {
        std::string text = R"({"first": 1)";
        for (int index = 0; index < count; ++index) {
            text += Format(R"(, "{}": 0)", index);
        }
        const auto object = ParseJson(text + R"(, "first": 2})");
        EXPECT_EQ(object.size(), count + 1);
        EXPECT_EQ(object.front(), 2);
    }
}

TEST(Json, TextEscapesWhatItMustAndKeepsTheRest) {
    JsonValue tree = JsonValue::object();
    tree["plain"] = "AQsA/+=~ \x7F";
    tree["marks"] = std::string("q\"b\\/\b\f\n\r\t\x01\x1F", 12);
    tree["words"] = "gr\xC3\xBC\xC3\x9F \xE2\x82\xAC";
    tree["broken"] = "a\xFFz";
    tree["numbers"] = {-7, 18446744073709551615ULL, 192.0, 0.5};
    tree["empty"] = {JsonValue::object(), JsonValue::array(), nullptr, true};
    tree["a\tkey"] = {{"inner", {1}}};
    EXPECT_EQ(JsonText(tree), "{\"plain\":\"AQsA/+=~ \x7F\","
                              "\"marks\":\"q\\\"b\\\\/\\b\\f\\n\\r\\t\\u0001\\u001f\","
                              "\"words\":\"gr\xC3\xBC\xC3\x9F \xE2\x82\xAC\",\"broken\":\"a\xEF\xBF\xBDz\","
                              "\"numbers\":[-7,18446744073709551615,192.0,0.5],\"empty\":[{},[],null,true],"
                              "\"a\\tkey\":{\"inner\":[1]}}");
    EXPECT_EQ(JsonText(JsonValue{{"list", {1, JsonValue::object()}}, {"name", "x"}}, JsonLayout::Indented),
              "{\r\n  \"list\": [\r\n    1,\r\n    {}\r\n  ],\r\n  \"name\": \"x\"\r\n}");
}

} // namespace
} // namespace Orvex
