// The input is the two files of a personalised HRTF: the configuration, a form feed, the settings.

#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/Phrtf/IPhrtfProvider.h"
#include "Orvex.Common/Phrtf/TypeConversionExtensions.h"
#include "base/Files.h"
#include "fuzz/Harness.h"
#include "host/Activation/AppServiceSession.h"

namespace Orvex::Fuzz {
namespace {

using namespace Common::Phrtf;

std::shared_ptr<IPhrtfProvider> StartProvider() {
    OpenService()->Send({{"Command", "Ping"}});
    Settle();
    return DependencyManager::Resolve<IPhrtfProvider>();
}

void CheckSaving(IPhrtfProvider& provider, PhrtfConfiguration configuration, const PhrtfSettings& settings) {
    configuration.AssignNewSettingsFile(settings);
    Check(provider.SaveSettings(settings) && provider.SaveCurrentConfiguration(configuration), "A capture is saved");
    Check(provider.GetCurrentConfiguration() == configuration, "A configuration survives its file");
    Check(provider.GetCachedSettings(configuration) == settings, "A capture survives its file");
    Check(provider.TryRemovePhrtfCache(), "A capture is removed");
}

} // namespace

void Feed(std::string_view input) {
    static const auto provider = StartProvider();
    const auto [configurationText, settingsText] = CutAt('\f', input);
    ReplaceFile(LocalCache() / Definitions::PHRTF_CONFIG_FILE, configurationText, {.Durable = false});
    ReplaceFile(LocalCache() / PhrtfSettings::FileNameOf(Guid()), settingsText, {.Durable = false});

    // By the capture's id first: few inputs have the checksum that the way through the configuration asks for.
    const auto settings = provider->GetCachedSettings(Guid());
    const auto configuration = provider->GetCurrentConfiguration();
    provider->GetCachedSettings(configuration);

    if (settings) {
        Accepts([&] { TypeConversionExtensions::ToHeadphoneTuningV2(settings->PersonalizedHrtf).ToImage(); });
        CheckSaving(*provider, configuration, *settings);
    }
}

} // namespace Orvex::Fuzz
