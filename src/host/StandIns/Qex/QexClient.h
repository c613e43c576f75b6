/*
 * Implements the driver's client interface on top of the described machine and a settings file.
 * Each call first goes through the client's connection; reads then combine the stored settings
 * with the description, and writes run as an edit of the settings file. A write that changes
 * something raises an event on the shared driver object, to which each client subscribes, so a
 * change made by one client reaches the listeners of all. Changes of the machine reach the same
 * listeners through a second subscription. Closing the connection or destroying the client ends
 * the announcements to its callbacks.
 */
#pragma once

#include "host/HostContext.h"
#include "host/StandIns/ComponentConnection.h"
#include "host/StandIns/Qex/QexChannel.h"
#include "host/StandIns/Qex/QexListeners.h"
#include "host/StandIns/StateFile.h"

#include <cmath>

namespace Orvex::Host {

/// What the clients of one process share.
struct QexDriver {
    explicit QexDriver(const HostContext& context)
        : Machine(context.Machine), State(context.Home, QexSettings::FILE_NAME) {}

    std::shared_ptr<Host::Machine> Machine;
    // Shared by the clients, so that they read and edit the same settings.
    StateFile<QexSettings> State;
    /// The settings before and after.
    Event<QexDescription, QexSettings, QexSettings> Changed;
};

/// One client of the described driver.
class QexClient : public Platform::IOrvexQEX {
public:
    // Both handlers capture the listeners and not the client, so an announcement under way does
    // not depend on the client's life. The two events pass different arguments, and Announce is
    // chosen by them.
    explicit QexClient(std::shared_ptr<QexDriver> driver)
        : _driver(std::move(driver)),
          _connection(_driver->Machine),
          _settingsToken(_driver->Changed.Subscribe(
              [listeners = _listeners](const auto&... change) { listeners->Announce(change...); })),
          _machineToken(_driver->Machine->Changed.Subscribe(
              [listeners = _listeners](const auto&... change) { listeners->Announce(change...); })) {}

    // The driver object can outlive this client, so both subscriptions must be ended here.
    ~QexClient() override {
        _driver->Changed.Unsubscribe(_settingsToken);
        _driver->Machine->Changed.Unsubscribe(_machineToken);
    }

    std::int64_t OpenRPCEndpoint() override { return _connection.Open(); }
    // The callbacks go with the connection: a client that opens again has to register them again.
    void CloseRPCEndpoint() override {
        _connection.Close();
        _listeners->Clear();
    }
    // A malformed id returns false instead of raising. The driver is contacted first, so a failure
    // to reach it takes precedence over a bad id.
    bool Initialize(std::string_view clientId) override {
        _connection.Reach();
        return Guid::TryParse(clientId).has_value();
    }

    Platform::ComponentVersion GetVersionNumber() override { return _connection.Version(); }
    // Reach is used for what a failing driver still hands out, such as its identity; Use is for
    // calls that need a working driver.
    std::string SKU() override { return _connection.Reach()->Qex->Sku; }
    std::string TuningVersion() override { return _connection.Use()->Qex->TuningVersion; }
    std::string TuningDate() override { return _connection.Use()->Qex->TuningDate; }
    std::string OperatorInfo() override { return _connection.Use()->Qex->OperatorInfo; }
    // A driver without tuning answers with an empty string.
    std::string ContentProcessingParams() override { return _connection.Use()->Qex->Tuning.value_or(""); }

    // EnabledOn, like ProfileOn and SubProfileOn, works its answer out from the settings and the
    // driver's description. The setter writes the plain field, so the value compared before
    // writing is the stored one, not the one reported here.
    bool OrvexEnable() override { return _get(&QexSettings::EnabledOn); }
    void SetOrvexEnable(bool enable) override { _set(&QexSettings::Enabled, enable); }
    std::int32_t ActiveProfile() override { return _get(&QexSettings::ProfileOn); }
    void SetActiveProfile(std::int32_t profile) override { _set(&QexSettings::Profile, profile); }
    std::int32_t ActiveSubProfile() override { return _get(&QexSettings::SubProfileOn); }
    void SetActiveSubProfile(std::int32_t subProfile) override { _set(&QexSettings::SubProfile, subProfile); }
    bool SubProfileDirty() override { return _get(&QexSettings::IsSoundChanged); }
    // The change, if there was one, goes to the listeners of all clients. The reset notice then
    // goes to this client's listeners alone, and does so even if the sound already had its
    // defaults.
    void ResetSubProfile() override {
        _change([](const MachineDescription& /*machine*/, QexSettings& settings) { settings.ResetSound(); });
        _listeners->AnnounceReset();
    }
    bool IsShowAutoSwitch() override {
        // Called for its check alone, so that a driver that is not working fails here as it does
        // elsewhere, although the answer is constant.
        _connection.Use();
        return true;
    }
    bool AutoSwitchEnable() override { return _get(&QexSettings::AutoSwitch); }
    void SetAutoSwitchEnable(bool enable) override { _set(&QexSettings::AutoSwitch, enable); }

