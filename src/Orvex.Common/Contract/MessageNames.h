/*
 * Gathers the command names and value-set keys that the message classes write and read, so that
 * both directions use the same constants. Some repeat entries of `Definitions`, the others are
 * spelled out here.
 */
#pragma once

#include "Orvex.Common/Constants/Definitions.h"

#include <string_view>

// The vocabulary of the app service. Other packages are built against these texts.
namespace Orvex::Common::Contract {

namespace Commands {
// These must stay objects with static storage: `Acknowledgement` takes a command by reference as a
// template argument, and `inline` gives each one the same address in every translation unit.
inline constexpr std::string_view PING = Definitions::COMMAND_PING;
inline constexpr std::string_view GET_VERSION = Definitions::COMMAND_GET_VERSION;
inline constexpr std::string_view GET_PROFILE = Definitions::COMMAND_GET_PROFILE;
inline constexpr std::string_view SET_PROFILE = Definitions::COMMAND_SET_PROFILE;
inline constexpr std::string_view SYNC_PROFILE = Definitions::COMMAND_SYNC_PROFILE;
inline constexpr std::string_view GET_CONFIGURATIONS = Definitions::COMMAND_GET_CONFIGURATIONS;
inline constexpr std::string_view GET_RUNTIME_PARAMETERS = Definitions::COMMAND_GET_RUNTIME_PARAMETERS;
inline constexpr std::string_view SET_TEST_PROFILE_PARAMETERS = Definitions::COMMAND_SET_TEST_PROFILE_PARAMETERS;
inline constexpr std::string_view SET_CODEC = "SetCodec";
inline constexpr std::string_view SOUND_CONTROL = Definitions::COMMAND_SOUND_CONTROL;
} // namespace Commands

namespace Keys {
inline constexpr std::string_view COMMAND = Definitions::REQUEST_COMMAND;
inline constexpr std::string_view STATUS = Definitions::RESPONSE_STATUS;
inline constexpr std::string_view RESULT = Definitions::RESPONSE_RESULT;
inline constexpr std::string_view APP_VERSION = Definitions::VERSION_APP;
inline constexpr std::string_view DEVICE_ID = Definitions::REQUEST_DEVICE_ID;
// Holds the codec's GUID as text; `ReadCodec` resolves it with `GetCodecFromGuid`.
inline constexpr std::string_view MEDIA_CODEC_NAME = Definitions::REQUEST_MEDIA_CODEC_NAME;
// `GetRuntimeParametersResponse` insists on this key, so a sender without an id has to add it with
// a null value.
inline constexpr std::string_view AUDIO_RENDERER_ID = Definitions::RUNTIMEPARAMETERS_AUDIORENDERER_ID;
inline constexpr std::string_view PROFILE_PARAMETERS = Definitions::PROFILE_PARAMETERS;
// `GetProfileResponse` writes this only as true and leaves the key out otherwise.
inline constexpr std::string_view TEST_MODE = Definitions::TESTMODE_PREFIX;
inline constexpr std::string_view INIT_TIME_PARAMS = Definitions::REQUEST_INIT_TIME_PARAMS;
inline constexpr std::string_view RUN_TIME_PARAMS = Definitions::REQUEST_RUN_TIME_PARAMS;
inline constexpr std::string_view ACTION = "Action";
inline constexpr std::string_view PROPERTY = "Property";
inline constexpr std::string_view TOKEN = "Token";
// `SetProfileCommand` looks for the profile here when `PROFILE_PARAMETERS` is absent.
inline constexpr std::string_view VALUE = "Value";
} // namespace Keys

} // namespace Orvex::Common::Contract
