#include "base/CallSite.h"

namespace Orvex {
namespace {

/// A signature up to the function's name, which ends before its template arguments, if it shows any, and before the
/// first parenthesis that is not inside such arguments.
std::string_view UpToName(std::string_view signature) {
    int depth = 0;
    std::size_t nameEnd = 0;
    for (std::size_t at = 0; at < signature.size(); ++at) {
        const char c = signature[at];
        if (c == '(' && depth == 0 && !signature.substr(at).starts_with("(anonymous namespace)")) {
            break;
        }
        if (c == '<' || c == '>') {
            depth += c == '<' ? 1 : -1;
        } else if (depth == 0) {
            nameEnd = at + 1;
        }
    }
    return signature.substr(0, nameEnd);
}

std::string_view LastName(std::string_view text) {
    return text.substr(text.find_last_of(": *&") + 1);
}

} // namespace

std::string_view CallSite::MemberName() const {
    auto qualified = UpToName(_function);
    const auto name = LastName(qualified);
    qualified.remove_suffix(name.size());
    const bool isConstructor = qualified.ends_with("::") && LastName(qualified.substr(0, qualified.size() - 2)) == name;
    return isConstructor ? ".ctor" : name;
}

} // namespace Orvex
