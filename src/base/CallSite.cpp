#include "base/CallSite.h"

#include <unordered_map>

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

std::string_view NameIn(std::string_view function) {
    auto qualified = UpToName(function);
    const auto name = LastName(qualified);
    qualified.remove_suffix(name.size());
    const bool isConstructor = qualified.ends_with("::") && LastName(qualified.substr(0, qualified.size() - 2)) == name;
    return isConstructor ? ".ctor" : name;
}

} // namespace

std::string_view CallSite::MemberName() const {
    if (!_isSignature) {
        return NameIn(_function);
    }
    // Every log line asks, and a signature is long: each thread reads one once. A spelt-out text may not last, so it
    // is read each time, and it is short.
    thread_local std::unordered_map<const char*, std::string_view> names;
    const auto [known, isNew] = names.try_emplace(_function);
    if (isNew) {
        known->second = NameIn(_function);
    }
    return known->second;
}

} // namespace Orvex
