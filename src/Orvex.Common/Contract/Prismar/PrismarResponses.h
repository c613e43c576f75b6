/*
 * Declares the Prismar answers, which are filled completely by their constructors and only read
 * afterwards. The base class keeps the error and the derived classes keep the fields. After an
 * error status the fields have their default values, so callers should ask `Succeeded` before they
 * use them.
 */
#pragma once

#include "Orvex.Common/Contract/IAppServiceResponseWrapper.h"
#include "Orvex.Common/Prismar/PictureMode.h"
#include "base/FunctionRef.h"

#include <cstdint>
#include <vector>

// The HDR-video companion's answers. A missing key, a value of the wrong type or a mode that is not known raises
// `PropertySetConversionException`.
namespace Orvex::Common::Contract::Prismar {

class PrismarResponse : public IAppServiceResponseWrapper {
public:
    // Success is simply the absence of an error text, so there is no separate flag to keep in
    // step.
    bool Succeeded() const final { return !_error; }
    const std::optional<std::string>& Error() const final { return _error; }
    // Empty even after a success, unless a derived class overrides it, as
    // `GetPictureModeListResponse` does.
    Platform::ValueSet Payload() const override { return {}; }

protected:
    // Protected and not virtual: a response cannot be deleted through this type.
    ~PrismarResponse() = default;

    /// Reads the status, and the fields when it is "OK".
    void _read(const Platform::ValueSet& propertySet, FunctionRef<void()> readFields);

private:
    std::optional<std::string> _error;
};

class SystemVersionResponse final : public PrismarResponse {
public:
    explicit SystemVersionResponse(const Platform::ValueSet& propertySet);

    std::int32_t VersionNumber() const { return _versionNumber; }

private:
    std::int32_t _versionNumber = -1;
};

class GetSetPictureModeResponse final : public PrismarResponse {
public:
    explicit GetSetPictureModeResponse(const Platform::ValueSet& propertySet);

    std::optional<Common::Prismar::PictureMode> PictureMode() const { return _pictureMode; }
    std::int32_t ArrayPosition() const { return _arrayPosition; }

private:
    std::optional<Common::Prismar::PictureMode> _pictureMode;
    // The default cannot be told from a position 0 that was really sent, except through
    // `Succeeded`.
    std::int32_t _arrayPosition = 0;
};

class PlayerActiveResponse final : public PrismarResponse {
public:
    explicit PlayerActiveResponse(const Platform::ValueSet& propertySet);

    bool IsActive() const { return _isActive; }
    std::int32_t LastPing() const { return _lastPing; }

private:
    bool _isActive = false;
    std::int32_t _lastPing = -1;
};

class GetPictureModeListResponse final : public PrismarResponse {
public:
    static constexpr std::string_view ENTRY_PREFIX = "Entry_";
    static constexpr std::string_view COUNT = "Result";
    static constexpr std::string_view CURRENT = "Current";

    explicit GetPictureModeListResponse(const Platform::ValueSet& propertySet);

    // A copy of the set as it was received, also after an error. Its entries keep the peer's
    // spelling, unlike those in `Modes`.
    Platform::ValueSet Payload() const override { return _payload; }
    const std::optional<std::vector<std::string>>& Modes() const { return _modes; }
    const std::optional<std::string>& Current() const { return _current; }

private:
    std::vector<std::string> _readModes() const;

    // Must be filled before `_readModes` is called, which reads the entries from here.
    Platform::ValueSet _payload;
    std::optional<std::vector<std::string>> _modes;
    std::optional<std::string> _current;
};

} // namespace Orvex::Common::Contract::Prismar
