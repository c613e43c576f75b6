#include "host/Wire/LineBuffer.h"
#include "host/Wire/WireForm.h"

#include <gmock/gmock.h>

namespace Orvex::Host {
namespace {

TEST(WireForm, EveryKindOfValueTravelsInItsOrder) {
    const std::string message =
        R"({"z":"é\n","t":true,"low":-2147483648,"high":2147483647,"n":null,"b":{"bytes":"AP8="}})";
    const Platform::ValueSet expected{{"z", "é\n"},        {"t", true}, {"low", INT32_MIN},
                                      {"high", INT32_MAX}, {"n", {}},   {"b", Bytes{0x00, 0xFF}}};

    const auto request = std::get<Wire::Request>(Wire::ReadClientLine(R"({"id":7,"message":)" + message + "}\r"));

    EXPECT_EQ(request.Message, expected);
    EXPECT_EQ(Wire::AnswerLine(request.Id, expected), R"({"id":7,"status":"Success","message":)" + message + "}\n");
}

TEST(WireForm, ABadLineKeepsItsIdWhenOneCanBeRead) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "null"},
        {"[1]", "null"},
        {R"({"message":{}})", "null"},
        {R"({"id":[],"message":{}})", "null"},
        {R"({"open":5})", "null"},
        {R"({"open":"a","caller":5})", "null"},
        {R"({"id":3})", "3"},
        {R"({"id":3,"message":[]})", "3"},
        {R"({"id":3,"message":{"a":2147483648}})", "3"},
        {R"({"id":3,"message":{"a":18446744073709551615}})", "3"},
        {R"({"id":3,"message":{"a":1.5}})", "3"},
        {R"({"id":3,"message":{"a":[]}})", "3"},
        {R"({"id":3,"message":{"a":{"bytes":"*"}}})", "3"},
    };
    for (const auto& [line, id] : cases) {
        EXPECT_THAT(Wire::ReadClientLine(line),
                    testing::VariantWith<Wire::BadLine>(testing::Field(&Wire::BadLine::Id, id)))
            << line;
    }
}

TEST(LineBuffer, FindsLinesHoweverTheyAreCut) {
    const std::string_view stream = "one\n\ntwo\nthree";
    for (std::size_t size = 1; size <= stream.size(); ++size) {
        LineBuffer buffer;
        std::vector<std::string> lines;
        for (std::size_t start = 0; start < stream.size() + size; start += size) {
            start < stream.size() ? buffer.Append(stream.substr(start, size)) : buffer.Finish();
            while (const auto line = buffer.TakeLine()) {
                lines.push_back(*line);
            }
        }
        EXPECT_THAT(lines, testing::ElementsAre("one", "", "two", "three")) << size;
    }
}

TEST(LineBuffer, AllowsExactlyFourMebibytes) {
    LineBuffer buffer;
    buffer.Append("a\n" + std::string(4 << 20, 'x'));
    buffer.TakeLine();
    EXPECT_FALSE(buffer.IsTooLong());
    buffer.Append("x");
    EXPECT_TRUE(buffer.IsTooLong());
}

} // namespace
} // namespace Orvex::Host
