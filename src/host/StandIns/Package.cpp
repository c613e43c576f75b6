/*
 * Supplies the package's identity, local data, translated strings and deployment settings from the
 * host's context, its files and the environment. Local settings are converted between the
 * platform's value set and a list of typed entries kept in a state file. Strings and deployment
 * settings are looked up afresh at each call, so nothing here caches them.
 */
#include "host/StandIns/Package.h"

#include "host/Environment.h"
#include "host/StandIns/StateFile.h"

#include <map>

namespace Orvex::Host {
namespace {

namespace fs = std::filesystem;

class Package final : public Platform::IPackage {
public:
    explicit Package(HostContext context) : _context(std::move(context)) {}

    std::string FamilyName() const override { return _context.PackageFamilyName; }
    Platform::PackageVersion Version() const override { return {AURISYN_VERSION}; }
    fs::path InstalledLocation() const override { return _context.InstallFolder; }

private:
    HostContext _context;
};

/// One entry of the local settings. Of its values at most one is present; none is null.
struct LocalSetting {
    std::string Key;
    std::optional<bool> Boolean;
    std::optional<std::int32_t> Integer;
    std::optional<std::string> Text;
    std::optional<Orvex::Bytes> Bytes;

    static constexpr auto FIELDS = std::tuple{
        Field{"key", &LocalSetting::Key},         Field{"boolean", &LocalSetting::Boolean},
        Field{"integer", &LocalSetting::Integer}, Field{"text", &LocalSetting::Text},
        Field{"bytes", &LocalSetting::Bytes},
    };

    // An entry without any value falls through to TextOrNull, which is how a null setting comes
    // back under its key.
    Platform::PropertyValue Value() const {
        if (Boolean) {
            return *Boolean;
        }
        if (Integer) {
            return *Integer;
        }
        return Bytes ? *Bytes : Platform::TextOrNull(Text);
    }

    bool operator==(const LocalSetting&) const = default;
};

class ApplicationData final : public Platform::IApplicationData {
public:
    // The family name is part of the file name, so packages that share a home keep separate
    // settings.
    explicit ApplicationData(const HostContext& context)
        : _localCacheFolder(context.Home.LocalCacheFolder(context.PackageFamilyName)),
          _localSettings(context.Home, "local-settings-" + context.PackageFamilyName) {}

    fs::path LocalCacheFolder() const override { return _localCacheFolder; }

    Platform::ValueSet LocalSettings() const override {
        const auto settings = _localSettings.Read();
        Platform::ValueSet values;
        for (const auto& setting : *settings) {
            values.Set(setting.Key, setting.Value());
        }
        return values;
    }

    // Replaces the whole set: a key that is absent from the new values is gone afterwards.
    void SetLocalSettings(const Platform::ValueSet& values) override {
        _localSettings.Update([&](std::vector<LocalSetting>& settings) {
            settings.clear();
            for (const auto& [key, value] : values) {
                // Each type is asked for in turn, and the ones that do not match stay empty. The
                // integer 7 fills Integer and leaves Boolean, Text and Bytes without a value.
                settings.push_back({key, values.TryGet<bool>(key), values.TryGet<std::int32_t>(key),
                                    values.TryGet<std::string>(key), values.TryGet<Bytes>(key)});
            }
        });
    }

private:
    fs::path _localCacheFolder;
    mutable StateFile<std::vector<LocalSetting>> _localSettings;
};

class Resources final : public Platform::IResources {
public:
    explicit Resources(HostContext context) : _context(std::move(context)) {}

    // The language is taken from the current description, so a change applies from the next call.
    // The fallback to en-US works for a whole table, not for a single key: a key missing from a
    // table that was found yields an empty string, because the map's index operator inserts one.
    std::string GetString(std::string_view table, std::string_view key) const override {
        auto text = ReadFileIfExists(_pathOf(_context.Machine->Description()->System.Language, table));
        using Table = std::map<std::string, std::string>;
        return DeserializeJson<Table>(text ? *text : ReadFile(_pathOf("en-US", table)))[std::string(key)];
    }

private:
    // Both names pass through FileNameFor before they become parts of the path. Language "de-DE"
    // and table "Errors" lead to Strings, then the folder for "de-DE", then the file for "Errors"
    // with ".json" added.
    fs::path _pathOf(std::string_view language, std::string_view table) const {
        return _context.InstallFolder / "Strings" / FileNameFor(language) / (FileNameFor(table) + ".json");
    }

    HostContext _context;
};

class DeploymentSettings final : public Platform::IDeploymentSettings {
public:
    // An unset variable gives no value, and so does a setting outside the listed cases, which
    // reaches the return after the switch.
    std::optional<std::string> Get(Platform::DeploymentSetting setting) const override {
        using enum Platform::DeploymentSetting;
        switch (setting) {
            case TelemetryHost: return EnvironmentVariable("AURISYN_TELEMETRY_HOST");
            case RemoteAccessKey: return EnvironmentVariable("AURISYN_REMOTE_ACCESS_KEY");
            case RemoteSecretAccessKey: return EnvironmentVariable("AURISYN_REMOTE_SECRET_ACCESS_KEY");
            case RemoteLogEndpoint: return EnvironmentVariable("AWS_ENDPOINT_URL");
        }
        return std::nullopt;
    }
};

} // namespace

std::shared_ptr<Platform::IPackage> CreatePackage(const HostContext& context) {
    return std::make_shared<Package>(context);
}

std::shared_ptr<Platform::IApplicationData> CreateApplicationData(const HostContext& context) {
    return std::make_shared<ApplicationData>(context);
}

std::shared_ptr<Platform::IResources> CreateResources(const HostContext& context) {
    return std::make_shared<Resources>(context);
}

std::shared_ptr<Platform::IDeploymentSettings> CreateDeploymentSettings() {
    return std::make_shared<DeploymentSettings>();
}

} // namespace Orvex::Host
