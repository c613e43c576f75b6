#include "Orvex.Common/Contract/ServiceMessages.h"

#include "Orvex.Common/Contract/PropertySets.h"

namespace Orvex::Common::Contract {
namespace {

using Platform::ValueSet;

std::string EntryLines(const ValueSet& entries) {
    std::string lines;
    for (const auto& [key, value] : entries) {
        lines += Format("\n\t{}: {}", key, Platform::ToString(value));
    }
    return lines;
}

} // namespace

ValueSet PingCommand::Payload() const {
    return CommandPayload(Commands::PING);
}

bool PingResponse::IsValid(const ValueSet& propertySet) {
    return propertySet.TryGet<std::string>(Keys::STATUS) == UPPER_CASE_STATUS.Success &&
           propertySet.TryGet<std::string>(Keys::RESULT) == Definitions::RESULT_PONG;
}

ValueSet PingResponse::Payload() const {
    return {{Keys::STATUS, std::string(UPPER_CASE_STATUS.Success)},
            {Keys::RESULT, std::string(Definitions::RESULT_PONG)}};
}

std::string PingResponse::ResponseDetails() const {
    return "Ping response details:" + EntryLines(Payload());
}

ValueSet GetVersionCommand::Payload() const {
    return CommandPayload(Commands::GET_VERSION);
}

GetVersionResponse::GetVersionResponse(ResponseOutcome outcome, ValueSet versions)
    : AppServiceResponse(std::move(outcome)), _versions(std::move(versions)) {
    _versions.Remove(Keys::STATUS);
}

GetVersionResponse GetVersionResponse::FromPropertySet(const ValueSet& propertySet) {
    return ConvertPropertySet(propertySet, [&] {
        const auto outcome = ResponseOutcome::Read(propertySet);
        return GetVersionResponse(outcome, outcome.Succeeded ? propertySet : ValueSet());
    });
}

ValueSet GetVersionResponse::Payload() const {
    if (!Succeeded()) {
        return _statusPayload();
    }
    auto payload = _versions;
    payload.Set(Keys::STATUS, std::string(UPPER_CASE_STATUS.Success));
    return payload;
}

std::string GetVersionResponse::ResponseDetails() const {
    return _details(Commands::GET_VERSION, EntryLines(_versions));
}

} // namespace Orvex::Common::Contract
