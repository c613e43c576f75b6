#pragma once

#include "Orvex.Common/Logger/ILogSink.h"
#include "platform/Diagnostics.h"
#include "platform/Platform.h"

namespace Orvex::Common::Logger {

class DebugOutputSink final : public ILogSink {
public:
    void Write(Instant /*time*/, std::string_view line) override {
        Platform::Current().Diagnostics->WriteDebugOutput(line);
    }

    void Close() override {}
};

} // namespace Orvex::Common::Logger
