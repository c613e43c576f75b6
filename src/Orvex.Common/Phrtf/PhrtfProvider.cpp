/*
 * Keeps PHRTF in two plain-text JSON files: a configuration that names a settings file and holds
 * its checksum, and the settings file itself. Loading by configuration accepts the settings only
 * if the checksum agrees. A JSON failure condemns a file and leads to an attempt to remove it,
 * while other read failures leave it for a later try. Saving does not link the two files: after
 * SaveSettings, a configuration with the new name and checksum has to go through
 * SaveCurrentConfiguration. Removing the configuration without the user's request raises a flag
 * for callers.
 */
#include "Orvex.Common/Phrtf/PhrtfProvider.h"

#include "Orvex.Common/AudioConfiguration/IAudioEndpointManager.h"
#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/Json/JsonFile.h"
#include "Orvex.Common/OemPeripheralDevices/IOemDeviceInfoHelper.h"
#include "Orvex.Common/Phrtf/ToastWait.h"
#include "platform/Package.h"
#include "platform/Platform.h"

namespace Orvex::Common::Phrtf {
namespace {

using Definitions::PHRTF_CONFIG_FILE;

template <class Record>
Json::JsonFile<Record> File(std::string_view name) {
    return {std::string(name), Json::ContentType::PlainText};
}

/// An empty file is a damaged one.
template <class Record>
Record Read(std::string_view name) {
    auto record = File<Record>(name).DeserializeFromFile();
    if (!record) {
        throw JsonSerializationException("The file is empty");
    }
    return std::move(*record);
}

/// Never fails, not even when the file's semaphore cannot be had.
bool TryRemove(std::string_view name, CallSite site = {}) {
    try {
        if (!Json::JsonTextFile(std::string(name), Json::ContentType::PlainText).TryRemove()) {
            return false;
        }
        Log::Debug(site, "{} removed", name);
        return true;
    } catch (const std::exception& failure) {
        Log::Warning({failure, site}, "Failed to remove {}", name);
        return false;
    }
}

/// Most users have no such file, and every parameter request asks: this spares them a lock and an exception.
bool IsMissing(std::string_view name) {
    std::error_code error;
    // Only a certain absence counts. If the check itself fails, the answer is false, and the read
    // that follows reports the real failure.
    return !std::filesystem::exists(Platform::Current().ApplicationData->LocalCacheFolder() / name, error) && !error;
}

/// Any other failure may pass, and a capture is too dear to throw away for it.
bool IsBadContent(const std::exception& failure) {
    return dynamic_cast<const JsonException*>(&failure) != nullptr;
}

TrackParameters Filename(std::string_view name) {
    return Track::Params("Filename", std::string(name));
}

} // namespace

// The wait object is made here and not replaced later, so the toast methods use it without a null
// check.
PhrtfProvider::PhrtfProvider()
    : _audioEndpointManager(DependencyManager::Resolve<AudioConfiguration::IAudioEndpointManager>()),
      _oemDeviceInfoHelper(DependencyManager::Resolve<OemPeripheralDevices::IOemDeviceInfoHelper>()),
      _toastWait(std::make_shared<ToastWait>()) {}

void PhrtfProvider::SetIsPhrtfConfigFileRemoved(bool isRemoved) {
    _isPhrtfConfigFileRemoved = isRemoved;
    Log::Debug("IsPhrtfConfigFileRemoved changed to {}", isRemoved);
}

// A configuration that cannot be reached just now looks the same here as a missing one: inactive
// and without a settings file. Code that must tell the two apart calls _readConfiguration.
PhrtfConfiguration PhrtfProvider::GetCurrentConfiguration() {
    return _readConfiguration({}).value_or(PhrtfConfiguration());
}

std::optional<PhrtfConfiguration> PhrtfProvider::_readConfiguration(CallSite site) {
    if (IsMissing(PHRTF_CONFIG_FILE)) {
        // No file is the normal state before a first capture, so it gives the defaults and not an
        // absent result.
        return PhrtfConfiguration();
    }
    try {
        auto config = Read<PhrtfConfiguration>(PHRTF_CONFIG_FILE);
        Log::Debug(site, "PhrtfState={}", config.PhrtfState);
        // The catch for a missing file below is still needed, because the file can vanish between
        // the check and the read.
        return config;
    } catch (const FileNotFoundException&) {
        return PhrtfConfiguration();
    } catch (const std::exception& failure) {
        Track::Warning({failure, Filename(PHRTF_CONFIG_FILE), site}, "Unable to read content of PHRTF file");
        if (!IsBadContent(failure)) {
            return std::nullopt;
        }
        // A damaged configuration would fail again on the next read. Removing it also raises the
        // removed flag, since the user did not ask for it.
        _tryRemoveConfigFile();
        return PhrtfConfiguration();
    }
}

bool PhrtfProvider::IsPhrtfActive() {
    const auto config = GetCurrentConfiguration();
    // Both conditions are needed: a state of Active with no file name has no coefficients to
    // apply.
    return !config.SettingsFileName.empty() && config.PhrtfState == PhrtfState::Active;
}

// Reaching the end of this method drops the configuration, so later reads find PHRTF off. That
// happens for a bad name, a missing file, bad JSON or a wrong checksum. An empty name and a
// failure that may pass return earlier and leave both files alone.
std::optional<PhrtfSettings> PhrtfProvider::GetCachedSettings(const std::optional<PhrtfConfiguration>& config) {
    if (!config) {
        throw ArgumentNullException("The configuration cannot be null (Parameter 'config')");
    }
    const auto& fileName = config->SettingsFileName;
    if (fileName.empty()) {
        return std::nullopt;
    }
    try {
        // The name comes out of a file, and must not lead to any file but a capture's.
        if (!PhrtfSettings::IsFileName(fileName)) {
            // Thrown to reach the handler that drops the configuration but does not touch the
            // named file. A name such as ../phrtf_a.json is therefore neither read nor removed.
            throw FileNotFoundException("The name is not that of a settings file");
        }
        auto settings = Read<PhrtfSettings>(fileName);
        if (settings.GetChecksum() == config->Checksum) {
            return settings;
        }
        Track::Error("Disabling PHRTF feature. Settings file has invalid checksum.");
        // Continues below to remove the configuration too, which would otherwise name a file that
        // is gone.
        _tryRemoveSettingsFile(fileName);
    } catch (const FileNotFoundException& failure) {
        Track::Error({failure, Filename(fileName)}, "Unable to find PHRTF settings file");
    } catch (const std::exception& failure) {
        Track::Error({failure, Filename(fileName)}, "Unable to read content of PHRTF file");
        if (!IsBadContent(failure)) {
            return std::nullopt;
        }
        _tryRemoveSettingsFile(fileName);
    }
    _tryRemoveConfigFile();
    return std::nullopt;
}

// Looks a capture up by its id alone: no checksum is compared, and the configuration stays as it
// is even when the settings file is removed. An empty file gives an absent result and is kept.
std::optional<PhrtfSettings> PhrtfProvider::GetCachedSettings(const Guid& uuid) {
    const auto fileName = PhrtfSettings::FileNameOf(uuid);
    try {
        return File<PhrtfSettings>(fileName).DeserializeFromFile();
    } catch (const FileNotFoundException&) {
        return std::nullopt;
    } catch (const std::exception& failure) {
        Log::Warning(failure, "Unable to read content of file: {}", fileName);
        if (IsBadContent(failure)) {
            _tryRemoveSettingsFile(fileName);
        }
        return std::nullopt;
    }
}

bool PhrtfProvider::SaveSettings(const std::optional<PhrtfSettings>& settings) {
    if (!settings) {
        throw ArgumentNullException("SaveSettings: The PHRTF settings cannot be null (Parameter 'settings')");
    }
    // The name comes from the capture's uuid, so saving the same capture again writes to the same
    // file. Settings without metadata have no uuid, and are refused with false and not an
    // exception.
    const auto fileName = settings->GetFileName();
    if (!fileName) {
        Log::Error("SaveSettings: The file name of PHRTF settings cannot be null");
        return false;
    }
    try {
        File<PhrtfSettings>(*fileName).SerializeToFile(*settings);
        Log::Information("PHRTF settings saved: {}", *fileName);
        return true;
    } catch (const std::exception& failure) {
        Track::Error({failure, Filename(*fileName)}, "[phrtf] Unable to save PHRTF settings file");
        return false;
    }
}

bool PhrtfProvider::SaveCurrentConfiguration(const std::optional<PhrtfConfiguration>& config) {
    // Logged ahead of the null check, so a call without a configuration leaves a trace before it
    // throws.
    Log::Debug("PhrtfState={}", config ? EnumName(config->PhrtfState) : "");
    if (!config) {
        throw ArgumentNullException("The PHRTF config cannot be null (Parameter 'config')");
    }
    try {
        File<PhrtfConfiguration>(PHRTF_CONFIG_FILE).SerializeToFile(*config);
        Log::Information("PHRTF config file saved: {}", PHRTF_CONFIG_FILE);
        return true;
    } catch (const std::exception& failure) {
        Track::Error({failure, Filename(PHRTF_CONFIG_FILE)}, "[phrtf] Unable to save the config file");
        return false;
    }
}

// True only if both removals succeed. With no valid settings name there is nothing to remove
// first, and the configuration alone decides.
bool PhrtfProvider::TryRemovePhrtfCache() {
    const auto config = _readConfiguration({});
    // Removing the configuration unread would strand the settings file that it names.
    if (!config) {
        return false;
    }
    bool areSettingsGone = true;
    if (PhrtfSettings::IsFileName(config->SettingsFileName)) {
        areSettingsGone = _tryRemoveSettingsFile(config->SettingsFileName);
    } else {
        Log::Warning("PHRTF settings file does not exist");
    }
    // The call stands before the && so that the configuration's removal is tried even if the
    // settings file could not be removed. Passing true keeps the removed flag unchanged.
    return _tryRemoveConfigFile(/*triggerByUser=*/true) && areSettingsGone;
}

bool PhrtfProvider::_tryRemoveSettingsFile(const std::string& fileName) {
    return TryRemove(fileName);
}

bool PhrtfProvider::_tryRemoveConfigFile(bool triggerByUser) {
    const bool isRemoved = TryRemove(PHRTF_CONFIG_FILE);
    // The flag reports only a removal that took place and that the user did not ask for. It is
    // raised here and not lowered.
    if (isRemoved && !triggerByUser) {
        SetIsPhrtfConfigFileRemoved(true);
    }
    return isRemoved;
}

} // namespace Orvex::Common::Phrtf
