/*
 * Holds compile-time constants alone: message keys and commands, parameter keys, identifiers, and
 * versions at which behaviour changes. There is no state and no order of use. Much of the text is
 * agreed with other programs, so changing a value here breaks the match with the other side even
 * though everything still compiles. The alias at the end lets code write `Orvex::Definitions` for
 * the long namespace.
 */
#pragma once

#include "platform/PackageVersion.h"

#include <cstdint>
#include <string_view>

/// Names and numbers that several areas share, and those by which other packages and components know this one.
namespace Orvex::Common::Constants::Definitions {

using Text = std::string_view;
using Version = Platform::PackageVersion;

// The two products. The odd endings of the app-service names belong to them.
inline constexpr Text CONST_OS = "OS";
inline constexpr Text CONST_APPSERVICE_NAME = "com.OrvexLaboratories.Aurisyn.";
// Package name, underscore and publisher part, the form of a Windows package family name. Both
// products share the publisher part.
inline constexpr Text CONST_APPSERVICE_PACKAGE_NAME = "OrvexLaboratories.Aurisyn_k4q7mxw2pz9ha";
inline constexpr Text CONST_PROTOCOL_NAME = "ol-aurisyn";
inline constexpr Text CONST_SECONDARY_APPSERVICE_NAME = "com.OrvexLaboratories.AurisynO";
inline constexpr Text CONST_SECONDARY_APPSERVICE_PACKAGE_NAME = "OrvexLaboratories.AurisynOEM_k4q7mxw2pz9ha";

// Keys and values of app-service messages
inline constexpr Text REQUEST_COMMAND = "Command";
inline constexpr Text REQUEST_DEVICE_ID = "DeviceID";
// The same text as RUNTIMEPARAMETERS_MEDIA_CODEC_NAME, so the two keys cannot stand side by side
// in one message.
inline constexpr Text REQUEST_MEDIA_CODEC_NAME = "MediaCodecName";
inline constexpr Text REQUEST_INIT_TIME_PARAMS = "InitTimeParams";
inline constexpr Text REQUEST_RUN_TIME_PARAMS = "RunTimeParams";
inline constexpr Text RESPONSE_RESULT = "Result";
inline constexpr Text RESPONSE_STATUS = "Status";
inline constexpr Text RESPONSE_STATUS_OK = "OK";
// The status values are in capitals, unlike the keys, and comparing string views is
// case-sensitive.
inline constexpr Text RESPONSE_STATUS_ERROR = "ERROR";
inline constexpr Text RESULT_PONG = "Pong";
inline constexpr Text PROFILE_PARAMETERS = "ProfileParameters";
inline constexpr Text RUNTIMEPARAMETERS_MEDIA_CODEC_NAME = "MediaCodecName";
inline constexpr Text RUNTIMEPARAMETERS_AUDIORENDERER_ID = "AudioRendererId";
inline constexpr Text VERSION_APP = "AppVersion";
inline constexpr Text TESTMODE_PREFIX = "TestMode";

// Commands
inline constexpr Text COMMAND_PING = "Ping";
inline constexpr Text COMMAND_GET_PROFILE = "GetProfile";
inline constexpr Text COMMAND_SET_PROFILE = "SetProfile";
inline constexpr Text COMMAND_SYNC_PROFILE = "SyncProfile";
inline constexpr Text COMMAND_GET_RUNTIME_PARAMETERS = "GetRuntimeParameters";
inline constexpr Text COMMAND_GET_CONFIGURATIONS = "GetConfigurations";
inline constexpr Text COMMAND_SET_TEST_PROFILE_PARAMETERS = "SetTestProfileParameters";
inline constexpr Text COMMAND_GET_VERSION = "GetVersion";
inline constexpr Text COMMAND_SOUND_CONTROL = "SoundControl";
inline constexpr Text COMMAND_POWER_OPTIONS_CHANGED = "PowerOptionsChanged";
inline constexpr Text COMMAND_REPORT_A_PROBLEM = "ReportAProblem";

// Keys of parameter records. Built-in speakers take the headphone renderer's records.
inline constexpr Text RUNTIMEPARAMETERS_HEADPHONE_INIT_TIME_PARAMS = "falo_v2_1_1_init_time_params";
inline constexpr Text RUNTIMEPARAMETERS_HEADPHONE_RUN_TIME_PARAMS = "falo_v2_1_1_run_time_params";
inline constexpr Text RUNTIMEPARAMETERS_HOMETHEATER_INIT_TIME_PARAMS = "gresk_v1_0_0_init_time_params";
inline constexpr Text RUNTIMEPARAMETERS_HOMETHEATER_RUN_TIME_PARAMS = "gresk_v1_0_0_run_time_params";
// Because this equals the headphone key, a map indexed by these names has one entry for both, and
// a second write replaces the first.
inline constexpr Text RUNTIMEPARAMETERS_BUILT_IN_SPEAKERS_INIT_TIME_PARAMS = "falo_v2_1_1_init_time_params";
inline constexpr Text RUNTIMEPARAMETERS_BUILT_IN_SPEAKERS_RUN_TIME_PARAMS = "falo_v2_1_1_run_time_params";
inline constexpr Text KEY_HEADPHONE_RUNTIME_PARAMS = "HeadphoneRunTimeParams";
inline constexpr Text KEY_SPEAKER_RUNTIME_PARAMS = "SpeakerRunTimeParams";
inline constexpr Text KEY_HEADPHONE_INIT_PARAMS = "HeadphoneInitParams";
inline constexpr Text KEY_SPEAKER_INIT_PARAMS = "SpeakerInitParams";

// The spatial renderer's modules
inline constexpr Text VERSION_ORVEXAUDIOPROCESSING = "OrvexAudioProcessing";
inline constexpr Text VERSION_ORVEXHRTFENC = "OrvexHrtfEnc";
inline constexpr Text VERSION_ORVEXKIROENC = "OrvexKiroEnc";
inline constexpr Text VERSION_ORVEXKIROENGINE = "OrvexKiroEngine";

// Codecs
inline constexpr Text CODEC_HALVIC_DECODER = "{8F3BBD02-6BBE-4B60-9F8B-406837CE466F}";
inline constexpr Text CODEC_OFF = "{00000000-0000-0000-0000-000000000000}";
inline constexpr double DEFAULT_GAIN_RANGE = 192.0;

// Files and traces
inline constexpr Text PHRTF_CONFIG_FILE = "phrtf.json";
// A pattern, not a file name: it must be formatted before use, so that "abc" gives
// "phrtf_abc.json".
inline constexpr Text PHRTF_SETTINGS_FILE = "phrtf_{0}.json";
// The two trace identifiers have no braces and use small letters, while the codec and driver ones
// have braces and capitals. Comparing them as text needs the same form on both sides.
inline constexpr Text ETW_AURISYN_GUID = "7db49c14-b9f8-4d6c-a328-10f76fc39839";
inline constexpr Text ETW_HEADLESS_APP_GUID = "7634f588-aa94-4f3d-bb7e-6024c844a13a";

// How this client names itself to the driver: from QEX_RPC_2_6_2_CUT_OFF_VERSION on, and before
inline constexpr Text QEX_CONTROL_APP_GUID = "{A0D1C002-5E7A-4C1B-9F30-6F7276657810}";
inline constexpr Text QEX_CONTROL_APP_GUID_OLD = "{A0D1C001-5E7A-4C1B-9F30-6F7276657810}";
// The literal does not fit a signed 32-bit integer as a positive number; the cast gives
// -2147023174, the form in which a signed HRESULT holds it.
inline constexpr auto RPC_SERVICE_UNAVALIABLE_CODE = static_cast<std::int32_t>(0x800706BA);

// Makers and their hardware
inline constexpr Text OPERATOR_MICROSOFT = "Microsoft";
inline constexpr Text OPERATOR_MARLO = "Marlo";
inline constexpr Text OPERATOR_QB = "QB";
// In small letters, unlike the other makers, which matters to a case-sensitive comparison.
inline constexpr Text OPERATOR_TARVO = "tarvo";
inline constexpr Text OPERATOR_KELVAN = "Kelvan";
// Vendor ids are text, not numbers: the leading zeros count, and so does the capital E in the next
// one.
inline constexpr Text SURFACE_BLUETOOTH_HEADPHONE_VENDOR_ID = "00010006";
inline constexpr Text SURFACE_USB_HEADPHONE_VENDOR_ID = "045E";
// In the raw string, `\\` is the regex for one backslash, so something like
// SOUNDWIRE\X&AGGREGATEDSPEAKER matches, but the two words directly joined do not. The letters are
// capitals, so the input must be too, unless case is ignored.
inline constexpr Text SOUNDWIRE_SPEAKER_REGEX = R"(SOUNDWIRE(\\.*)AGGREGATEDSPEAKER)";

// Versions of the driver component, whose second part is the release: 3.30501 is release 3.5.1
inline constexpr Version QEX_RPC_2_4_CUT_OFF_VERSION{3, 20400, 0, 0};
inline constexpr Version QEX_RPC_2_5_CUT_OFF_VERSION{3, 20500, 0, 0};
inline constexpr Version QEX_RPC_2_6_2_CUT_OFF_VERSION{3, 20602, 0, 0};
inline constexpr Version QEX_RPC_2_7_0_CUT_OFF_VERSION{3, 20700, 0, 0};
inline constexpr Version QEX_RPC_2_7_3_CUT_OFF_VERSION{3, 20703, 0, 0};
inline constexpr Version QEX_RPC_2_9_0_CUT_OFF_VERSION{3, 20900, 0, 0};
inline constexpr Version QEX_RPC_3_0_0_CUT_OFF_VERSION{3, 30000, 0, 0};
inline constexpr Version QEX_RPC_3_2_0_CUT_OFF_VERSION{3, 30200, 0, 0};
inline constexpr Version QEX_RPC_3_3_0_CUT_OFF_VERSION{3, 30300, 0, 0};
inline constexpr Version QEX_RPC_3_5_0_CUT_OFF_VERSION{3, 30500, 0, 0};
inline constexpr Version QEX_RPC_3_5_1_CUT_OFF_VERSION{3, 30501, 0, 0};
inline constexpr Version QEX_RPC_3_6_4_CUT_OFF_VERSION{3, 30604, 0, 0};
inline constexpr Version QEX_RPC_3_8_3_CUT_OFF_VERSION{3, 30803, 0, 0};
inline constexpr Version QEX_RPC_3_9_0_CUT_OFF_VERSION{3, 30900, 0, 0};
// Lies within release 3.2.0: build 3.30200.100.0 is past QEX_RPC_3_2_0_CUT_OFF_VERSION but still
// before this one.
inline constexpr Version QEX_RPC_SPATIAL_CONTROL_BY_QEX_CUT_OFF_VERSION{3, 30200, 200, 0};
// Together with the next value this bounds a span of builds. 3.20500.501.0 lies before it although
// it is past the 2.5 cut-off, and 3.20600.0.0 lies inside.
inline constexpr Version QEX_RPC_CP_BYPASS_BEGIN_CUT_OFF_VERSION{3, 20500, 502, 0};
inline constexpr Version QEX_RPC_CP_BYPASS_END_CUT_OFF_VERSION{3, 20601, 611, 0};
// Here the first part alone decides, without the packed release number. The driver cut-offs above
// all start with 3, so they lie at or beyond both of these.
inline constexpr Version QEX_RPC_QDNS_V2_CUT_OFF_VERSION{2, 0, 0, 0};
inline constexpr Version QEX_RPC_QDNS_V3_CUT_OFF_VERSION{3, 0, 0, 0};

// Versions of the voice component
inline constexpr Version VANTIC_RPC_DYNAMIC_NOISE_CUT_OFF_VERSION{2, 0, 0, 0};
inline constexpr Version VANTIC_RPC_3_1_0_CUT_OFF_VERSION{3, 1, 0, 0};
inline constexpr Version VANTIC_RPC_4_0_CUT_OFF_VERSION{4, 0, 0, 0};

// Versions of the OS. The 23H2 cut-off really lies above the 24H2 one.
inline constexpr Version OS_VERSION_19H1_CUTOFF{10, 0, 18362, 0};
// Build 26000, for example, passes the 24H2 cut-off but not this one, so passing the later-named
// test does not imply passing this one.
inline constexpr Version OS_VERSION_23H2_CUTOFF{10, 0, 26020, 0};
// The fix has its own revision in each build line, so one comparison is not enough: 18362.100 is
// above 17763.593, yet below the 18362.207 that the next value asks for.
inline constexpr Version OS_VERSION_STORE_ISSUE_FIX_RS5_CUTOFF{10, 0, 17763, 593};
inline constexpr Version OS_VERSION_STORE_ISSUE_FIX_19H1_CUTOFF{10, 0, 18362, 207};
inline constexpr Version OS_VERSION_SPATIAL_SOUND_API_FIX_20H1_CUTOFF{10, 0, 19041, 0};
inline constexpr Version OS_VERSION_24BIT_ISSUE_FIX_21H1_CUTOFF{10, 0, 19621, 0};
inline constexpr Version OS_VERSION_24H2_CUTOFF{10, 0, 25947, 0};
// Equal to OS_VERSION_24H2_CUTOFF, so both tests turn at the same build.
inline constexpr Version OS_VERSION_BRIX_SUPPORT_CUTOFF{10, 0, 25947, 0};

// The HDR-video companion's protocol
inline constexpr Text PX_PC_APP_SERVICE_NAME = "com.orvex.pxappservice";
// Three seconds, so a poll at this pace can notice a change that much later.
inline constexpr std::int32_t PX_PC_APP_SERVICE_POLLING_INTERVAL_MS = 3000;
inline constexpr Text PX_COMMAND_PLAYER_ACTIVE = "PlayerActive";
inline constexpr Text PX_COMMAND_SYSTEM_VERSION = "SystemVersion";
inline constexpr Text PX_COMMAND_GET_PICTURE_MODE = "GetPictureMode";
inline constexpr Text PX_COMMAND_SET_PICTURE_MODE = "SetPictureMode";
inline constexpr Text PX_COMMAND_GET_PICTURE_MODE_LIST = "GetPictureModeList";
inline constexpr Text PX_COMMAND_LOGO_INFO = "LogoInfo";
inline constexpr Text PX_COMMAND_STATUS_INFO = "StatusInfo";
inline constexpr Text PX_COMMAND_SET_PICTURE_MODE_LIST = "SetPictureModeList";
inline constexpr Text PX_COMMAND_UPDATE_MODE = "UpdateMode";
inline constexpr Text PX_COMMAND_SET_PICTURE_MODE_DEFAULT = "SetPictureModeDefault";
inline constexpr Text PX_VERSION = "Version";
inline constexpr Text PX_DATA = "Data";
// The same text as RESPONSE_RESULT, but it belongs to the companion's protocol, so neither should
// be changed for the sake of the other.
inline constexpr Text PX_RESULT = "Result";
inline constexpr Text PX_PICTURE_MODE_DARK = "PX_Dark";
inline constexpr Text PX_PICTURE_MODE_BRIGHT = "PX_Bright";
inline constexpr Text PX_PICTURE_MODE_VIVID = "PX_Vivid";
// All in capitals, unlike the three modes above.
inline constexpr Text PX_PICTURE_MODE_LUMO = "PX_LUMO";

// Secrets of the crash-and-analytics service. This edition never starts its client, and so carries none.
inline constexpr Text APPCENTER_APPLICATION_ID;
inline constexpr Text APPCENTER_AURISYN_OEM_ID;
inline constexpr Text DEBUG_APPCENTER_APPLICATION_ID;
inline constexpr Text DEBUG_APPCENTER_AURISYN_OEM_ID;

} // namespace Orvex::Common::Constants::Definitions

namespace Orvex {
namespace Definitions = Common::Constants::Definitions;
}
