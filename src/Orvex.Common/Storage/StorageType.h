#pragma once

#include "base/Enum.h"

namespace Orvex::Common::Storage {

/// The sections of settings.json, under these names, and the read-only settings container of earlier versions.
BOOST_DEFINE_ENUM_CLASS(StorageType, Common, UserSettingsService, LegacyLocalSettings)

} // namespace Orvex::Common::Storage
