/*
 * Holds what is kept on disk about the PHRTF feature: whether it is on, which settings file it
 * uses and which checksum that file must have. FIELDS ties each member to a JSON name, which can
 * differ from the member's own, as with Checksum and correlation_id. PhrtfProvider reads and
 * writes the record, and takes a default one to mean that the feature is off.
 */
#pragma once

#include "Orvex.Common/Json/JsonSerializableSettings.h"
#include "Orvex.Common/Phrtf/PhrtfSettings.h"

namespace Orvex::Common::Phrtf {

BOOST_DEFINE_ENUM_CLASS(PhrtfState, Inactive, Active)
BOOST_DEFINE_ENUM_CLASS(PhrtfServerResponse, None, Success, ConnectionFailure, AuthorizationFailure, UnknownUser,
                        NotCaptured, StillProcessing, NeedsRecapture, ServerError, UnsupportedAccount)

/// The state as a JSON boolean, and as nothing else.
struct PhrtfActivationStateConverter {
    static void Write(const JsonWriter& writer, PhrtfState state);
    static PhrtfState Read(const JsonReader& reader);
};

/// The content of phrtf.json.
struct PhrtfConfiguration final : Json::JsonSerializableSettings<PhrtfConfiguration> {
    // The type is written with its namespace because the member hides the type's name inside the
    // struct.
    Phrtf::PhrtfState PhrtfState = Phrtf::PhrtfState::Inactive;
    // Empty when no settings are bound: IsPhrtfActive then answers false, even if the state is
    // Active.
    std::string SettingsFileName;
    // Must equal PhrtfSettings::GetChecksum of the named file, or GetCachedSettings tries to
    // remove both files.
    std::string Checksum;
    /// The capture backend's last answer.
    PhrtfServerResponse ServerResponse = PhrtfServerResponse::None;
    std::optional<std::string> UserId;
    std::optional<std::string> OktaUserId;
    std::optional<std::string> UserProfile;

    static constexpr auto FIELDS = std::tuple{
        Field{"phrtf_active", &PhrtfConfiguration::PhrtfState, Presence::Required}.Via<PhrtfActivationStateConverter>(),
        Field{"settings_file", &PhrtfConfiguration::SettingsFileName, Presence::Required},
        Field{"correlation_id", &PhrtfConfiguration::Checksum, Presence::Required},
        Field{"server_response", &PhrtfConfiguration::ServerResponse},
        Field{"user_id", &PhrtfConfiguration::UserId},
        Field{"okta_user_id", &PhrtfConfiguration::OktaUserId},
        Field{"user_profile", &PhrtfConfiguration::UserProfile},
    };

    /// Binds the configuration to these settings, or to none.
    void AssignNewSettingsFile(const std::optional<PhrtfSettings>& newSettings);

    std::string ToString() const;

    bool operator==(const PhrtfConfiguration&) const = default;
};

} // namespace Orvex::Common::Phrtf
