#include "Orvex.Common/AudioConfiguration/IAudioEndpointManager.h"
#include "Orvex.Common/AudioConfiguration/PropertyStore/IPropertyStoreManager.h"
#include "Orvex.Common/AudioConfiguration/PropertyStore/IPropertyStoreProxyProvider.h"
#include "ProfileFixture.h"
#include "base/Text.h"

#include <thread>

namespace Orvex::Common::AudioConfiguration {
namespace {

namespace Zorp = Platform::ZorpComponent;

/// Stands in front of the real component, and notes each write as "endpoint:kind(objects)".
class RecordingZorp final : public Platform::IZorpComponent {
public:
    explicit RecordingZorp(std::shared_ptr<IZorpComponent> component) : _component(std::move(component)) {}

    /// Called with each write before it is made.
    std::function<void(std::string_view call)> OnWrite = [](std::string_view) {};
    std::string Calls;
    Bytes LastProfile;

    std::shared_ptr<IPropertyStoreProxy> OpenProxy(const std::string& id) override {
        return std::make_shared<Proxy>(*this, id);
    }

private:
    class Proxy final : public IPropertyStoreProxy {
    public:
        Proxy(RecordingZorp& owner, const std::string& id)
            : _owner(owner), _id(id), _proxy(owner._component->OpenProxy(id)) {}

        bool IsSupported() override { return _proxy->IsSupported(); }
        std::unique_ptr<Zorp::IParamsObject> CreateInitObject(Bytes image) override {
            return _proxy->CreateInitObject(image);
        }
        std::unique_ptr<Zorp::IParamsObject> CreateRuntimeObject(Bytes image) override {
            return _proxy->CreateRuntimeObject(image);
        }

        void SetParamsObjects(Zorp::OrvexCodec codec, bool isXbox,
                              std::span<const std::unique_ptr<Zorp::IParamsObject>> objects) override {
            std::string types;
            for (const auto& object : objects) {
                types += object->Type() == Zorp::ParamsType::Init ? "i" : "r";
            }
            _note(Format("{}({}{})", codec, types, isXbox ? ",xbox" : ""));
        }

        void SetVolaroProfile(const Bytes& image) override {
            _note("profile");
            _owner.LastProfile = image;
        }

    private:
        void _note(std::string_view what) {
            const auto call = Format("{}:{}", _id, what);
            _owner.OnWrite(call);
            _owner.Calls += _owner.Calls.empty() ? call : " " + call;
        }

        RecordingZorp& _owner;
        std::string _id;
        std::shared_ptr<IPropertyStoreProxy> _proxy;
    };

    std::shared_ptr<IZorpComponent> _component;
};

class PropertyStoreTest : public ProfileFixture {
protected:
    void ReplaceServices() override {
        _zorp = std::make_shared<RecordingZorp>(Platform::Current().Zorp);
        Replace(&Platform::Services::Zorp, _zorp);
    }

    static IPropertyStoreManager& Stores() { return The<IPropertyStoreManager>(); }

    template <class... Args>
    std::string CallsOf(void (IPropertyStoreManager::*write)(Args...), std::type_identity_t<Args>... args) {
        _zorp->Calls.clear();
        (Stores().*write)(args...);
        return _zorp->Calls;
    }

    /// The labels of the records logged as JSON, in their order.
    std::string LabelsOfRecords() const {
        std::string labels;
        for (const auto& line : Captured().Lines("Params{")) {
            const auto label = line.substr(0, line.find('{'));
            labels += (labels.empty() ? "" : " ") + label.substr(label.rfind(":: ") + 3);
        }
        return labels;
    }

