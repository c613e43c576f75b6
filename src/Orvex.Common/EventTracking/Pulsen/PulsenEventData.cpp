#include "Orvex.Common/EventTracking/Pulsen/PulsenEventData.h"

#include "base/Json.h"

namespace Orvex::Common::EventTracking::Pulsen {
namespace {

constexpr auto COMMON_FIELDS = std::tuple{
    Field{"Source", &PulsenEventData::Source},
    Field{"App version", &PulsenEventData::AppVersion},
    Field{"OS version", &PulsenEventData::OsVersion},
    Field{"Architecture", &PulsenEventData::Architecture},
    Field{"Zorp supported", &PulsenEventData::ZorpSupported},
    Field{"SKU", &PulsenEventData::Sku},
    Field{"Device Manufacturer", &PulsenEventData::DeviceManufacturer},
    Field{"Device Model", &PulsenEventData::DeviceModel},
    Field{"Backend", &PulsenEventData::Backend},
    Field{"Preferred language", &PulsenEventData::PreferredLanguage},
    Field{"Display language", &PulsenEventData::DisplayLanguage},
    Field{"Region", &PulsenEventData::Region},
    Field{"Prismar version", &PulsenEventData::PrismarVersion},
};

constexpr auto CODEC_DETECTION_FIELDS = std::tuple{
    Field{"Is MSFT HALVIC Codec Installed", &CodecDetectionEvent::IsMsftHalvicInstalled},
    Field{"Is ORVEX HALVIC Codec Installed", &CodecDetectionEvent::IsOrvexHalvicInstalled},
    Field{"Is ORVEX AC4 Codec Installed", &CodecDetectionEvent::IsOrvexAc4Installed},
};

} // namespace

void CodecDetectionEvent::WriteJson(const JsonWriter& writer) const {
    WriteFields(writer, *this, std::tuple_cat(COMMON_FIELDS, CODEC_DETECTION_FIELDS));
}

} // namespace Orvex::Common::EventTracking::Pulsen
