#include "base/UnhandledFailure.h"

#include "base/Exception.h"

#include <atomic>
#include <cstdio>

namespace Orvex {
namespace {

void PrintFailure(const std::exception& failure) {
    std::fputs(("Unhandled failure: " + FullTextOf(failure) + "\n").c_str(), stderr);
}

std::atomic<void (*)(const std::exception&)> currentHandler = PrintFailure;

} // namespace

void SetUnhandledFailureHandler(void (*handler)(const std::exception&)) {
    currentHandler = handler;
}

void RunGuarded(FunctionRef<void()> work) noexcept {
    try {
        work();
    } catch (const std::exception& failure) {
        currentHandler.load()(failure);
    }
}

} // namespace Orvex
