#include "Orvex.Common/Chorix/ChorixGatewayFactory.h"

#include "Orvex.Common/Chorix/ChorixGateway.h"
#include "Orvex.Common/Chorix/ChorixStub.h"
#include "Orvex.Common/Logger/Log.h"
#include "platform/Vantic.h"

namespace Orvex::Common::Chorix {

std::shared_ptr<IChorixGateway> ChorixGatewayFactory::Create(std::shared_ptr<Platform::IOrvexVantic> client) const {
    if (const auto result = client->OpenRPCEndpoint(); result != 0) {
        Log::Debug("Vantic RPC unavailable, result code {}", result);
        return std::make_shared<ChorixStub>();
    }
    Log::Debug("Vantic RPC available");
    client->CloseRPCEndpoint();
    return std::make_shared<ChorixGateway>(std::move(client));
}

} // namespace Orvex::Common::Chorix
