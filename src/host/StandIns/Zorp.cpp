#include "host/StandIns/Zorp.h"

#include "host/StandIns/StateFile.h"

#include <map>

namespace Orvex::Host {

namespace {

using namespace Platform::ZorpComponent;

constexpr auto CLASS_NOT_REGISTERED = static_cast<std::int32_t>(0x80040154);
constexpr auto ELEMENT_NOT_FOUND = static_cast<std::int32_t>(0x80070490);
constexpr auto NOT_SUPPORTED = static_cast<std::int32_t>(0x80070032);

// Images are kept as base64, the form in which the status shows them.
struct ParamsSet {
    std::optional<std::string> Init;
    std::optional<std::string> Runtime;
    bool IsXbox = false;

    static constexpr auto FIELDS = std::tuple{
        Field{"init", &ParamsSet::Init},
        Field{"runtime", &ParamsSet::Runtime},
        Field{"xbox", &ParamsSet::IsXbox},
    };

    /// What was never written is left out, whatever the writer's style.
    void WriteJson(const JsonWriter& writer) const {
        writer.BeginObject();
        ForEachField(FIELDS, [&](const auto& field) {
            if (const std::optional value = this->*field.Member) {
                Orvex::WriteJson(writer.AddMember(field.Name), *value);
            }
        });
    }

    bool operator==(const ParamsSet&) const = default;
};

struct PropertyStore {
    /// By the name of the codec kind.
    std::map<std::string, ParamsSet> Params;
    std::optional<std::string> VolaroProfile;

    static constexpr auto FIELDS = std::tuple{
        Field{"params", &PropertyStore::Params},
        Field{"volaroProfile", &PropertyStore::VolaroProfile},
    };

    bool operator==(const PropertyStore&) const = default;
};

StateFile<PropertyStore> OpenStore(const Home& home, std::string_view endpointId) {
    return {home, Format("store-{}", endpointId)};
}

class ParamsObject final : public IParamsObject {
public:
    ParamsObject(ParamsType type, Bytes image) : _type(type), _image(std::move(image)) {}

    ParamsType Type() const override { return _type; }
    const Bytes& Image() const override { return _image; }

private:
    ParamsType _type;
    Bytes _image;
};

class PropertyStoreProxy final : public IPropertyStoreProxy {
public:
    PropertyStoreProxy(const HostContext& context, const std::string& endpointId)
        : _machine(context.Machine), _endpointId(endpointId), _store(OpenStore(context.Home, endpointId)) {}

    bool IsSupported() override {
        const auto machine = _machine->Description();
        const auto* endpoint = machine->FindEndpoint(_endpointId);
        return machine->System.Zorp && endpoint && endpoint->Zorp;
    }

    std::unique_ptr<IParamsObject> CreateInitObject(Bytes initParams) override {
        return std::make_unique<ParamsObject>(ParamsType::Init, std::move(initParams));
    }

    std::unique_ptr<IParamsObject> CreateRuntimeObject(Bytes runtimeParams) override {
        return std::make_unique<ParamsObject>(ParamsType::Runtime, std::move(runtimeParams));
    }

    void SetParamsObjects(OrvexCodec codec, bool isXbox,
                          std::span<const std::unique_ptr<IParamsObject>> paramsObjects) override {
        _update([&](PropertyStore& store) {
            auto& set = store.Params[EnumName(codec)];
            set.IsXbox = isXbox;
            for (const auto& object : paramsObjects) {
                (object->Type() == ParamsType::Init ? set.Init : set.Runtime) = ToBase64(object->Image());
            }
        });
    }

    void SetVolaroProfile(const Bytes& volaroProfileParam) override {
        _update([&](PropertyStore& store) { store.VolaroProfile = ToBase64(volaroProfileParam); });
    }

private:
    void _update(FunctionRef<void(PropertyStore&)> edit) {
        if (!IsSupported()) {
            throw ComException(NOT_SUPPORTED, Format("The property store of '{}' takes no parameters.", _endpointId));
        }
        _store.Update(edit);
    }

    std::shared_ptr<Machine> _machine;
    std::string _endpointId;
    StateFile<PropertyStore> _store;
};

class ZorpComponent final : public Platform::IZorpComponent {
public:
    explicit ZorpComponent(HostContext context) : _context(std::move(context)) {}

    std::shared_ptr<IPropertyStoreProxy> OpenProxy(const std::string& instancePath) override {
        const auto machine = _context.Machine->Description();
        if (!machine->System.Zorp) {
            throw ComException(CLASS_NOT_REGISTERED, "The capability-exchange component is not present.");
        }
        if (!machine->FindEndpoint(instancePath)) {
            throw ComException(ELEMENT_NOT_FOUND, Format("There is no endpoint '{}'.", instancePath));
        }
        return std::make_shared<PropertyStoreProxy>(_context, instancePath);
    }

private:
    HostContext _context;
};

} // namespace

std::shared_ptr<Platform::IZorpComponent> CreateZorpComponent(const HostContext& context) {
    return std::make_shared<ZorpComponent>(context);
}

void WritePropertyStoreStatus(const JsonWriter& endpointStatus, const Home& home, std::string_view endpointId) {
    const auto store = OpenStore(home, endpointId).Read();
    if (!store->Params.empty()) {
        WriteJson(endpointStatus.AddMember("propertyStore"), store->Params);
    }
    if (store->VolaroProfile) {
        endpointStatus.AddMember("volaroProfile").Text(*store->VolaroProfile);
    }
}

} // namespace Orvex::Host
