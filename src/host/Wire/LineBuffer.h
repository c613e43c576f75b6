#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Orvex::Host {

/// Cuts what arrives on a socket into lines. Each byte is searched once, however the line is split up on its way.
class LineBuffer {
public:
    void Append(std::string_view bytes);

    /// The stream is over: what is left counts as a line.
    void Finish();

    bool HasLine() const { return _lineEnd != std::string::npos; }

    /// Whether the next line, complete or not, is above the wire's limit.
    bool IsTooLong() const;

    /// The next line without its line feed.
    std::optional<std::string> TakeLine();

    void Clear();

private:
    std::string _bytes;
    std::size_t _lineStart = 0;
    std::size_t _lineEnd = std::string::npos;
};

} // namespace Orvex::Host
