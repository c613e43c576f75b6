#include "base/Bytes.h"
#include "base/Json.h"
#include "host/Commands/Commands.h"
#include "host/Commands/Readable.h"
#include "host/StandIns/Qex/QexStatus.h"
#include "host/StandIns/SpatialAudio.h"
#include "host/StandIns/Toasts.h"
#include "host/StandIns/Zorp.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>
#include <vector>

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

/// The size, then the first bytes in groups of four: one line however long the image is, so that the parts of a store
/// can be told apart at a glance. `status --json` has every byte.
std::string ImageLine(ByteSpan image) {
    constexpr std::size_t SHOWN = 16;
    constexpr std::size_t GROUP = 4;
    auto text = Format("{:>4} bytes", image.size());
    for (std::size_t start = 0; start < std::min(SHOWN, image.size()); start += GROUP) {
        text += (start == 0 ? "  " : " ") + ToHex(image.subspan(start, std::min(GROUP, image.size() - start)));
    }
    return image.size() > SHOWN ? text + " ..." : text;
}

/// The labels of every section start their values in one column, or further out where one is longer.
constexpr std::size_t LABEL_WIDTH = 23;

/// Every text is an image.
std::string Row(std::string_view label, const JsonValue& value, std::size_t labelWidth = LABEL_WIDTH) {
    const auto image = value.is_string() ? ParseBase64(value.get<std::string>()) : std::nullopt;
    return Format("{:<{}} {}\n", label, labelWidth, image ? ImageLine(*image) : JsonText(value));
}

std::string DriverText(const JsonValue& qex) {
    std::string text;
    for (const auto& [name, value] : qex.items()) {
        text += Row("  " + name, value);
    }
    return text;
}

using Rows = std::vector<std::pair<std::string, JsonValue>>;

/// The parts of each renderer's store, then the driver's profile record.
Rows StoreRows(const JsonValue& endpoint) {
    Rows rows;
    const auto store = endpoint.value("propertyStore", JsonValue());
    for (const auto& renderer : store.items()) {
        for (const auto& part : renderer.value().items()) {
            rows.emplace_back(Format("    {} {}", renderer.key(), part.key()), part.value());
        }
    }
    if (endpoint.contains("volaroProfile")) {
        rows.emplace_back("    volaroProfile", endpoint["volaroProfile"]);
    }
    return rows;
}

std::string EndpointsText(const JsonValue& endpoints) {
    std::vector<Rows> stores;
    std::size_t labelWidth = LABEL_WIDTH;
    for (const auto& endpoint : endpoints) {
        stores.push_back(StoreRows(endpoint));
        for (const auto& row : stores.back()) {
            labelWidth = std::max(labelWidth, row.first.size() + 1);
        }
    }
    std::string text;
    for (std::size_t index = 0; index < endpoints.size(); ++index) {
        const auto& endpoint = endpoints[index];
        text += Format("  {}: {}{}, format {}\n", endpoint["id"].get<std::string>(),
                       endpoint["plugged"] == true ? "plugged" : "unplugged",
                       endpoint["default"] == true ? ", default" : "", endpoint["format"].get<std::string>());
        for (const auto& [label, value] : stores[index]) {
            text += Row(label, value, labelWidth);
        }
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
