#pragma once

#include "Orvex.Common/Chorix/IChorixGateway.h"

#include <mutex>
#include <string_view>

namespace Orvex::Platform {
class IOrvexVantic;
}

namespace Orvex::Common::Chorix {

/// The voice settings, through the Vantic component's JSON channel. A read that fails answers a default. A write that
/// fails raises, but one that the component declines is only tracked.
class ChorixGateway final : public IChorixGateway {
public:
    explicit ChorixGateway(std::shared_ptr<Platform::IOrvexVantic> client);

    bool IsSupported() const override { return true; }
    Platform::PackageVersion Version() const override;
    Platform::PackageVersion TuningXmlVersion() const override;

    VoiceMode Mode() const override;
    void SetMode(VoiceMode mode) override;
    bool TypeNoiseSuppressionEnabled() const override;
    void SetTypeNoiseSuppressionEnabled(bool enable) override;
    QexUtilities::NoiseSuppressionLevel NoiseSuppressionLevel() const override;
    void SetNoiseSuppressionLevel(QexUtilities::NoiseSuppressionLevel level) override;
    bool BypassEnabled() const override;
    void SetBypassEnabled(bool enable) override;
    Chorix::MicType MicType() const override;
    bool IsDirty() const override;
    bool NoiseCompensationEnabled() const override;
    void SetNoiseCompensationEnabled(bool enable) override;
    void Reset() override;

    void Open() override;
    void Close() override;
    Event<>& PropertyChanged() override { return *_propertyChanged; }
    std::shared_ptr<Chorix::VanticEvents> VanticEvents() const override { return _vanticEvents; }

private:
    template <class T>
    T _getRpcProperty(std::string_view key, T defaultValue) const;
    template <class T>
    void _setRpcProperty(std::string_view key, T value);

    std::string_view _typeNoiseSuppressionKey() const;
    void _connect();
    void _forwardChanges();

    const std::shared_ptr<Platform::IOrvexVantic> _client;
    // The component may hold the relay, and through it the event, for longer than the gateway lives.
    const std::shared_ptr<Event<>> _propertyChanged;
    const std::shared_ptr<Chorix::VanticEvents> _vanticEvents;

    // Held while the connection opens or closes; guards the counter and the forwarding flag.
    std::mutex _semaphore;
    std::uint32_t _counter = 0;
    // Whether the relay's notifications reach `PropertyChanged`; from the first opening on.
    bool _isForwarding = false;
};

} // namespace Orvex::Common::Chorix
