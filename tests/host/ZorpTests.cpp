#include "base/Json.h"
#include "host/StandIns/Zorp.h"
#include "support/MachineFixture.h"

#include <nlohmann/json.hpp>

namespace Orvex::Host {
namespace {

using Platform::ZorpComponent::OrvexCodec;

const std::string AWKWARD_ID = "../{0.0.0}/speakers";

class ZorpTest : public Testing::MachineFixture {
protected:
    void SetUp() override {
        InstallPlatform(R"({"endpoints": [{"id": "../{0.0.0}/speakers"}, {"id": "plain", "zorp": false}]})");
    }

    std::string Status(std::string_view endpointId) const {
        JsonValue status;
        const JsonWriter writer(status);
        writer.BeginObject();
        WritePropertyStoreStatus(writer, Context().Home, endpointId);
        return JsonText(status);
    }
};

TEST_F(ZorpTest, AStoreOutlivesItsComponentAndKeepsWhatIsNotRewritten) {
    EXPECT_EQ(Status(AWKWARD_ID), "{}");

    const auto first = CreateZorpComponent(Context())->OpenProxy(AWKWARD_ID);
    first->SetParamsObjects(OrvexCodec::FALO, false,
                            std::array{first->CreateInitObject({1, 1, 1}), first->CreateRuntimeObject({7})});
    const auto second = CreateZorpComponent(Context())->OpenProxy(AWKWARD_ID);
    second->SetParamsObjects(OrvexCodec::FALO, false, std::array{second->CreateRuntimeObject({1, 9, 0})});
    first->SetParamsObjects(OrvexCodec::GRESK, true, std::array{first->CreateInitObject({})});
    second->SetVolaroProfile({1, 5, 0, 0, 0});

    EXPECT_EQ(Status(AWKWARD_ID), R"({"propertyStore":{"FALO":{"init":"AQEB","runtime":"AQkA","xbox":false},)"
                                  R"("GRESK":{"init":"","xbox":true}},"volaroProfile":"AQUAAAA="})");
    EXPECT_EQ(Status("plain"), "{}");
}

TEST_F(ZorpTest, RefusesAnEndpointThatIsUnknownOrHasNoStore) {
    EXPECT_THROW(Platform::Current().Zorp->OpenProxy("gone"), ComException);

    const auto proxy = Platform::Current().Zorp->OpenProxy("plain");
    EXPECT_FALSE(proxy->IsSupported());
    EXPECT_THROW(proxy->SetVolaroProfile({0}), ComException);
}

} // namespace
} // namespace Orvex::Host
