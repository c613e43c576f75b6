#include "host/Activation/Manifest.h"

#include "base/Files.h"
#include "base/Json.h"

#include <algorithm>

namespace Orvex::Host {
namespace {

constexpr auto APP_SERVICE_FIELDS = std::tuple{
    Field{"name", &Manifest::AppService::Name, Presence::Required},
    Field{"entryPoint", &Manifest::AppService::EntryPoint, Presence::Required},
    Field{"packageFamily", &Manifest::AppService::PackageFamily},
};

constexpr auto BACKGROUND_TASK_FIELDS = std::tuple{
    Field{"entryPoint", &Manifest::BackgroundTask::EntryPoint, Presence::Required},
    Field{"trigger", &Manifest::BackgroundTask::Trigger, Presence::Required},
    Field{"needsInternet", &Manifest::BackgroundTask::NeedsInternet},
};

template <class Record, const auto& Fields>
struct ListOf {
    static std::vector<Record> Read(const JsonReader& reader) {
        std::vector<Record> records(reader.ItemCount());
        for (std::size_t index = 0; index < records.size(); ++index) {
            ReadFields(reader.Item(index), records[index], Fields);
        }
        return records;
    }
};

constexpr auto MANIFEST_FIELDS = std::tuple{
    Field{"activatableClasses", &Manifest::ActivatableClasses},
    Field{"appServices", &Manifest::AppServices}.Via<ListOf<Manifest::AppService, APP_SERVICE_FIELDS>>(),
    Field{"backgroundTasks", &Manifest::BackgroundTasks}
        .Via<ListOf<Manifest::BackgroundTask, BACKGROUND_TASK_FIELDS>>(),
};

struct ManifestFile : Manifest {
    void ReadJson(const JsonReader& reader) { ReadFields(reader, *this, MANIFEST_FIELDS); }
};

} // namespace

Manifest Manifest::Load(const std::filesystem::path& installFolder) {
    const auto path = installFolder / FILE_NAME;
    try {
        return DeserializeJson<ManifestFile>(ReadFile(path), {.RefuseUnknownMembers = true, .Exact = true});
    } catch (const JsonException& failure) {
        throw FormatException(Format("{}: {}", path, failure.what()));
    }
}

std::vector<Manifest::AppService> Manifest::AppServicesOf(std::string_view packageFamily) const {
    const auto isOwn = [&](const AppService& service) { return service.PackageFamily == packageFamily; };
    const bool hasOwn = std::ranges::any_of(AppServices, isOwn);
    std::vector<AppService> services;
    std::ranges::copy_if(AppServices, std::back_inserter(services),
                         [&](const AppService& service) { return hasOwn ? isOwn(service) : !service.PackageFamily; });
    return services;
}

} // namespace Orvex::Host
