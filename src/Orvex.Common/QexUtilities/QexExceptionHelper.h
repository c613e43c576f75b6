#pragma once

#include "Orvex.Common/QexUtilities/IQexExceptionHelper.h"

#include <memory>

namespace Orvex::Common {
class ISystemInfoHelper;
}

namespace Orvex::Common::QexUtilities {

class QexExceptionHelper final : public IQexExceptionHelper {
public:
    explicit QexExceptionHelper(std::shared_ptr<ISystemInfoHelper> systemInfoHelper);

    TrackParameters QexExceptionParameters() const override;
    void LogComException(const std::exception& failure, CallSite site = {}) const override;
    std::int32_t GetHResult(const std::exception& failure) const override;

private:
    std::shared_ptr<ISystemInfoHelper> _systemInfoHelper;
};

} // namespace Orvex::Common::QexUtilities
