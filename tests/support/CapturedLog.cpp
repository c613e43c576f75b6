/*
 * Formats each log entry as one line and keeps it in memory, with one mutex between the threads
 * that write and the test that reads copies.
 */
#include "support/CapturedLog.h"

#include "base/Exception.h"
#include "base/Format.h"
#include "base/Text.h"

#include <algorithm>

namespace Orvex::Testing {

void CapturedLog::Write(const Common::Logger::LogEntry& entry) {
    auto line = Format("{} {}: {}{}{}", entry.Level, entry.Site.MemberName(), entry.Text,
                       entry.Failure ? " | " + FullTextOf(*entry.Failure) : "", entry.Json);
    // The line is built before the lock is taken, so the mutex guards just the append.
    const std::lock_guard lock(_mutex);
    _lines.push_back(std::move(line));
}

std::vector<std::string> CapturedLog::Lines(std::string_view piece) const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> lines;
    std::ranges::copy_if(_lines, std::back_inserter(lines), [&](const auto& line) { return Contains(line, piece); });
    return lines;
}

void CapturedLog::Clear() {
    const std::lock_guard lock(_mutex);
    _lines.clear();
}

} // namespace Orvex::Testing
