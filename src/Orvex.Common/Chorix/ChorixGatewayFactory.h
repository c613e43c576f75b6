#pragma once

#include "Orvex.Common/Chorix/IChorixGatewayFactory.h"

namespace Orvex::Common::Chorix {

class ChorixGatewayFactory final : public IChorixGatewayFactory {
public:
    std::shared_ptr<IChorixGateway> Create(std::shared_ptr<Platform::IOrvexVantic> client) const override;
};

} // namespace Orvex::Common::Chorix
