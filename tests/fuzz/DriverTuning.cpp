// The input is the driver's tuning JSON: that of the content processing, a form feed, that of the device processing.

#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/QexUtilities/IQexRpcGateway.h"
#include "Orvex.Common/QexUtilities/JuvParameters.h"
#include "Orvex.Common/QexUtilities/QexParamsConverter.h"
#include "fuzz/Harness.h"
#include "host/Activation/AppServiceSession.h"

namespace Orvex::Fuzz {
namespace {

using namespace Common::QexUtilities;

std::shared_ptr<IQexRpcGateway> StartGateway() {
    OpenService()->Send({{"Command", "Ping"}});
    Settle();
    auto gateway = std::dynamic_pointer_cast<IQexRpcGateway>(DependencyManager::Resolve<IQexGateway>());
    Check(gateway && gateway->Start(), "The driver is there");
    return gateway;
}

} // namespace

void Feed(std::string_view input) {
    static const auto gateway = StartGateway();
    const auto [content, device] = CutAt('\f', input);
    Accepts([&] {
        const auto records = QexParamsConverter(*gateway).ReadQexProcessingParams(content, device);
        records.RunTime.value().ToImage();
        records.InitTime.value_or(FALO::InitTimeParams()).ToImage();
    });
}

} // namespace Orvex::Fuzz
