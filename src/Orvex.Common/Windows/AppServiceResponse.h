/*
 * Wraps a platform app service response, which it takes over by move and owns; Message gives a
 * reference into it, valid only while this object lives.
 */
#pragma once

#include "Orvex.Common/Windows/IAppServiceResponse.h"

#include <utility>

namespace Orvex::Common::Windows {

class AppServiceResponse final : public IAppServiceResponse {
public:
    explicit AppServiceResponse(Platform::AppServiceResponse response) : _response(std::move(response)) {}

    Platform::AppServiceResponseStatus Status() const override { return _response.Status; }
    const std::optional<Platform::ValueSet>& Message() const override { return _response.Message; }

private:
    Platform::AppServiceResponse _response;
};

} // namespace Orvex::Common::Windows
