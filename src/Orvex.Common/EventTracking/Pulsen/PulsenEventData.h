#pragma once

#include "base/JsonWriter.h"

#include <string>
#include <string_view>

namespace Orvex::Common::EventTracking::Pulsen {

/// What every telemetry event says about the machine. `PulsenHelper` fills it in.
class PulsenEventData {
public:
    virtual ~PulsenEventData() = default;

    virtual std::string_view ClassName() const = 0;
    virtual void WriteJson(const JsonWriter& writer) const = 0;

    std::string Source;
    std::string AppVersion;
    std::string OsVersion;
    std::string Architecture;
    std::string ZorpSupported;
    std::string Sku;
    std::string DeviceManufacturer;
    std::string DeviceModel;
    std::string Backend;
    std::string PreferredLanguage;
    std::string DisplayLanguage;
    std::string Region;
    std::string PrismarVersion;
};

class CodecDetectionEvent final : public PulsenEventData {
public:
    CodecDetectionEvent(bool isMsftHalvicInstalled, bool isOrvexHalvicInstalled, bool isOrvexAc4Installed)
        : IsMsftHalvicInstalled(isMsftHalvicInstalled),
          IsOrvexHalvicInstalled(isOrvexHalvicInstalled),
          IsOrvexAc4Installed(isOrvexAc4Installed) {}

    std::string_view ClassName() const override { return "CodecDetectionEvent"; }
    void WriteJson(const JsonWriter& writer) const override;

    bool IsMsftHalvicInstalled;
    bool IsOrvexHalvicInstalled;
    bool IsOrvexAc4Installed;
};

} // namespace Orvex::Common::EventTracking::Pulsen