    std::int32_t IEQ() override { return _get(&QexSettings::Ieq); }
    void SetIEQ(std::int32_t preset) override { _set(&QexSettings::Ieq, preset); }
    // Preset 0 stands for the reset state, and it takes the ordinary path with its comparison and
    // announcement.
    void ResetIEQ() override { SetIEQ(0); }
    std::vector<std::int32_t> GEQLevels() override { return _get(&QexSettings::Geq); }
    // The levels are compared and replaced as a whole, so one differing band stores and announces
    // the full list.
    void SetGEQLevels(const std::vector<std::int32_t>& levels) override { _set(&QexSettings::Geq, levels); }
    std::int32_t GetGEQMaximumRange() override {
        _connection.Use();
        return GEQ_RANGE;
    }

    std::int32_t SurroundVirtualizerEnable() override { return _get(&QexSettings::SurroundVirtualizer); }
    void SetSurroundVirtualizerEnable(std::int32_t enable) override { _set(&QexSettings::SurroundVirtualizer, enable); }
    std::int32_t DialogEnhancerEnable() override { return _get(&QexSettings::DialogEnhancer); }
    void SetDialogEnhancerEnable(std::int32_t enable) override { _set(&QexSettings::DialogEnhancer, enable); }
    std::int32_t VolumeLevelerEnable() override { return _get(&QexSettings::VolumeLeveler); }
    void SetVolumeLevelerEnable(std::int32_t enable) override { _set(&QexSettings::VolumeLeveler, enable); }

    float SurroundVirtualizerValue() override { return _get(&QexSettings::SurroundVirtualizerValue); }
    void SetSurroundVirtualizerValue(float value) override {
        _set(&QexSettings::SurroundVirtualizerValue, _finite(value));
    }
    float DialogEnhancerValue() override { return _get(&QexSettings::DialogEnhancerValue); }
    void SetDialogEnhancerValue(float value) override { _set(&QexSettings::DialogEnhancerValue, _finite(value)); }
    float VolumeLevelerValue() override { return _get(&QexSettings::VolumeLevelerValue); }
    void SetVolumeLevelerValue(float value) override { _set(&QexSettings::VolumeLevelerValue, _finite(value)); }

    bool RadarEnable() override { return _get(&QexSettings::Radar); }
    void SetRadarEnable(bool enable) override { _set(&QexSettings::Radar, enable); }
    std::pair<float, float> GetRadarPosition() override {
        const auto [x, y] = _get(&QexSettings::RadarPosition);
        return {x, y};
    }
    void SetRadarPosition(float x, float y) override {
        // Both coordinates are checked before anything is written, so a position with one bad
        // coordinate leaves the stored one as it was.
        _set(&QexSettings::RadarPosition, std::array{_finite(x), _finite(y)});
    }
    float RadarSize() override { return _get(&QexSettings::RadarSize); }
    void SetRadarSize(float size) override { _set(&QexSettings::RadarSize, _finite(size)); }
    float RadarTransparency() override { return _get(&QexSettings::RadarTransparency); }
    void SetRadarTransparency(float transparency) override {
        _set(&QexSettings::RadarTransparency, _finite(transparency));
    }
    std::int32_t RadarSkin() override { return _get(&QexSettings::RadarSkin); }
    void SetRadarSkin(std::int32_t skin) override { _set(&QexSettings::RadarSkin, skin); }
    std::string DefaultUITheme() override {
        _connection.Use();
        return "blue";
    }

