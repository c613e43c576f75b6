#pragma once

#include <string_view>

// The vocabulary of the app service. Other packages are built against these texts.
namespace Orvex::Common::Contract {

namespace Commands {
inline constexpr std::string_view PING = "Ping";
inline constexpr std::string_view GET_VERSION = "GetVersion";
inline constexpr std::string_view GET_PROFILE = "GetProfile";
inline constexpr std::string_view SET_PROFILE = "SetProfile";
inline constexpr std::string_view SYNC_PROFILE = "SyncProfile";
inline constexpr std::string_view GET_CONFIGURATIONS = "GetConfigurations";
inline constexpr std::string_view GET_RUNTIME_PARAMETERS = "GetRuntimeParameters";
inline constexpr std::string_view SET_TEST_PROFILE_PARAMETERS = "SetTestProfileParameters";
inline constexpr std::string_view SET_CODEC = "SetCodec";
inline constexpr std::string_view SOUND_CONTROL = "SoundControl";
} // namespace Commands

namespace Keys {
inline constexpr std::string_view COMMAND = "Command";
inline constexpr std::string_view STATUS = "Status";
inline constexpr std::string_view RESULT = "Result";
inline constexpr std::string_view APP_VERSION = "AppVersion";
inline constexpr std::string_view DEVICE_ID = "DeviceID";
inline constexpr std::string_view MEDIA_CODEC_NAME = "MediaCodecName";
inline constexpr std::string_view AUDIO_RENDERER_ID = "AudioRendererId";
inline constexpr std::string_view PROFILE_PARAMETERS = "ProfileParameters";
inline constexpr std::string_view TEST_MODE = "TestMode";
inline constexpr std::string_view INIT_TIME_PARAMS = "InitTimeParams";
inline constexpr std::string_view RUN_TIME_PARAMS = "RunTimeParams";
inline constexpr std::string_view ACTION = "Action";
inline constexpr std::string_view PROPERTY = "Property";
inline constexpr std::string_view TOKEN = "Token";
inline constexpr std::string_view VALUE = "Value";
} // namespace Keys

} // namespace Orvex::Common::Contract
