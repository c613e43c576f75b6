#include "base/CallSite.h"

namespace Orvex {
namespace {

/// A signature up to its parameter list, which opens at the first parenthesis outside template arguments.
std::string_view BeforeParameters(std::string_view signature) {
    int depth = 0;
    for (std::size_t at = 0; at < signature.size(); ++at) {
        const char c = signature[at];
        depth += (c == '<' ? 1 : 0) - (c == '>' ? 1 : 0);
        if (c == '(' && depth == 0 && !signature.substr(at).starts_with("(anonymous namespace)")) {
            return signature.substr(0, at);
        }
    }
    return signature;
}

std::string_view LastName(std::string_view text) {
    return text.substr(text.find_last_of(": *&") + 1);
}

} // namespace

std::string_view CallSite::MemberName() const {
    auto qualified = BeforeParameters(_function);
    if (qualified.ends_with('>')) {
        // g++ spells the parameters of a function template out when it names a lambda inside one.
        qualified = qualified.substr(0, qualified.find('<', qualified.rfind("::", qualified.rfind('<')) + 1));
    }
    const auto name = LastName(qualified);
    qualified.remove_suffix(name.size());
    const bool isConstructor = qualified.ends_with("::") && LastName(qualified.substr(0, qualified.size() - 2)) == name;
    return isConstructor ? ".ctor" : name;
}

} // namespace Orvex
