/*
 * Answers the sound-control command, which reads, sets or toggles one property of the profile.
 * _soundControl builds a SoundControl for each request; its constructor parses the command, takes
 * the turn if the action may change something, and copies the current profile. Run then looks the
 * property up in a table, checks its precondition and calls the step for the action. Steps that
 * change a member edit the copy and store it whole, which is why the read and the store must fall
 * in one turn.
 */
#include "Orvex.SpatialCodecs/Requests/RequestProcessor.h"

#include "Orvex.Common/AudioConfiguration/Managers/IProfileManager.h"
#include "Orvex.Common/Contract/PropertySets.h"
#include "Orvex.Common/Contract/SoundControlMessages.h"
#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/ISystemInfoHelper.h"

#include <algorithm>
#include <array>

namespace Orvex::SpatialCodecs {
namespace {

using namespace Common::AudioConfiguration;
using namespace Common::Contract;

// Clients match the answers of this command by their text, so the misspellings stay.

auto Answer(std::string text) {
    return std::make_unique<SoundControlResponse>(true, std::move(text));
}

auto Refusal(std::string text) {
    return std::make_unique<SoundControlResponse>(false, std::move(text));
}

// Gives the text of a profile member for an answer. An equalizer picks the overload below, since a
// non-template function wins over an equally good template.
template <class Value>
std::string TextOf(const std::optional<Value>& value) {
    return Format("{}", value);
}

// Sent as JSON; an absent equalizer gives an empty text.
std::string TextOf(const std::optional<Equalizer>& equalizer) {
    return equalizer ? SerializeJson(*equalizer) : std::string();
}

} // namespace

/// One sound-control request, over a copy of the current profile. Requests that may change it take turns.
class RequestProcessor::SoundControl {
public:
    // The members are initialized in the order of their declaration, and each step here relies on
    // the ones before it. A command that cannot be parsed throws before the mutex is touched.
    SoundControl(const RequestProcessor& processor, const Request& request)
        : _processor(processor),
          _request(request),
          _command(SoundControlCommand::FromPropertySet(request.Message)),
          _turn(_waitForTurn()),
          _current(_readCurrentProfile()) {}

    Response Run() {
        const auto* property = _findProperty(_command.Property());
        if (property == nullptr) {
            return std::make_unique<ErrorResponse>("Unknown Property");
        }
        // The precondition comes before the choice of the action, so an unmet one decides the
        // answer for reads and unknown actions too. For example, a GET of the performance mode
        // outside the Game profile is refused.
        auto refusal = (this->*property->Precondition)();
        return refusal ? std::move(refusal) : (this->*property->StepFor(_command.Action()))();
    }

private:
    using Self = SoundControl;
    using Step = Response (Self::*)();

    // One row of the table in _findProperty. A null Set or Toggle means that the property has no
    // such action, and StepFor then falls back to Otherwise, so that member must not be null.
    struct Property {
        std::string_view Name;
        /// Answers a refusal, or null to go on.
        Step Precondition;
        Step Get;
        Step Set = nullptr;
        Step Toggle = nullptr;
        Step Otherwise = &Self::_notHandled;

        // An action that is none of the three leaves the step null and ends in Otherwise, just as
        // a known action without a step does.
        Step StepFor(std::string_view action) const {
            Step step = nullptr;
            if (action == SoundControlCommand::GET) {
                step = Get;
            } else if (action == SoundControlCommand::SET) {
                step = Set;
            } else if (action == SoundControlCommand::TOGGLE) {
                step = Toggle;
            }
            return step != nullptr ? step : Otherwise;
        }
    };

    // Makes the row of an on/off member, which supports all three actions.
    template <auto Member>
    static constexpr Property _switch(std::string_view name, Step precondition) {
        return {name, precondition, &Self::_get<Member>, &Self::_set<Member>, &Self::_toggle<Member>};
    }

    static const Property* _findProperty(std::string_view name);

    // A read gets a lock without a mutex and so never waits. For SET and TOGGLE the lock is held
    // until this object is destroyed, after Run has made its answer. The mutex is not recursive,
    // so no step may take it again.
    std::unique_lock<std::mutex> _waitForTurn() const {
        const auto& action = _command.Action();
        const bool mayChange = action == SoundControlCommand::SET || action == SoundControlCommand::TOGGLE;
        return mayChange ? std::unique_lock(_processor._soundControlChangeMutex) : std::unique_lock<std::mutex>();
    }

    ProfileParameters _readCurrentProfile() const {
        auto profile = _processor._profileManager->GetProfile();
        return std::move(Require(profile, "The current profile"));
    }

    // Stands for no precondition: null lets Run go on.
    Response _always() { return nullptr; }

    Response _inGamingEdition() {
        const bool isMet = _processor._systemInfoHelper->FormattedSku() == "OrvexVolaroSpeakerSystemForGaming";
        return isMet ? nullptr : Refusal("Gaming sku is not avalaible");
    }