    // The table of postures is part of who the driver is, so a failing driver still hands it out.
    std::int32_t DeviceMode() override { return _connection.Use()->Qex->DeviceMode; }
    std::int32_t DeviceModeCount() override { return _countOf(_connection.Reach()->Qex->DeviceModes); }
    std::string GetDeviceModeName(std::int32_t index) override {
        return _itemAt(_connection.Reach()->Qex->DeviceModes, index).Name;
    }
    std::string GetDeviceModeIcon(std::int32_t index) override {
        return _itemAt(_connection.Reach()->Qex->DeviceModes, index).Icon;
    }

    // Counts the plugged endpoints, the same list that GetEndpointData indexes. An index can
    // therefore mean another endpoint after one is plugged in or removed.
    std::int32_t EndpointCount() override { return _countOf(QexChannel::Endpoints(*_connection.Use())); }
    Platform::QexEndpointData GetEndpointData(std::int32_t index) override {
        // Kept in a variable because the endpoint pointer leads into this description, and because
        // the comparison with the default endpoint needs both pointers to come from the same one.
        const auto machine = _connection.Use();
        const auto* endpoint = _itemAt(QexChannel::Endpoints(*machine), index);
        return {.Name = endpoint->Name,
                .FormFactor = endpoint->FormFactor,
                .IsDefault = endpoint == machine->DefaultEndpoint()};
    }
    bool IsQexEndpoint(std::string_view endpointGuid) override {
        const auto machine = _connection.Use();
        const auto* endpoint = QexChannel::FindEndpoint(*machine, endpointGuid);
        // An unknown GUID answers false instead of raising, and an unplugged endpoint is still
        // recognised.
        return endpoint && endpoint->Qex;
    }

    std::int32_t PeripheralCount() override { return _countOf(_connection.Use()->Qex->Peripherals); }
    Platform::QexPeripheralData GetPeripheralData(std::int32_t index) override {
        const auto peripheral = _itemAt(_connection.Use()->Qex->Peripherals, index);
        return {peripheral.Brand, peripheral.Model};
    }
    // The endpoint is ignored here and in SelectPeripheral: there is one selection for the whole
    // driver.
    std::int32_t GetSelectedPeripheral(std::int32_t /*endpoint*/) override { return _get(&QexSettings::Peripheral); }
    void SelectPeripheral(std::int32_t /*endpoint*/, std::int32_t index) override {
        // Called for its range check alone; an index outside the list raises before the selection
        // is stored.
        _itemAt(_connection.Use()->Qex->Peripherals, index);
        _set(&QexSettings::Peripheral, index);
    }

    std::string GetProperty(std::string_view key) override {
        // Both temporaries live until the end of the full expression, so the references passed to
        // Get stay valid during the call.
        return QexChannel::Get(*_connection.Use(), *_driver->State.Read(), key);
    }
    // A key that the channel refuses raises from inside the edit and leaves _change before
    // anything is announced.
    void SetProperty(std::string_view key, std::string_view value) override {
        _change([&](const MachineDescription& machine, QexSettings& settings) {
            QexChannel::Set(machine, settings, key, value);
        });
    }
    std::string GetPropertyEx(std::string_view key, std::string_view parameter) override {
        return QexChannel::GetOfEndpoint(*_connection.Use(), *_driver->State.Read(), key, parameter);
    }
    void SetPropertyEx(std::string_view key, std::string_view parameter, std::string_view value) override {
        _change([&](const MachineDescription& machine, QexSettings& settings) {
            QexChannel::SetOfEndpoint(machine, settings, key, parameter, value);
        });
    }

    // Like closing, unregistering never fails: a client must be able to leave a driver that has stopped.
    void RegisterCallback(std::shared_ptr<Platform::IQEXEvent> callback) override { _register(callback); }
    // The type is spelled out because a null pointer gives the template nothing to deduce it from.
    void UnregisterCallback() override { _listeners->Register<Platform::IQEXEvent>(nullptr); }
    void RegisterCallback_Manager2(std::shared_ptr<Platform::IQEXEvent_Manager2> callback) override {
        _register(callback);
    }
    void UnregisterCallback_Manager2() override { _listeners->Register<Platform::IQEXEvent_Manager2>(nullptr); }
    void RegisterCallback_Game(std::shared_ptr<Platform::IQEXEvent_Game> callback) override { _register(callback); }
    void UnregisterCallback_Game() override { _listeners->Register<Platform::IQEXEvent_Game>(nullptr); }
    void RegisterCallback_Spatial(std::shared_ptr<Platform::IQEXEvent_Spatial> callback) override {
        _register(callback);
    }
    void UnregisterCallback_Spatial() override { _listeners->Register<Platform::IQEXEvent_Spatial>(nullptr); }

private:
    static constexpr auto INVALID_ARGUMENT = static_cast<std::int32_t>(0x80070057);
    static constexpr std::int32_t GEQ_RANGE = 192;

