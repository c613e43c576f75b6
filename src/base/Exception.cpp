#include "base/Exception.h"

#include <boost/core/demangle.hpp>

#include <utility>

namespace Orvex {
namespace {

const std::exception* ObjectOf(const std::exception_ptr& failure) {
    if (!failure) {
        return nullptr;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& object) {
        // Rethrowing makes no copy, so this is the object that `failure` owns.
        return &object;
    } catch (...) {
        return nullptr;
    }
}

} // namespace

Exception::Exception(const std::string& message, std::exception_ptr inner)
    : std::runtime_error(message), _innerOwner(std::move(inner)), _inner(ObjectOf(_innerOwner)) {}

std::string KindNameOf(const std::exception& failure) {
    const auto* ours = dynamic_cast<const Exception*>(&failure);
    return ours ? std::string(ours->KindName()) : boost::core::demangle(typeid(failure).name());
}

std::int32_t HResultOf(const std::exception& failure) {
    constexpr auto UNSPECIFIED_FAILURE = static_cast<std::int32_t>(0x80004005);
    const auto* ours = dynamic_cast<const Exception*>(&failure);
    return ours ? ours->HResult() : UNSPECIFIED_FAILURE;
}

const std::exception* InnerExceptionOf(const std::exception& failure) {
    const auto* ours = dynamic_cast<const Exception*>(&failure);
    return ours ? ours->InnerException() : nullptr;
}

std::string FullTextOf(const std::exception& failure) {
    std::string text;
    for (const auto* link = &failure; link; link = InnerExceptionOf(*link)) {
        text += (text.empty() ? "" : " ---> ") + KindNameOf(*link) + ": " + link->what();
    }
    return text;
}

} // namespace Orvex
