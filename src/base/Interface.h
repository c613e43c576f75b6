#pragma once

namespace Orvex {

/// The base of every interface: destroyed through a pointer, never copied. An interface that is reached along two
/// paths (`IQexRpcGateway` and its sound settings, say) is inherited virtually, this one with it.
class Interface {
public:
    Interface() = default;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface() = default;
};

} // namespace Orvex
