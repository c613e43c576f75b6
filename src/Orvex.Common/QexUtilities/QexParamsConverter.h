#pragma once

#include <memory>
#include <mutex>
#include <string_view>

namespace Orvex::SpatialSound::FALO {
struct RunTimeParams;
}

namespace Orvex::Common::QexUtilities {

class IQexRpcGateway;
struct JuvParameters;

/// Reads the driver's tuning JSON as the headphone renderer's records. An optimizer or equalizer block that cannot be
/// read is logged and kept as far as it got; every other failure is raised. Any thread may use it.
class QexParamsConverter {
public:
    /// The gateway, which tells the active profile and whether headphones are plugged in, outlives the converter.
    explicit QexParamsConverter(const IQexRpcGateway& rpcGateway) : _rpcGateway(rpcGateway) {}

    /// The validated records of the content processing, with what a device-processing text has to say laid over them.
    JuvParameters ReadQexProcessingParams(std::string_view cpParamsJson, std::string_view dpParamsJson = {}) const;

    JuvParameters DeserializeCpParams(std::string_view json) const;
    static SpatialSound::FALO::RunTimeParams DeserializeDpParams(std::string_view json);

private:
    struct ParsedText;

    /// The tree of a content-processing text. The driver hands out the same text again and again, so the last one that
    /// was parsed is kept; a text that fails is parsed, and fails, again.
    std::shared_ptr<const ParsedText> _parse(std::string_view json) const;

    const IQexRpcGateway& _rpcGateway;
    mutable std::mutex _parsedMutex;
    mutable std::shared_ptr<const ParsedText> _lastParsed;
};

} // namespace Orvex::Common::QexUtilities
