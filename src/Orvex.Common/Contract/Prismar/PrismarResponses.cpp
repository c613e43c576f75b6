/*
 * Reads the answers of the Prismar app service. Each constructor hands `_read` a lambda that fills
 * its fields; `_read` checks the status, runs the lambda only on success and decides which
 * exception the caller sees. An error status therefore leaves the fields at their defaults, while
 * a malformed set makes the constructor throw.
 */
#include "Orvex.Common/Contract/Prismar/PrismarResponses.h"

#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/Contract/PropertySets.h"

namespace Orvex::Common::Contract::Prismar {
namespace {

namespace PictureModeHelper = Common::Prismar::PictureModeHelper;

std::int32_t RequiredInteger(const Platform::ValueSet& propertySet, std::string_view key) {
    // The stored type must be exactly a 32-bit integer; a number held as text or in another width
    // is refused, not converted.
    if (const auto* integer = std::get_if<std::int32_t>(&propertySet.At(key))) {
        return *integer;
    }
    throw InvalidCastException(Format("The value of \"{}\" is not an integer", key));
}

} // namespace

void PrismarResponse::_read(const Platform::ValueSet& propertySet, FunctionRef<void()> readFields) {
    try {
        const auto& status = RequiredText(propertySet, Definitions::RESPONSE_STATUS);
        if (status == Definitions::RESPONSE_STATUS_OK) {
            readFields();
        } else {
            // The status itself is the error text, as no other key is consulted: "Busy" gives
            // "Prismar app service returned error: Busy".
            _error = "Prismar app service returned error: " + status;
        }
    } catch (const IndexOutOfRangeException&) {
        // The set was read well enough; its numbers contradict each other.
        throw;
    } catch (const Exception&) {
        throw PropertySetConversionException(propertySet, std::current_exception());
    }
}

SystemVersionResponse::SystemVersionResponse(const Platform::ValueSet& propertySet) {
    _read(propertySet, [&] { _versionNumber = RequiredInteger(propertySet, Definitions::PX_VERSION); });
}

GetSetPictureModeResponse::GetSetPictureModeResponse(const Platform::ValueSet& propertySet) {
    _read(propertySet, [&] {
        _pictureMode = PictureModeHelper::GetFromString(RequiredText(propertySet, Definitions::PX_DATA));
        _arrayPosition = RequiredInteger(propertySet, Definitions::PX_RESULT);
    });
}

PlayerActiveResponse::PlayerActiveResponse(const Platform::ValueSet& propertySet) {
    _read(propertySet, [&] {
        // Only 1 means active; 0, 2 or -1 all read as inactive.
        _isActive = RequiredInteger(propertySet, Definitions::PX_RESULT) == 1;
        _lastPing = RequiredInteger(propertySet, Definitions::PX_DATA);
    });
}

// The set is copied before `_read` runs because `_readModes` works on the member, not on the
// parameter.
GetPictureModeListResponse::GetPictureModeListResponse(const Platform::ValueSet& propertySet) : _payload(propertySet) {
    _read(propertySet, [&] {
        const auto& modes = _modes.emplace(_readModes());
        // Counted from 1, however the entries are numbered.
        const auto current = RequiredInteger(propertySet, CURRENT);
        // With three modes, 1 to 3 pass and 0 or 4 raises. An empty list raises for any number, so
        // a successful response has at least one mode. `std::cmp_greater` compares the signed and
        // unsigned values without conversion.
        if (current < 1 || std::cmp_greater(current, modes.size())) {
            throw IndexOutOfRangeException(Format("There is no picture mode {} among {}", current, modes.size()));
        }
        _current = modes[current - 1];
    });
}

std::vector<std::string> GetPictureModeListResponse::_readModes() const {
    const auto count = RequiredInteger(_payload, COUNT);
    if (count < 0) {
        throw IndexOutOfRangeException(Format("A list cannot have {} picture modes", count));
    }
    const auto keyOf = [](std::int32_t number) { return Format("{}{}", ENTRY_PREFIX, number); };
    // The presence of "Entry_0" decides the numbering: a count of 3 reads entries 0 to 2 with it,
    // and 1 to 3 without it.
    const std::int32_t first = _payload.Contains(keyOf(0)) ? 0 : 1;

    // The count is only the peer's word, so the list grows by the entries that are really there.
    std::vector<std::string> modes;
    for (std::int32_t index = 0; index < count; ++index) {
        const auto* text = std::get_if<std::string>(&_payload.At(keyOf(first + index)));
        // A value that is not text becomes an empty string and keeps its place, so that `Current`
        // still points at the right entry. Texts go through the enum and back, which gives them
        // the helper's own spelling.
        modes.emplace_back(text ? PictureModeHelper::GetString(PictureModeHelper::GetFromString(*text)) : "");
    }
    return modes;
}

} // namespace Orvex::Common::Contract::Prismar
