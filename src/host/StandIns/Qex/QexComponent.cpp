#include "host/StandIns/Qex/QexComponent.h"

#include "host/StandIns/Qex/QexClient.h"

namespace Orvex::Host {
namespace {

class QexComponent final : public Platform::IQexComponent {
public:
    explicit QexComponent(const HostContext& context) : _driver(std::make_shared<QexDriver>(context)) {}

    std::shared_ptr<Platform::IOrvexQEX> Create() override { return std::make_shared<QexClient>(_driver); }

private:
    std::shared_ptr<QexDriver> _driver;
};

} // namespace

std::shared_ptr<Platform::IQexComponent> CreateQexComponent(const HostContext& context) {
    return std::make_shared<QexComponent>(context);
}

} // namespace Orvex::Host
