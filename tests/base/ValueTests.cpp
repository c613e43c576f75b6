#include "base/Bytes.h"
#include "base/CallSite.h"
#include "base/DateTimeOffset.h"
#include "base/Exception.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "base/Text.h"

#include <gmock/gmock.h>

namespace Orvex {
namespace {

TEST(Bytes, Base64IsReadStrictly) {
    for (const auto& [plain, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(AsText(ParseBase64(encoded).value()), plain);
    }
    for (const auto* text : {"Zg", "Z===", "====", "Zg==Zg==", " Zm8", "Zm-v"}) {
        EXPECT_FALSE(ParseBase64(text)) << text;
    }
}

TEST(Text, AByteOrderMarkNamesTheEncoding) {
    using namespace std::string_literals;
    for (const auto& content : {"\xEF\xBB\xBF{\xC3\xA9"s, "\xFF\xFE{\0\xE9\0"s, "\xFE\xFF\0{\0\xE9"s, "{\xC3\xA9"s}) {
        EXPECT_EQ(DecodeText(content), "{\xC3\xA9");
    }
}

TEST(Text, WhatIsNotUtf8ReadsAsOneReplacementAPiece) {
    constexpr std::string_view MARK = "\xEF\xBF\xBD";
    const std::pair<std::string_view, std::string> cases[] = {
        {"gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x8E\xA7\x7F",
         "gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x8E\xA7\x7F"},
        {"a\xFF"
         "b",
         Format("a{}b", MARK)},
        {"\xE2\x82"
         "z\xE2\x82",
         Format("{0}z{0}", MARK)},
        {"\xF0\x9F\x8E"
         "\xC3",
         Format("{0}{0}", MARK)},
        {"\xC0\xAF", Format("{0}{0}", MARK)},
        {"\xED\xA0\x80", Format("{0}{0}{0}", MARK)},
        {"\xF4\x90\x80\x80", Format("{0}{0}{0}{0}", MARK)},
        {"\xE0\x9F\x80", Format("{0}{0}{0}", MARK)},
        {"\x80\xBF"
         "a",
         Format("{0}{0}a", MARK)},
    };
    for (const auto& [text, read] : cases) {
        EXPECT_EQ(ReplaceIllFormedUtf8(std::string(text)), read) << testing::PrintToString(text);
    }
}

TEST(Guid, EveryTextFormIsRead) {
    for (const auto* text : {"0123ABCD-89ab-cdef-0123-456789abcdef", "{0123abcd-89ab-cdef-0123-456789abcdef}",
                             "(0123abcd-89ab-cdef-0123-456789abcdef)", "0123abcd89abcdef0123456789abcdef"}) {
        EXPECT_EQ(Guid::TryParse(text).value().ToString(), "0123abcd-89ab-cdef-0123-456789abcdef");
    }
    for (const auto* text : {"", "0123abcd-89ab-cdef-0123-456789abcd--", "{0123abcd-89ab-cdef-0123-456789abcdef)"}) {
        EXPECT_FALSE(Guid::TryParse(text)) << text;
    }
}

TEST(DateTimeOffset, Iso8601IsReadAndWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29T23:30:10.1200000-05:30", "2024-02-29T23:30:10.12-05:30"},
        {"2024-02-29T23:30:10.123456789Z", "2024-02-29T23:30:10.1234567+00:00"},
        {"0001-01-01", "0001-01-01T00:00:00+00:00"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(DateTimeOffset::TryParse(text).value().ToString(), written);
    }
    EXPECT_EQ(DateTimeOffset::TryParse(cases[0].first)->ToUniversalTime().ToSortableString(), "2024-03-01T05:00:10");
    for (const auto* text : {"2023-02-29", "2024-01-01T24:00", "0001-01-01T00:00+01:00", "yesterday"}) {
        EXPECT_FALSE(DateTimeOffset::TryParse(text)) << text;
    }
}

TEST(Exception, TheFullTextFollowsTheCauses) {
    const IOException failure("outer", std::make_exception_ptr(std::out_of_range("inner")));
    EXPECT_EQ(FullTextOf(failure), "IOException: outer ---> std::out_of_range: inner");
}

struct Speaker {
    Speaker() : Built(CallSite().MemberName()) {}

    static std::string_view NameOfCaller(CallSite site = {}) { return site.MemberName(); }

    template <class T>
    std::pair<T, std::function<void(int)>*> _inLambda() const {
        return {[] { return NameOfCaller(); }(), nullptr};
    }

    std::string_view Built;
};

TEST(CallSite, AMemberIsKnownByItsBareName) {
    EXPECT_EQ(Speaker().Built, ".ctor");
    EXPECT_EQ(Speaker()._inLambda<std::string_view>().first, "_inLambda");
    EXPECT_EQ(Speaker::NameOfCaller(), "TestBody");
}

} // namespace
} // namespace Orvex
