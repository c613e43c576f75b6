#include "base/Json.h"
#include "host/Commands/Commands.h"
#include "host/Commands/Readable.h"
#include "host/StandIns/Qex/QexStatus.h"
#include "host/StandIns/SpatialAudio.h"
#include "host/StandIns/Toasts.h"
#include "host/StandIns/Zorp.h"

#include <nlohmann/json.hpp>

namespace Orvex::Host {
namespace {

JsonValue EndpointsOf(const Home& home, const MachineDescription& machine) {
    auto endpoints = JsonValue::array();
    for (const auto& endpoint : machine.Endpoints) {
        endpoints.push_back({{"id", endpoint.Id},
                             {"plugged", endpoint.Plugged},
                             {"default", &endpoint == machine.DefaultEndpoint()},
                             {"format", ReadableText(ReadSpatialFormat(home, endpoint), "")}});
        WritePropertyStoreStatus(JsonWriter(endpoints.back()), home, endpoint.Id);
    }
    return endpoints;
}

JsonValue StatusOf(const HostContext& context) {
    const auto machine = context.Machine->Description();
    JsonValue qex;
    WriteJson(JsonWriter(qex), ReadQexStatus(context.Home, *machine));
    return {
        {"qex", std::move(qex)},
        {"endpoints", EndpointsOf(context.Home, *machine)},
        {"tasks", BackgroundTasks(context).RegisteredTaskNames()},
        {"toasts", ReadToasts(context.Home)},
        {"configurationChanges", ReadConfigurationChanges(context.Home)},
    };
}

// The person's view is made from the JSON, so the two cannot disagree.

/// Every text is an image.
std::string Row(std::string_view margin, std::string_view label, const JsonValue& value) {
    constexpr std::size_t VALUE_COLUMN = 24;
    const auto image = value.is_string() ? ParseBase64(value.get<std::string>()) : std::nullopt;
    return Format("{:<{}} {}\n", Format("{}{}", margin, label), VALUE_COLUMN - 1,
                  image ? ReadableImage(*image, std::string(VALUE_COLUMN, ' ')) : JsonText(value));
}

std::string DriverText(const JsonValue& qex) {
    std::string text;
    for (const auto& [name, value] : qex.items()) {
        text += Row("  ", name, value);
    }
    return text;
}

std::string EndpointsText(const JsonValue& endpoints) {
    std::string text;
    for (const auto& endpoint : endpoints) {
        text += Format("  {}: {}{}, format {}\n", endpoint["id"].get<std::string>(),
                       endpoint["plugged"] == true ? "plugged" : "unplugged",
                       endpoint["default"] == true ? ", default" : "", endpoint["format"].get<std::string>());
        const auto store = endpoint.value("propertyStore", JsonValue());
        for (const auto& renderer : store.items()) {
            for (const auto& part : renderer.value().items()) {
                text += Row("    ", Format("{} {}", renderer.key(), part.key()), part.value());
            }
        }
        text += endpoint.contains("volaroProfile") ? Row("    ", "volaroProfile", endpoint["volaroProfile"]) : "";
    }
    return text;
}

std::string ListText(const JsonValue& texts) {
    std::string text;
    for (const auto& item : texts) {
        text += Format("  {}\n", ReadableText(item.get<std::string>(), "  "));
    }
    return text;
}

struct Section {
    std::string_view Title;
    const char* Key;
    std::string (*TextOf)(const JsonValue&);
};

constexpr std::array SECTIONS{
    Section{"Driver", "qex", DriverText},
    Section{"Endpoints", "endpoints", EndpointsText},
    Section{"Tasks", "tasks", ListText},
    Section{"Toasts", "toasts", ListText},
    Section{"Configuration changes", "configurationChanges", ListText},
};

std::string ReadableStatus(const JsonValue& status) {
    std::string text;
    for (const auto& section : SECTIONS) {
        const auto& part = status[section.Key];
        text += Format("{}:{}", section.Title, part.empty() ? " none\n" : '\n' + section.TextOf(part));
    }
    return text;
}

} // namespace

ExitCode ShowStatus(const Invocation& invocation, bool asJson) {
    const auto status = StatusOf(invocation.CreateContext());
    Print(asJson ? JsonText(status) + '\n' : ReadableStatus(status));
    return ExitCode::Done;
}

} // namespace Orvex::Host
