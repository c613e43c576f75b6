#pragma once

#include <functional>
#include <utility>

namespace Orvex::Platform {

/// Keeps an activation, a request or a session alive until it is completed. One that is dropped completes itself.
class [[nodiscard]] Deferral {
public:
    Deferral() = default;
    explicit Deferral(std::function<void()> onComplete) : _onComplete(std::move(onComplete)) {}
    Deferral(Deferral&& other) noexcept : _onComplete(std::exchange(other._onComplete, nullptr)) {}
    Deferral& operator=(Deferral other) noexcept {
        std::swap(_onComplete, other._onComplete);
        return *this;
    }
    ~Deferral() { Complete(); }

    /// Only the first call counts.
    void Complete() {
        if (const auto onComplete = std::exchange(_onComplete, nullptr)) {
            onComplete();
        }
    }

private:
    std::function<void()> _onComplete;
};

} // namespace Orvex::Platform
