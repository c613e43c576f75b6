/*
 * Stands in for the voice gateway on a device without voice processing, so callers can hold the
 * same interface either way. `IsSupported`, `Version`, `Reset`, `Open`, `Close` and subscribing to
 * the event all return normally, while reading or changing a setting ends in `_refuse`, which
 * throws.
 */
#pragma once

#include "Orvex.Common/Chorix/IChorixGateway.h"
#include "base/Exception.h"

namespace Orvex::Common::Chorix {

/// The gateway where there is no voice component. It has no settings: a caller asks `IsSupported` first.
class ChorixStub final : public IChorixGateway {
public:
    bool IsSupported() const override { return false; }
    // An empty version rather than a refusal, so it can be read without asking `IsSupported`
    // first.
    Platform::PackageVersion Version() const override { return {}; }
    Platform::PackageVersion TuningXmlVersion() const override { _refuse(); }

    VoiceMode Mode() const override { _refuse(); }
    void SetMode(VoiceMode /*mode*/) override {
        _propertyChanged.Raise();
        _refuse();
    }
    bool TypeNoiseSuppressionEnabled() const override { _refuse(); }
    void SetTypeNoiseSuppressionEnabled(bool /*enable*/) override { _refuse(); }
    QexUtilities::NoiseSuppressionLevel NoiseSuppressionLevel() const override { _refuse(); }
    void SetNoiseSuppressionLevel(QexUtilities::NoiseSuppressionLevel /*level*/) override { _refuse(); }
    bool BypassEnabled() const override { _refuse(); }
    void SetBypassEnabled(bool /*enable*/) override { _refuse(); }
    Chorix::MicType MicType() const override { _refuse(); }
    bool IsDirty() const override { _refuse(); }
    bool NoiseCompensationEnabled() const override { _refuse(); }
    void SetNoiseCompensationEnabled(bool /*enable*/) override { _refuse(); }
    void Reset() override {}

    // Succeeds without doing anything, so a caller's paired `Open` and `Close` need no special
    // case.
    void Open() override {}
    void Close() override {}
    Event<>& PropertyChanged() override { return _propertyChanged; }
    std::shared_ptr<Chorix::VanticEvents> VanticEvents() const override { _refuse(); }

private:
    // `[[noreturn]]` is what lets the getters above have a body without a return value.
    [[noreturn]] static void _refuse() { throw NotImplementedException("This device has no voice processing"); }

    Event<> _propertyChanged;
};

} // namespace Orvex::Common::Chorix
