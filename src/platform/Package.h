#pragma once

#include "base/Interface.h"
#include "platform/PackageVersion.h"
#include "platform/ValueSet.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Orvex::Platform {

/// The running package.
class IPackage : public Interface {
public:
    virtual std::string FamilyName() const = 0;
    virtual PackageVersion Version() const = 0;
    virtual std::filesystem::path InstalledLocation() const = 0;
};

/// What the running package may keep.
class IApplicationData : public Interface {
public:
    virtual std::filesystem::path LocalCacheFolder() const = 0;

    // The settings container of earlier versions.
    virtual ValueSet LocalSettings() const = 0;
    virtual void SetLocalSettings(const ValueSet& values) = 0;
};

/// The package's string resources, in the user's language.
class IResources : public Interface {
public:
    static constexpr std::string_view DEFAULT_TABLE = "Resources";

    /// Empty when the table has no such entry. A table that is missing is a failure.
    virtual std::string GetString(std::string_view table, std::string_view key) const = 0;

    std::string GetString(std::string_view key) const { return GetString(DEFAULT_TABLE, key); }
};

enum class DeploymentSetting { TelemetryHost, RemoteAccessKey, RemoteSecretAccessKey, RemoteLogEndpoint };

/// Hosts and credentials, which whoever deploys the system supplies. None has a value built in.
class IDeploymentSettings : public Interface {
public:
    /// Absent when it is not set, or empty.
    virtual std::optional<std::string> Get(DeploymentSetting setting) const = 0;
};

} // namespace Orvex::Platform
