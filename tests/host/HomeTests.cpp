/*
 * Sets the environment for each case and checks which folder becomes the default root, a variable
 * of its own coming before the state folder and that before the user's home.
 */
#include "host/Home.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Orvex::Host {
namespace {

TEST(Home, TheDefaultComesFromTheFirstUsableVariable) {
    struct Case {
        const char* AurisynHome;
        const char* StateHome;
        const char* Expected;
    };
    // AURISYN_HOME is taken as it is, while the others get a subfolder. The relative path "state"
    // is passed over.
    const Case cases[] = {
        {"/srv/a", "/var/state", "/srv/a"},
        {"", "/var/state", "/var/state/aurisyn"},
        {nullptr, "", "/home/u/.local/state/aurisyn"},
        {nullptr, "state", "/home/u/.local/state/aurisyn"},
        {nullptr, nullptr, "/home/u/.local/state/aurisyn"},
    };
    ::setenv("HOME", "/home/u", 1);
    for (const auto& [aurisynHome, stateHome, expected] : cases) {
        const auto set = [](const char* name, const char* value) {
            // A null must unset the variable, or the value of the case before would remain.
            value ? ::setenv(name, value, 1) : ::unsetenv(name);
        };
        set("AURISYN_HOME", aurisynHome);
        set("XDG_STATE_HOME", stateHome);
        EXPECT_EQ(Home::DefaultRoot(), expected)
            << (aurisynHome ? aurisynHome : "-") << " " << (stateHome ? stateHome : "-");
    }
}

} // namespace
} // namespace Orvex::Host
