#pragma once

#include "platform/AppServices.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The lines that travel over a package's socket: one JSON object each. Written lines end in their line feed.
namespace Orvex::Host::Wire {

inline constexpr std::size_t MAX_LINE_LENGTH = std::size_t{4} * 1024 * 1024;

/// The id of a request as JSON text, which the answer repeats.
using RequestId = std::string;
inline constexpr std::string_view NO_ID = "null";

struct Open {
    std::string Service;
    /// Empty when the platform itself is calling.
    std::string Caller;
};

struct Request {
    RequestId Id;
    Platform::ValueSet Message;
};

struct BadLine {
    RequestId Id;
    std::string Error;
};

struct Answer {
    RequestId Id;
    Platform::AppServiceResponse Response;
};

std::variant<Open, Request, BadLine> ReadClientLine(std::string_view line);

/// `Unknown` for a line that makes no sense.
Platform::AppServiceConnectionStatus ReadOpenAnswer(std::string_view line);

/// A line that makes no sense reads as `Failure`, under `NO_ID` unless it has an id.
Answer ReadAnswer(std::string_view line);

std::string OpenLine(const Open& open);
std::string OpenAnswerLine(Platform::AppServiceConnectionStatus status);
std::string RequestLine(std::string_view id, const Platform::ValueSet& message);
std::string AnswerLine(std::string_view id, const Platform::ValueSet& message);
std::string StatusLine(std::string_view id, Platform::AppServiceResponseStatus status);
std::string FailureLine(const BadLine& line);

} // namespace Orvex::Host::Wire
