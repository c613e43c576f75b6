#pragma once

#include "Orvex.Common/EventTracking/Pulsen/PulsenEventData.h"

#include <string>

namespace Orvex::Common::EventTracking::Pulsen {

/// One event, stamped with a new id and the time. It refers to its data.
struct PulsenEvent {
    explicit PulsenEvent(const PulsenEventData& eventData);

    void WriteJson(const JsonWriter& writer) const;

    std::string SequenceNumber = "0";
    std::string Id;
    std::string Name;
    std::string Timestamp;
    const PulsenEventData* EventData;
};

/// The envelope that the data platform takes.
struct PulsenPayload {
    PulsenPayload(std::string userId, const PulsenEventData& eventData);

    void WriteJson(const JsonWriter& writer) const;

    std::string Schema = "au.schema.json";
    std::string SchemaVersion = "v1.0";
    std::string TransactionNumber;
    std::string TransactionTimestamp;
    std::string TransactionCode = "I";
    std::string EventSource;
    std::string UserId;
    Pulsen::PulsenEvent PulsenEvent;
};

} // namespace Orvex::Common::EventTracking::Pulsen
