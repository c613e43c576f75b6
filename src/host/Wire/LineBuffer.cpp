#include "host/Wire/LineBuffer.h"

#include "host/Wire/WireForm.h"

#include <utility>

namespace Orvex::Host {

void LineBuffer::Append(std::string_view bytes) {
    if (HasLine()) {
        _bytes += bytes;
        return;
    }
    _bytes.erase(0, std::exchange(_lineStart, 0));
    const auto searched = _bytes.size();
    _bytes += bytes;
    _lineEnd = _bytes.find('\n', searched);
}

void LineBuffer::Finish() {
    if (!_bytes.empty() && !_bytes.ends_with('\n')) {
        Append("\n");
    }
}

bool LineBuffer::IsTooLong() const {
    return (HasLine() ? _lineEnd : _bytes.size()) - _lineStart > Wire::MAX_LINE_LENGTH;
}

std::optional<std::string> LineBuffer::TakeLine() {
    if (!HasLine()) {
        return std::nullopt;
    }
    if (_lineEnd + 1 == _bytes.size()) {
        // The line takes the storage along, so a long one does not stay with an idle connection.
        auto line = std::move(_bytes.erase(_lineEnd).erase(0, _lineStart));
        Clear();
        return line;
    }
    auto line = _bytes.substr(_lineStart, _lineEnd - _lineStart);
    _lineStart = _lineEnd + 1;
    _lineEnd = _bytes.find('\n', _lineStart);
    return line;
}

void LineBuffer::Clear() {
    std::string().swap(_bytes);
    _lineStart = 0;
    _lineEnd = std::string::npos;
}

} // namespace Orvex::Host
