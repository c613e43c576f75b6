#pragma once

#include "Orvex.Common/Constants/Definitions.h"

namespace Orvex::Common::QexUtilities {

/// The identifier under which a driver of this version knows the system.
constexpr std::string_view QexClientId(Platform::PackageVersion qexVersion) {
    return qexVersion >= Definitions::QEX_RPC_2_6_2_CUT_OFF_VERSION ? Definitions::QEX_CONTROL_APP_GUID
                                                                    : Definitions::QEX_CONTROL_APP_GUID_OLD;
}

} // namespace Orvex::Common::QexUtilities
