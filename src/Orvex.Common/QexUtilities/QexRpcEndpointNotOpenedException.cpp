#include "Orvex.Common/QexUtilities/QexRpcEndpointNotOpenedException.h"

#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "Orvex.Common/QexUtilities/IQexExceptionHelper.h"

namespace Orvex::Common::QexUtilities {

QexRpcEndpointNotOpenedException::QexRpcEndpointNotOpenedException(const std::string& message,
                                                                   std::int64_t returnedValue)
    : ExceptionKind(message) {
    if (const auto helper = DependencyManager::TryResolve<IQexExceptionHelper>()) {
        _parameters = helper->QexExceptionParameters();
    }
    _parameters.emplace_back("Returned Value", std::to_string(returnedValue));
}

} // namespace Orvex::Common::QexUtilities
