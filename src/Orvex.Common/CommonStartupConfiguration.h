#pragma once

#include "Orvex.Common/ICommonStartupConfiguration.h"

#include <atomic>
#include <memory>
#include <string_view>

namespace Orvex::Common {

/// The start-up configuration as an optional file in the package's local cache folder.
class CommonStartupConfiguration final : public ICommonStartupConfiguration {
public:
    static constexpr std::string_view CONFIG_SEMAPHORE_NAME = "Aurisyn_CommonStartupConfiguration";
    static constexpr std::string_view DEFAULT_CONFIG_FILENAME = "commonConfig.json";

    /// Never null: a file that is missing, blank or denied, or a name that cannot be one, gives the defaults. Every
    /// other failure is raised, with a message that names the file.
    static std::shared_ptr<CommonStartupConfiguration> Load(std::string_view configFileName = DEFAULT_CONFIG_FILENAME);

    /// Writes what differs from the defaults, so the deployment's credentials stay out, for the file's owner alone.
    static void
    SaveCustomConfiguration(std::optional<Logger::StructuredLoggerConfiguration> structuredLoggerConfiguration,
                            std::optional<Logger::EtwLoggerConfiguration> etwLoggerConfiguration,
                            std::optional<bool> playerDebugWindowEnabled,
                            std::string_view configFileName = DEFAULT_CONFIG_FILENAME);

    const std::optional<Logger::StructuredLoggerConfiguration>& StructuredLoggerConfiguration() const override {
        return _structuredLoggerConfiguration;
    }

    const std::optional<Logger::EtwLoggerConfiguration>& EtwLoggerConfiguration() const override {
        return _etwLoggerConfiguration;
    }

    std::optional<bool> PlayerDebugWindowEnabled() const override { return _playerDebugWindowEnabled; }
    void SetPlayerDebugWindowEnabled(std::optional<bool> isEnabled) override { _playerDebugWindowEnabled = isEnabled; }

private:
    struct Document;

    explicit CommonStartupConfiguration(Document document);

    std::optional<Logger::StructuredLoggerConfiguration> _structuredLoggerConfiguration;
    std::optional<Logger::EtwLoggerConfiguration> _etwLoggerConfiguration;
    std::atomic<std::optional<bool>> _playerDebugWindowEnabled;
};

} // namespace Orvex::Common
