/*
 * Builds the requests to the Prismar app service. Commands without data share one template that
 * differs only in the name, and setting the picture mode adds the mode as text.
 */
#pragma once

#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/Contract/IAppServiceCommandWrapper.h"
#include "Orvex.Common/Contract/PropertySets.h"
#include "Orvex.Common/Prismar/PictureMode.h"

namespace Orvex::Common::Contract::Prismar {

/// A command that is nothing but its name.
template <const std::string_view& Name>
class PlainCommand final : public IAppServiceCommandWrapper {
public:
    Platform::ValueSet Payload() const override { return CommandPayload(Name); }
};

using SystemVersionCommand = PlainCommand<Definitions::PX_COMMAND_SYSTEM_VERSION>;
using GetPictureModeCommand = PlainCommand<Definitions::PX_COMMAND_GET_PICTURE_MODE>;
using PlayerActiveCommand = PlainCommand<Definitions::PX_COMMAND_PLAYER_ACTIVE>;
using GetPictureModeListCommand = PlainCommand<Definitions::PX_COMMAND_GET_PICTURE_MODE_LIST>;

class SetPictureModeCommand final : public IAppServiceCommandWrapper {
public:
    explicit SetPictureModeCommand(Common::Prismar::PictureMode mode = {}) : PictureMode(mode) {}

    Platform::ValueSet Payload() const override {
        auto payload = CommandPayload(Definitions::PX_COMMAND_SET_PICTURE_MODE);
        // `GetSetPictureModeResponse` reads a mode from the same key with `GetFromString`, so the
        // texts of the two helpers have to match.
        payload.Set(Definitions::PX_DATA, std::string(Common::Prismar::PictureModeHelper::GetString(PictureMode)));
        return payload;
    }

    // Read when `Payload` is called, so a change shows in later sets and not in those already
    // made. The member hides the type of the same name, which is why the type is written with its
    // namespace.
    Common::Prismar::PictureMode PictureMode;
};

} // namespace Orvex::Common::Contract::Prismar