    std::shared_ptr<RecordingZorp> _zorp;
};

struct CallOrderCase {
    const char* Name;
    Rig Machine;
    /// With "@" for the endpoint and "*" for the objects.
    std::string Renderers;
    std::string RenderersOfOneInit = Renderers;
    std::string HomeTheater = "@:GRESK(*)";
    /// The labels of the records that a write of both parts logs.
    std::string Records = "faloInitParams tumiInitParams faloRuntimeParams tumiRuntimeParams";
};

using CallOrderTest = Table<PropertyStoreTest, CallOrderCase>;
INSTANTIATE_TEST_SUITE_P(
    , CallOrderTest,
    testing::Values(
        CallOrderCase{"Ordinary", {.Qex = R"("version": "3.30804.0.0")"}, "@:TUMI(*) @:FALO(*)"},
        CallOrderCase{"DriverManaged", {.Qex = R"("version": "3.30900.0.0")"}, "", "@:TUMI(*) @:FALO(*)"},
        CallOrderCase{.Name = "Monitor",
                      .Machine = {.Qex = R"("version": "3.30900.0.0")", .Endpoints = Rig::MONITOR},
                      .Renderers = "@:VORTA_TUMI(*) @:VORTA_FALO(*) @:VORTA_TUMI_QUORM(*) @:VORTA_FALO_QUORM(*)",
                      .Records = "faloInitParams tumiInitParams faloRuntimeParams tumiRuntimeParams "
                                 "vorta faloQuormInitParams vorta tumiQuormInitParams "
                                 "vorta faloQuormRuntimeParams vorta tumiQuormRuntimeParams"},
        CallOrderCase{
            .Name = "Console",
            .Machine =
                {.Endpoints =
                     R"({"id": "tv", "formFactor": "DigitalAudioDisplayDevice", "hardwareId": "HDMIOut\\render\\0"})",
                 .System = Rig::CONSOLE},
            .Renderers = "@:FALO(*,xbox)",
            .HomeTheater = "@:GRESK(*,xbox)",
            .Records = "faloInitParams faloRuntimeParams"}),
    CallOrderTest::NameOf);

TEST_P(CallOrderTest, OfAllNineWrites) {
    const auto& row = GetParam();
    Start(row.Machine);
    const auto id = The<IAudioEndpointManager>().GetAudioEndpointsAsync().at(0)->Id();
    const auto calls = [&](std::string_view pattern, std::string_view objects) {
        return ReplaceAll(ReplaceAll(Trim(pattern), "@", id), "*", objects);
    };
    const auto withProfile = row.Renderers + " @:profile";

    using Manager = IPropertyStoreManager;
    EXPECT_EQ(CallsOf(&Manager::WriteOmbraRuntimeParametersForAllEndpoints), calls(withProfile, "r"));
    EXPECT_EQ(CallsOf(&Manager::WriteOmbraInitParametersForAllEndpoints), calls(withProfile, "i"));
    EXPECT_EQ(CallsOf(&Manager::WriteOmbraInitParametersForEndpoint, nullptr), calls(row.RenderersOfOneInit, "i"));
    EXPECT_EQ(CallsOf(&Manager::WriteAllOmbraParametersForAllEndpoints), calls(withProfile, "ir"));
    Captured().Clear();
    EXPECT_EQ(CallsOf(&Manager::WriteAllOmbraParametersForEndpoint, nullptr), calls(withProfile, "ir"));
    EXPECT_EQ(LabelsOfRecords(), row.Records);
    EXPECT_EQ(CallsOf(&Manager::WriteKiroInitParametersForAllEndpoints), calls(row.HomeTheater, "i"));
    EXPECT_EQ(CallsOf(&Manager::WriteKiroRuntimeParametersForAllEndpoints), calls(row.HomeTheater, "r"));
    EXPECT_EQ(CallsOf(&Manager::WriteAllKiroParametersForAllEndpoints), calls(row.HomeTheater, "ir"));
    EXPECT_EQ(CallsOf(&Manager::WriteAllKiroParametersForEndpoint, nullptr), calls(row.HomeTheater, "ir"));
}

const Rig FOUR_ENDPOINTS{.Qex = R"("version": "3.30900.0.0")",
                         .Endpoints = R"({"id": "a"}, {"id": "plain", "zorp": false}, {"id": "b"}, {"id": "c"})",
                         .Default = 3};

TEST_F(PropertyStoreTest, TheActiveEndpointComesFirstAndOneWithoutAStoreIsSkipped) {
    Start(FOUR_ENDPOINTS);

    EXPECT_EQ(CallsOf(&IPropertyStoreManager::WriteOmbraRuntimeParametersForAllEndpoints),
              "c:profile a:profile b:profile");
    EXPECT_EQ(CallsOf(&IPropertyStoreManager::WriteOmbraInitParametersForAllEndpoints),
              "c:profile a:profile b:profile");
    EXPECT_EQ(CallsOf(&IPropertyStoreManager::WriteAllOmbraParametersForAllEndpoints), "a:profile b:profile c:profile");
    EXPECT_EQ(Logged("Opening property store proxy for audio endpoint: a"), 1);
    EXPECT_EQ(Logged("Opening property store proxy for audio endpoint: plain"), 3);

    const auto plain = The<IAudioEndpointManager>().GetAudioEndpointAsync("plain");
    EXPECT_EQ(CallsOf(&IPropertyStoreManager::WriteAllOmbraParametersForEndpoint, plain), "");
    EXPECT_EQ(Logged("Proxy for plain does not support ZORP"), 1);
}

TEST_F(PropertyStoreTest, WithoutAnActiveEndpointTheListedOnesAreWrittenInTheirOrder) {
    Start(FOUR_ENDPOINTS);
    ChangeMachine([](Host::MachineDescription& machine) { machine.DefaultEndpointId.reset(); });
    ASSERT_TRUE(Testing::Eventually([&] {
        Clock().Advance(std::chrono::seconds(1));
        return !The<IAudioEndpointManager>().GetActiveAudioEndpointAsync();
    }));

    EXPECT_EQ(CallsOf(&IPropertyStoreManager::WriteOmbraRuntimeParametersForAllEndpoints),
              "a:profile b:profile c:profile");
    EXPECT_EQ(CallsOf(&IPropertyStoreManager::WriteOmbraInitParametersForAllEndpoints),
              "a:profile b:profile c:profile");
}

TEST_F(PropertyStoreTest, AConsolesOpticalOutputDoesNotKeepTheListedEndpointsFromBeingWritten) {
    Start({.System = Rig::CONSOLE});
    ASSERT_EQ(The<IAudioEndpointManager>().GetActiveAudioEndpointAsync()->Name(), "Optical audio endpoint");

    EXPECT_EQ(CallsOf(&IPropertyStoreManager::WriteOmbraRuntimeParametersForAllEndpoints),
              "speakers:FALO(r,xbox) speakers:profile");
}

TEST_F(PropertyStoreTest, AFailureEndsTheWriteAndIsOnlyTracked) {
    Start(FOUR_ENDPOINTS);
    _zorp->OnWrite = [](std::string_view call) {
        if (call.starts_with("b:")) {
            throw IOException("The store is out of order");
        }
    };

    EXPECT_EQ(CallsOf(&IPropertyStoreManager::WriteAllOmbraParametersForAllEndpoints), "a:profile");
    EXPECT_EQ(CallsOf(&IPropertyStoreManager::WriteAllKiroParametersForAllEndpoints), "a:GRESK(ir)");
    EXPECT_EQ(Logged("[AppCenter] Error when writing parameters to ZorP Property Store"), 2);
}

TEST_F(PropertyStoreTest, WithoutAnEndpointNothingIsWritten) {
    Start({.Endpoints = ""});

    Stores().WriteOmbraInitParametersForEndpoint(nullptr);
    Stores().WriteAllOmbraParametersForEndpoint(nullptr);
    Stores().WriteAllKiroParametersForEndpoint(nullptr);
    Stores().WriteAllKiroParametersForAllEndpoints();

    EXPECT_EQ(_zorp->Calls, "");
    EXPECT_EQ(Logged("No active endpoint to write"), 2);
    EXPECT_EQ(Logged("Proxy for default endpoint is null"), 1);
    EXPECT_EQ(Logged("No Property Store supporting endpoints to write parameters for"), 1);

    EXPECT_EQ(The<IPropertyStoreProxyProvider>().GetProxy(" "), nullptr);
    EXPECT_EQ(Logged("Could not open property store proxy for null audio endpoint"), 1);
    EXPECT_EQ(The<IPropertyStoreProxyProvider>().GetProxy("gone"), nullptr);
    EXPECT_EQ(Logged("[AppCenter] Property store API failed"), 1);
}

TEST_F(PropertyStoreTest, ASetThatArrivesDuringAWriteHasTheLastWord) {
    Start();
    std::jthread laterRequest;
    std::once_flag once;
    _zorp->OnWrite = [&](std::string_view) {
        std::call_once(once, [&] {
            laterRequest = std::jthread([] { Profiles().SetProfile(ProfileParameters(ProfileType::Voice)); });
            EXPECT_TRUE(Testing::Eventually([&] { return Logged("Writing runtime parameters for OMBRA") == 2; }));
        });
    };

    Profiles().SetProfile(ProfileParameters(ProfileType::Music));
    laterRequest.join();

    EXPECT_EQ(_zorp->Calls,
              "speakers:TUMI(r) speakers:FALO(r) speakers:profile speakers:TUMI(r) speakers:FALO(r) speakers:profile");
    EXPECT_EQ(_zorp->LastProfile, (Bytes{1, 4, 0, 0, 0}));
}

} // namespace
} // namespace Orvex::Common::AudioConfiguration
