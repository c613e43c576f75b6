#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Orvex {

/// A failure that can give its kind's name, its message, the failure that caused it and an HRESULT.
class Exception : public std::runtime_error {
public:
    /// Inside a handler, `std::current_exception()` as `inner` keeps the cause.
    explicit Exception(const std::string& message, std::exception_ptr inner = nullptr);

    virtual std::string_view KindName() const { return "Exception"; }
    virtual std::int32_t HResult() const { return static_cast<std::int32_t>(0x80131500); }

    /// The cause, or null. It lives as long as this failure does.
    const std::exception* InnerException() const { return _inner; }

private:
    std::exception_ptr _innerOwner;
    const std::exception* _inner = nullptr;
};

/// A string literal as a template argument.
template <std::size_t Size>
struct Literal {
    constexpr Literal(const char (&text)[Size]) { std::copy_n(text, Size, Characters.begin()); }
    std::array<char, Size> Characters{};
};

/// Declares a kind in one line: `using Name = ExceptionKind<"Name", BaseKind, hresult>;`. Without an HRESULT of its
/// own, a kind has that of its base.
template <Literal Name, class Base = Exception, std::uint32_t Code = 0>
class ExceptionKind : public Base {
public:
    using Base::Base;

    std::string_view KindName() const override { return Name.Characters.data(); }
    std::int32_t HResult() const override { return Code != 0 ? static_cast<std::int32_t>(Code) : Base::HResult(); }
};

using ArgumentException = ExceptionKind<"ArgumentException", Exception, 0x80070057>;
using ArgumentNullException = ExceptionKind<"ArgumentNullException", ArgumentException, 0x80004003>;
using ArgumentOutOfRangeException = ExceptionKind<"ArgumentOutOfRangeException", ArgumentException, 0x80131502>;
using IndexOutOfRangeException = ExceptionKind<"IndexOutOfRangeException", Exception, 0x80131508>;
using KeyNotFoundException = ExceptionKind<"KeyNotFoundException", Exception, 0x80131577>;
using InvalidCastException = ExceptionKind<"InvalidCastException", Exception, 0x80004002>;
using InvalidOperationException = ExceptionKind<"InvalidOperationException", Exception, 0x80131509>;
using FormatException = ExceptionKind<"FormatException", Exception, 0x80131537>;
using NotImplementedException = ExceptionKind<"NotImplementedException", Exception, 0x80004001>;
using NotSupportedException = ExceptionKind<"NotSupportedException", Exception, 0x80131515>;
using UnauthorizedAccessException = ExceptionKind<"UnauthorizedAccessException", Exception, 0x80070005>;
using InvalidDataException = ExceptionKind<"InvalidDataException", Exception, 0x80131501>;
using IOException = ExceptionKind<"IOException", Exception, 0x80131620>;
using FileNotFoundException = ExceptionKind<"FileNotFoundException", IOException, 0x80070002>;
using DirectoryNotFoundException = ExceptionKind<"DirectoryNotFoundException", IOException, 0x80070003>;

/// A failure of the platform or of a closed component, known by its HRESULT.
class ComException : public ExceptionKind<"COMException"> {
public:
    ComException(std::int32_t hresult, const std::string& message) : ExceptionKind(message), _hresult(hresult) {}

    std::int32_t HResult() const override { return _hresult; }

private:
    std::int32_t _hresult;
};

// These answer for every exception, those of the standard library included.
std::string KindNameOf(const std::exception& failure);
std::int32_t HResultOf(const std::exception& failure);
const std::exception* InnerExceptionOf(const std::exception& failure);

/// "Kind: message", then " ---> Kind: message" for each cause.
std::string FullTextOf(const std::exception& failure);

/// What an optional or a pointer holds. Raises `InvalidOperationException`, naming `what`, when it holds nothing.
template <class Holder>
auto& Require(Holder& holder, std::string_view what) {
    if (!holder) {
        throw InvalidOperationException(std::string(what) + " is absent");
    }
    return *holder;
}

} // namespace Orvex
