#pragma once

#include <string>

namespace Orvex::Platform {

/// Someone who is signed in to a console.
struct User {
    std::string NonRoamableId;

    bool operator==(const User&) const = default;
};

} // namespace Orvex::Platform
