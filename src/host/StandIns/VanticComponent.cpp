/*
 * Stands in for a voice component whose settings are read and changed by name through JSON.
 * VanticComponent makes clients that share one Service: the machine, the stored settings and the
 * change event. A client calls on its connection before it touches a property, reads from the
 * stored settings or edits them under the StateFile's locks, and raises the shared event after a
 * real change, so the callbacks of other clients hear of it too.
 */
#include "host/StandIns/VanticComponent.h"

#include "host/StandIns/ComponentConnection.h"
#include "host/StandIns/StateFile.h"
#include "platform/Vantic.h"

namespace Orvex::Host {
namespace {

using namespace Platform;

constexpr JsonReading EXACTLY{.RefuseUnknownMembers = true, .Exact = true};

/// The names are those of the channel, so a request is a part of this record's JSON.
struct VanticSettings {
    std::int32_t Mode = 1;
    bool Tns = false;
    bool Ns = false;
    bool Ains = false;
    bool Bypass = false;
    bool Ncp = false;

    static constexpr auto FIELDS = std::tuple{
        Field{"Mode", &VanticSettings::Mode},     Field{"TNS", &VanticSettings::Tns},
        Field{"NS", &VanticSettings::Ns},         Field{"AINS", &VanticSettings::Ains},
        Field{"Bypass", &VanticSettings::Bypass}, Field{"NCP", &VanticSettings::Ncp},
    };

    // StateFile compares with this to decide whether a request changed anything, and `GetProperty`
    // to work out `IsDirty`.
    bool operator==(const VanticSettings&) const = default;
};

/// All that can be read.
struct VanticProperties : VanticSettings {
    bool IsDirty = false;
    std::string MicType;
    std::string TuningXmlVersion;
};

constexpr auto PROPERTY_FIELDS =
    std::tuple_cat(VanticSettings::FIELDS, std::tuple{
                                               Field{"IsDirty", &VanticProperties::IsDirty},
                                               Field{"MicType", &VanticProperties::MicType},
                                               Field{"TuningXmlVersion", &VanticProperties::TuningXmlVersion},
                                           });

/// `fill` adds the members that it has, and answers what went wrong, if anything did.
std::string Answer(FunctionRef<std::string(const JsonWriter&)> fill) {
    return Detail::BuildJsonText(
        [&](const JsonWriter& answer) {
            answer.BeginObject();
            // `fill` runs first, so its members precede the outcome. Reading "NS" with default
            // settings gives {"NS":false,"success":true,"Message":""}; a problem text makes
            // "success" false.
            const auto problem = fill(answer);
            answer.AddMember("success").Boolean(problem.empty());
            answer.AddMember("Message").Text(problem);
        },
        {});
}

/// What the clients of one process share.
struct Service {
    explicit Service(const HostContext& context) : Machine(context.Machine), State(context.Home, "vantic") {}

    std::shared_ptr<Host::Machine> Machine;
    StateFile<VanticSettings> State;
    /// With the request that made the change.
    Event<std::string> Changed;
};

class VanticClient final : public IOrvexVantic {
public:
    explicit VanticClient(std::shared_ptr<Service> service)
        : _service(std::move(service)), _connection(_service->Machine) {}
    // The Service can outlive this client, and its event would go on holding and calling the
    // callback.
    ~VanticClient() override { UnregisterCallback(); }

    std::int64_t OpenRPCEndpoint() override { return _connection.Open(); }
    void CloseRPCEndpoint() override {
        _connection.Close();
        UnregisterCallback();
    }

    ComponentVersion GetVersionNumber() override { return _connection.Version(); }

    std::string GetProperty(std::string_view name) override {
        const auto machine = _connection.Use();
        // One copy serves both the settings and `IsDirty`, so the two cannot come from different
        // states.
        const auto settings = *_service->State.Read();
        // `IsDirty` is not stored. It says whether the settings differ from the defaults, so
        // setting Mode to 2 makes it true and setting it back to 1 makes it false.
        const VanticProperties properties{settings, settings != VanticSettings(), machine->Vantic->MicType,
                                          machine->Vantic->TuningVersion};
        return Answer([&](const JsonWriter& answer) {
            bool isKnown = false;
            ForEachField(PROPERTY_FIELDS, [&](const auto& field) {
                if (field.Name == name) {
                    WriteJson(answer.AddMember(name), properties.*field.Member);
                    isKnown = true;
                }
            });
            return isKnown ? "" : "There is no such property.";
        });
    }

    std::string SetProperty(std::string_view json) override {
        _connection.Use();
        bool isChanged = false;
        auto answer = Answer([&](const JsonWriter& /*answer*/) -> std::string {
            try {
                // When the JSON is refused, the exception leaves `Update` before anything is
                // written, and the half-edited copy is dropped. `isChanged` then stays false and
                // the message becomes the answer.
                isChanged = _apply(json);
                return "";
            } catch (const JsonException& failure) {
                return failure.what();
            }
        });
        // Raised after `Update` has released its locks, so a callback can call back into the
        // client. A request that changes nothing succeeds without an event.
        if (isChanged) {
            _service->Changed.Raise(std::string(json));
        }
        return answer;
    }

    void RegisterCallback(std::shared_ptr<IVanticEvent> callback) override {
        _connection.Reach();
        _listen(
            _service->Changed.Subscribe([callback](const std::string& json) { callback->OnPropertyChanged(json); }));
    }
    void UnregisterCallback() override { _listen({}); }

private:
    bool _apply(std::string_view json) {
        return _service->State.Update([&](VanticSettings& settings) {
            ReadJsonText(json, EXACTLY, [&](const JsonReader& request) {
                // {"Reset":true} restores the defaults and {"Reset":false} leaves all as it is. In
                // both cases other members of the request are not applied; they count only when
                // "Reset" is absent.
                if (const auto reset = request.Member("Reset"); !reset) {
                    ReadJson(request, settings);
                } else if (reset->Boolean()) {
                    settings = {};
                }
            });
        });
    }

    // The exchange hands each token to one caller only, even if two threads replace the callback
    // at once. When registering, the new subscription is made before the old one is ended.
    void _listen(EventToken token) { _service->Changed.Unsubscribe(_token.exchange(token)); }

    const std::shared_ptr<Service> _service;
    ComponentConnection<&MachineDescription::Vantic> _connection;
    std::atomic<EventToken> _token{};
};

class VanticComponent final : public IVanticComponent {
public:
    explicit VanticComponent(const HostContext& context) : _service(std::make_shared<Service>(context)) {}

    std::shared_ptr<IOrvexVantic> Create() override { return std::make_shared<VanticClient>(_service); }

private:
    std::shared_ptr<Service> _service;
};

} // namespace

std::shared_ptr<IVanticComponent> CreateVanticComponent(const HostContext& context) {
    return std::make_shared<VanticComponent>(context);
}

} // namespace Orvex::Host