    // Returns a copy, so the item stays usable after the description it came from is released.
    // Several callers pass a list that lives just for the one expression.
    template <class T>
    static T _itemAt(const std::vector<T>& items, std::int32_t index) {
        // The signed size keeps the comparison correct for negative indexes. A list of three
        // accepts 0 to 2; both -1 and 3 raise.
        if (index < 0 || index >= std::ssize(items)) {
            throw ComException(INVALID_ARGUMENT, Format("The index {} is outside the driver's list.", index));
        }
        return items[index];
    }

    static std::int32_t _countOf(const auto& items) { return static_cast<std::int32_t>(items.size()); }

    /// JSON has no form for the others, so they could not be remembered.
    static float _finite(float value) {
        return std::isfinite(value) ? value : throw ComException(INVALID_ARGUMENT, "The value is not a finite number.");
    }

    // Takes a pointer to a field, or another callable that needs the settings alone. The return
    // type is decayed so that the caller gets a copy instead of a reference into what Read
    // returned for this one expression.
    template <std::invocable<const QexSettings&> Setting>
    std::decay_t<std::invoke_result_t<Setting, const QexSettings&>> _get(Setting setting) const {
        _connection.Use();
        return std::invoke(setting, *_driver->State.Read());
    }

    // Chosen for member functions that also need the driver's description, such as EnabledOn.
    // These do not satisfy the constraint of the overload above, so the two never compete.
    template <class T>
    T _get(T (QexSettings::*setting)(const QexDescription&) const) const {
        const auto machine = _connection.Use();
        return std::invoke(setting, *_driver->State.Read(), *machine->Qex);
    }

    /// A value that is there already takes not even the lock.
    template <class T>
    void _set(T QexSettings::* setting, const std::type_identity_t<T>& value) {
        // The read goes through Use, so setting an unchanged value still fails on a driver that is
        // not working. Another client may write between this check and the edit; Update's own
        // result then decides whether a change is announced.
        if (_get(setting) != value) {
            _change([&](const MachineDescription& /*machine*/, QexSettings& settings) { settings.*setting = value; });
        }
    }

    // The path of each write. The edit gets the current settings inside Update and alters them in
    // place; what it throws passes to the caller, and nothing is announced.
    void _change(FunctionRef<void(const MachineDescription&, QexSettings&)> edit) {
        // One description serves both the edit and the announcement, even if the machine changes
        // in between.
        const auto machine = _connection.Use();
        QexSettings before;
        QexSettings after;
        const bool isChanged = _driver->State.Update([&](QexSettings& settings) {
            // Copied within the update, so that the pair frames this edit and no write by another
            // client.
            before = settings;
            edit(*machine, settings);
            after = settings;
        });
        if (isChanged) {
            // Raised after Update has returned, so a listener that reads or writes settings in
            // response does not do so from within the edit. This client's own listeners are told
            // as well.
            _driver->Changed.Raise(*machine->Qex, before, after);
        }
    }

    template <class Callback>
    void _register(const std::shared_ptr<Callback>& callback) {
        // Registering needs a reachable driver, though not one that works fully.
        _connection.Reach();
        _listeners->Register(callback);
    }

    // Declared first because the connection and both subscriptions are initialised from it.
    const std::shared_ptr<QexDriver> _driver;
    ComponentConnection<&MachineDescription::Qex> _connection;
    // Must stay above the tokens: members are initialised in declaration order, and the handlers
    // copy this pointer while the tokens are being created.
    const std::shared_ptr<QexListeners> _listeners = std::make_shared<QexListeners>();
    const EventToken _settingsToken;
    const EventToken _machineToken;
};

} // namespace Orvex::Host
