#pragma once

#include "Orvex.Common/CodecUtilities/CustomCodecInfo.h"
#include "base/Interface.h"

namespace Orvex::Common::CodecUtilities {

/// Finds out which decoders are installed, and reports what has changed. One object detects once.
class ICodecDetectionHelper : public Interface {
public:
    /// Starts the detection, and the report after it, without waiting.
    virtual void StartCodecDetection() = 0;

    /// Waits for the report, if one was started, and raises its failure.
    virtual void WaitForCodecDetectionEnd() = 0;

    // Both wait for the detection.
    virtual CustomCodecInfo GetCodec(CodecType type) = 0;
    virtual bool IsHalvicInstalled() = 0;
};

} // namespace Orvex::Common::CodecUtilities
