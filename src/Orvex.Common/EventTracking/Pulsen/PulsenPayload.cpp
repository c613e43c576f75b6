#include "Orvex.Common/EventTracking/Pulsen/PulsenPayload.h"

#include "Orvex.Common/DependencyContainer/DependencyManager.h"
#include "base/Json.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace Orvex::Common::EventTracking::Pulsen {
namespace {

struct Pointee {
    static void Write(const JsonWriter& writer, const PulsenEventData* data) { data->WriteJson(writer); }
};

constexpr auto EVENT_FIELDS = std::tuple{
    Field{"sequence_number", &PulsenEvent::SequenceNumber},
    Field{"event_id", &PulsenEvent::Id},
    Field{"event_name", &PulsenEvent::Name},
    Field{"event_timestamp", &PulsenEvent::Timestamp},
    Field{"event_data", &PulsenEvent::EventData}.Via<Pointee>(),
};

constexpr auto PAYLOAD_FIELDS = std::tuple{
    Field{"$schema", &PulsenPayload::Schema},
    Field{"schema_version", &PulsenPayload::SchemaVersion},
    Field{"transaction_number", &PulsenPayload::TransactionNumber},
    Field{"transaction_timestamp", &PulsenPayload::TransactionTimestamp},
    Field{"transaction_code", &PulsenPayload::TransactionCode},
    Field{"event_source", &PulsenPayload::EventSource},
    Field{"user_id", &PulsenPayload::UserId},
    Field{"event", &PulsenPayload::PulsenEvent},
};

std::string UniversalNow() {
    return DateTimeOffset{Platform::Current().Clock->Now()}.ToSortableString();
}

std::string_view EventNameOf(std::string_view className) {
    constexpr std::string_view SUFFIX = "Event";
    return className.ends_with(SUFFIX) ? className.substr(0, className.size() - SUFFIX.size()) : className;
}

} // namespace

PulsenEvent::PulsenEvent(const PulsenEventData& eventData)
    : Id(Guid::NewGuid().ToString()),
      Name(EventNameOf(eventData.ClassName())),
      Timestamp(UniversalNow()),
      EventData(&eventData) {}

void PulsenEvent::WriteJson(const JsonWriter& writer) const {
    WriteFields(writer, *this, EVENT_FIELDS);
}

PulsenPayload::PulsenPayload(std::string userId, const PulsenEventData& eventData)
    : TransactionNumber(Guid::NewGuid().ToString()),
      TransactionTimestamp(UniversalNow()),
      EventSource(EnumName(DependencyManager::Instance().Creator().ProcessType())),
      UserId(std::move(userId)),
      PulsenEvent(eventData) {}

void PulsenPayload::WriteJson(const JsonWriter& writer) const {
    WriteFields(writer, *this, PAYLOAD_FIELDS);
}

} // namespace Orvex::Common::EventTracking::Pulsen
