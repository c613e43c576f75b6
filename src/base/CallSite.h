#pragma once

#include <source_location>
#include <string_view>

namespace Orvex {

/// The source file and the member that a call came from. As a parameter, `CallSite site = {}` is the caller's.
class CallSite {
public:
    constexpr CallSite(std::source_location location = std::source_location::current())
        : _filePath(location.file_name()), _function(location.function_name()), _isSignature(true) {}

    /// A site that is spelt out. The texts must outlive it.
    constexpr CallSite(const char* filePath, const char* memberName) : _filePath(filePath), _function(memberName) {}

    /// This file under another member's name.
    constexpr CallSite As(const char* memberName) const { return {_filePath, memberName}; }

    std::string_view FilePath() const { return _filePath; }

    /// The bare name: of the enclosing function for a lambda, and ".ctor" for a constructor.
    std::string_view MemberName() const;

private:
    const char* _filePath;
    const char* _function;
    /// The compiler's signature, whose text lasts as long as the program.
    bool _isSignature = false;
};

} // namespace Orvex
