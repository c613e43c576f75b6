/*
 * Makes instances of the module's runtime classes by name. The classes are fixed at compile time
 * as template arguments, and each brings the RUNTIME_CLASS_NAME that a request is compared with.
 */
#include "Orvex.SpatialCodecs/ActivationFactory.h"

#include "Orvex.SpatialCodecs/Configuration/RequestValidationUtilities.h"
#include "Orvex.SpatialCodecs/SpatialCodecsAppService.h"
#include "Orvex.SpatialCodecs/Tasks/SendReportsBackgroundTask.h"
#include "Orvex.SpatialCodecs/Tasks/UpdateBackgroundTask.h"
#include "Orvex.SpatialCodecs/Tasks/UpdateParametersBackgroundTask.h"

namespace Orvex::SpatialCodecs {
namespace {

template <class... Classes>
class ActivationFactory final : public Platform::IActivationFactory {
public:
    std::shared_ptr<Interface> ActivateInstance(std::string_view runtimeClassName) const override {
        // Stays null when no class has the requested name. The fold below tries the classes in
        // their listed order and does not stop at a match, so the names must differ: with a
        // duplicate, the later class would win.
        std::shared_ptr<Interface> instance;
        (_activateIfNamed<Classes>(runtimeClassName, instance), ...);
        return instance;
    }

private:
    template <class Class>
    static void _activateIfNamed(std::string_view runtimeClassName, std::shared_ptr<Interface>& instance) {
        if (runtimeClassName == Class::RUNTIME_CLASS_NAME) {
            instance = std::make_shared<Class>();
        }
    }
};

} // namespace

const Platform::IActivationFactory& GetActivationFactory() {
    // One object serves all callers, so the returned reference stays valid after the call. A class
    // added to this list needs a RUNTIME_CLASS_NAME and a default constructor.
    static const ActivationFactory<SpatialCodecsAppService, UpdateParametersBackgroundTask, SendReportsBackgroundTask,
                                   UpdateBackgroundTask, Configuration::RequestValidationUtilities>
        factory;
    return factory;
}

} // namespace Orvex::SpatialCodecs