    // NOLINTNEXTLINE(readability-make-member-function-const): every step has the type `Step`
    Response _inGameProfile() {
        if (_current.Type == ProfileType::Game) {
            return nullptr;
        }
        return Refusal(Format("Command avalable only in Game proflie, current proflie is {}", _current.Type));
    }

    Response _inCustomProfile() {
        if (_current.IsCustom()) {
            return nullptr;
        }
        return Refusal(Format("Option not available in current profile:{}, only in Custom profiles", _current.Type));
    }

    // These two differ only in their text; a table row picks one through Otherwise.
    Response _notHandled() { return Refusal("Action not handled"); }
    Response _notAllowed() { return Refusal("Action not allowed"); }

    Response _getProfile() { return _processor._getProfile(_request); }
    Response _setProfile() { return _processor._setProfile(_request); }

    // Takes the list function of the profile manager as a template argument, so one step serves
    // both lists.
    template <auto ListOf>
    Response _list() {
        return Answer(SerializeJson((*_processor._profileManager.*ListOf)(), PROFILE_JSON_STYLE));
    }

    template <auto Member>
    Response _get() {
        return Answer(TextOf(_current.*Member));
    }

    /// A member that the request leaves out becomes absent.
    template <auto Member>
    Response _set() {
        // Only this member is taken from the sent profile; the others keep the values read at the
        // start of the turn.
        _current.*Member = Require(_command.Value(), "The profile under \"Value\"").*Member;
        _processor._profileManager->SetProfile(_current);
        return Answer(Format("{} set to {}", _command.Property(), TextOf(_current.*Member)));
    }

    template <auto Member>
    Response _toggle() {
        auto& isOn = _current.*Member;
        // An absent switch stays absent and does not become true. The profile is stored in either
        // case.
        if (isOn.has_value()) {
            isOn = !*isOn;
        }
        _processor._profileManager->SetProfile(_current);
        return Answer(Format("Toogle changed to {}", isOn));
    }

    // The profile is checked here and not as the row's precondition, because the equalizer may be
    // read in every profile but set only in a custom one.
    Response _setEqualizer() {
        auto refusal = _inCustomProfile();
        return refusal ? std::move(refusal) : _set<&ProfileParameters::CustomEqualizerSettings>();
    }

    const RequestProcessor& _processor;
    const Request& _request;
    // Declared before the lock, because _waitForTurn reads the action from it.
    SoundControlCommand _command;
    // Before `_current`, which is read in this turn.
    std::unique_lock<std::mutex> _turn;
    ProfileParameters _current;
};

auto RequestProcessor::SoundControl::_findProperty(std::string_view name) -> const Property* {
    using Names = SoundControlCommand;
    using Profile = ProfileParameters;
    // Rows without a Toggle, such as the first, answer it with "Action not handled". The list of
    // profiles names its own Otherwise, so a SET on it answers "Action not allowed". Reading the
    // game sub-profile answers with the whole profile.
    static constexpr auto PROPERTIES = std::to_array<Property>({
        {Names::PROFILE, &Self::_always, &Self::_getProfile, &Self::_setProfile},
        {.Name = Names::PROFILES_LIST,
         .Precondition = &Self::_always,
         .Get = &Self::_list<&IProfileManager::GetAvailableProfiles>,
         .Otherwise = &Self::_notAllowed},
        {Names::GAME_SUB_PROFILE, &Self::_inGamingEdition, &Self::_getProfile, &Self::_set<&Profile::GamingSubProfile>},
        {Names::GAME_SUB_PROFILES_LIST, &Self::_inGamingEdition,
         &Self::_list<&IProfileManager::GetAvailableGameSubProfiles>},
        _switch<&Profile::IsPerformanceMode>(Names::PERFORMANCE_MODE, &Self::_inGameProfile),
        _switch<&Profile::IsSurroundVirtualizerEnabled>(Names::SURROUND_VIRTUALIZER, &Self::_inCustomProfile),
        _switch<&Profile::IsVolumeLevelerEnabled>(Names::VOLUME_LEVELER, &Self::_inCustomProfile),
        {Names::GRAPHIC_EQUALIZER, &Self::_always, &Self::_get<&Profile::CustomEqualizerSettings>,
         &Self::_setEqualizer},
    });
    // Null for an unknown name. The table is static, so the pointer stays valid after the return.
    const auto* property = std::ranges::find(PROPERTIES, name, &Property::Name);
    return property != PROPERTIES.end() ? property : nullptr;
}

RequestProcessor::Response RequestProcessor::_soundControl(const Request& request) const {
    try {
        // The temporary lives to the end of this statement, so the turn ends once the answer is
        // ready.
        return SoundControl(*this, request).Run();
    } catch (const PropertySetConversionException& failure) {
        // Tracked here and thrown on, so that ProcessRequest makes the error answer.
        Track::Warning(failure, "");
        throw;
    }
}

} // namespace Orvex::SpatialCodecs
