#pragma once

#include "Orvex.Common/Chorix/IChorixGateway.h"
#include "Orvex.Common/Chorix/VanticEvents.h"
#include "Orvex.Common/Constants/Definitions.h"

#include <atomic>

namespace Orvex::Common::Chorix {

/// Voice settings that live in memory, for showing them on a device without the component.
class ChorixMock final : public IChorixGateway {
public:
    bool IsSupported() const override { return true; }
    Platform::PackageVersion Version() const override { return Definitions::VANTIC_RPC_4_0_CUT_OFF_VERSION; }
    Platform::PackageVersion TuningXmlVersion() const override { return Version(); }

    VoiceMode Mode() const override { return _mode; }
    void SetMode(VoiceMode mode) override {
        _mode = mode;
        _propertyChanged.Raise();
    }
    bool TypeNoiseSuppressionEnabled() const override { return _typeNoiseSuppressionEnabled; }
    void SetTypeNoiseSuppressionEnabled(bool enable) override { _typeNoiseSuppressionEnabled = enable; }
    QexUtilities::NoiseSuppressionLevel NoiseSuppressionLevel() const override { return _noiseSuppressionLevel; }
    void SetNoiseSuppressionLevel(QexUtilities::NoiseSuppressionLevel level) override {
        _noiseSuppressionLevel = level;
    }
    bool BypassEnabled() const override { return _bypassEnabled; }
    void SetBypassEnabled(bool enable) override { _bypassEnabled = enable; }
    Chorix::MicType MicType() const override { return MicType::DigitalMic; }
    bool IsDirty() const override { return true; }
    bool NoiseCompensationEnabled() const override { return _noiseCompensationEnabled; }
    void SetNoiseCompensationEnabled(bool enable) override { _noiseCompensationEnabled = enable; }
    void Reset() override {}

    void Open() override {}
    void Close() override {}
    Event<>& PropertyChanged() override { return _propertyChanged; }
    std::shared_ptr<Chorix::VanticEvents> VanticEvents() const override {
        return std::make_shared<Chorix::VanticEvents>();
    }

private:
    std::atomic<VoiceMode> _mode{};
    std::atomic<bool> _typeNoiseSuppressionEnabled{};
    std::atomic<QexUtilities::NoiseSuppressionLevel> _noiseSuppressionLevel{};
    std::atomic<bool> _bypassEnabled{};
    std::atomic<bool> _noiseCompensationEnabled{};
    Event<> _propertyChanged;
};

} // namespace Orvex::Common::Chorix
