#pragma once

#include "Orvex.Common/Json/Converters.h"
#include "Orvex.Common/Json/JsonSerializableSettings.h"
#include "Orvex.Common/Phrtf/DottedVersion.h"
#include "base/Guid.h"
#include "base/Json.h"

namespace Orvex::Common::Phrtf {

struct PhrtfSettingsMetadata {
    std::optional<std::string> MetadataVersion;
    Guid Uuid;
    std::string UserName;
    std::optional<std::string> CaptureContext;
    std::optional<DateTimeOffset> CaptureSubmissionDate;
    DateTimeOffset PhrtfCreationDate;
    std::optional<DottedVersion> KaltoVersion;
    std::optional<std::string> CaptureType;

    static constexpr auto FIELDS = std::tuple{
        Field{"version", &PhrtfSettingsMetadata::MetadataVersion},
        Field{"uuid", &PhrtfSettingsMetadata::Uuid, Presence::Required}.Via<Json::GuidConverter>(),
        Field{"name", &PhrtfSettingsMetadata::UserName, Presence::Required},
        Field{"label", &PhrtfSettingsMetadata::CaptureContext},
        Field{"capture_submission_date", &PhrtfSettingsMetadata::CaptureSubmissionDate},
        Field{"phrtf_creation_date", &PhrtfSettingsMetadata::PhrtfCreationDate, Presence::Required},
        Field{"phrtf_algorithm_version", &PhrtfSettingsMetadata::KaltoVersion},
        Field{"capture_type", &PhrtfSettingsMetadata::CaptureType},
    };

    bool operator==(const PhrtfSettingsMetadata&) const = default;
};

/// Its JSON text is what the checksum covers, so every writer of the files depends on the order of the fields.
struct PhrtfVirtualizerParams final : Json::JsonSerializableSettings<PhrtfVirtualizerParams> {
    std::vector<std::int32_t> Coefficients;
    DottedVersion CarrowCoefficientsVersion;
    std::string RoomModel;

    static constexpr auto FIELDS = std::tuple{
        Field{"carrow_coefficients", &PhrtfVirtualizerParams::Coefficients, Presence::Required},
        Field{"carrow_coefficients_version", &PhrtfVirtualizerParams::CarrowCoefficientsVersion, Presence::Required},
        Field{"room_model", &PhrtfVirtualizerParams::RoomModel, Presence::Required},
    };

    bool operator==(const PhrtfVirtualizerParams&) const = default;
};

struct PersonalizedHrtf {
    /// Never absent in what was read from a file.
    std::optional<PhrtfSettingsMetadata> Metadata;
    PhrtfVirtualizerParams VirtualizerParams;

    static constexpr auto FIELDS = std::tuple{
        Field{"phrtf_capture_metadata", &PersonalizedHrtf::Metadata, Presence::Required},
        Field{"virtualizer_parameters", &PersonalizedHrtf::VirtualizerParams, Presence::Required},
    };

    bool operator==(const PersonalizedHrtf&) const = default;
};

/// The content of a settings file: one capture and its coefficients.
struct PhrtfSettings final : Json::JsonSerializableSettings<PhrtfSettings> {
    Phrtf::PersonalizedHrtf PersonalizedHrtf;

    static constexpr auto FIELDS = std::tuple{
        Field{"personalized_hrtf", &PhrtfSettings::PersonalizedHrtf, Presence::Required},
    };

    static std::string FileNameOf(const Guid& uuid);

    /// Whether the name has the form phrtf_*.json, and no folder in it.
    static bool IsFileName(std::string_view name);

    /// Absent without metadata.
    std::optional<std::string> GetFileName() const;

    /// Covers the virtualizer's parameters alone.
    std::string GetChecksum() const;

    bool operator==(const PhrtfSettings&) const = default;
};

} // namespace Orvex::Common::Phrtf
