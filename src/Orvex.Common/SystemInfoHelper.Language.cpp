/*
 * Answers which language the app shows and which one is preferred. The shown language comes from a
 * tag in the string resources and is kept after the first lookup; setting a preference stores it,
 * looks the tag up again and replaces the kept value. Both fields share one mutex, which is not
 * held during a lookup.
 */
#include "Orvex.Common/SystemInfoHelper.h"

#include "Orvex.Common/Logger/Log.h"
#include "platform/Package.h"
#include "platform/Platform.h"

namespace Orvex::Common {
namespace {

constexpr std::string_view FALLBACK_LANGUAGE = "en";
constexpr std::string_view LANGUAGE_CONFIGURATION_FILE = "Configuration";

} // namespace

std::string SystemInfoHelper::GetLocalizationConfigurationLanguageTag(std::string_view stringTag) const {
    try {
        return Platform::Current().Resources->GetString(LANGUAGE_CONFIGURATION_FILE, stringTag);
    } catch (const std::exception& failure) {
        Log::Error(failure, "Can not find Configuration file in the Strings Folder or {} inside the file", stringTag);
        return std::string(FALLBACK_LANGUAGE);
    }
}

Platform::Language SystemInfoHelper::DisplayLanguage() const {
    // The lock ends with this if statement, so two first callers may both do the lookup, and the
    // later value stays.
    if (const std::lock_guard lock(_mutex); _displayLanguage) {
        return *_displayLanguage;
    }
    const Platform::Language language(GetLocalizationConfigurationLanguageTag());
    Log::Information("Display language of Aurisyn: {}", language.LanguageTag());
    const std::lock_guard lock(_mutex);
    return _displayLanguage.emplace(language);
}

Platform::Language SystemInfoHelper::PreferredLanguage() const {
    const std::lock_guard lock(_mutex);
    return _preferredLanguage;
}

void SystemInfoHelper::SetPreferredLanguage(const Platform::Language& language) {
    {
        const std::lock_guard lock(_mutex);
        _preferredLanguage = language;
    }
    // Taken from the resources and not from the argument, because the tag found there may differ
    // from the preferred one.
    const Platform::Language displayLanguage(GetLocalizationConfigurationLanguageTag());
    Log::Debug("Preferred language set to {}. As a result, display language set to: {}", language.LanguageTag(),
               displayLanguage.LanguageTag());
    const std::lock_guard lock(_mutex);
    _displayLanguage = displayLanguage;
}

} // namespace Orvex::Common
