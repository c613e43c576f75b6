#pragma once

#include "Orvex.Common/Logger/ICommonLogger.h"

#include <mutex>
#include <string>
#include <vector>

namespace Orvex::Testing {

/// Keeps every line, as "<level> <member>: <text>", then " | <failure>" and the JSON when there are any.
class CapturedLog final : public Common::Logger::ICommonLogger {
public:
    Common::Logger::LogLevel MinimumLevel() const override { return Common::Logger::LogLevel::Verbose; }
    void Write(const Common::Logger::LogEntry& entry) override;

    /// The lines that hold the piece.
    std::vector<std::string> Lines(std::string_view piece = "") const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

} // namespace Orvex::Testing
