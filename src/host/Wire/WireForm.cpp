#include "host/Wire/WireForm.h"

#include "base/Format.h"
#include "base/JsonValue.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Orvex::Host::Wire {
namespace {

using Platform::AppServiceConnectionStatus;
using Platform::AppServiceResponseStatus;
using Platform::PropertyValue;
using Platform::ValueSet;

/// Null as well when `object` is no object.
JsonValue* MemberOf(JsonValue& object, std::string_view name) {
    const auto member = object.find(name);
    return member != object.end() ? &*member : nullptr;
}

std::string* TextOf(JsonValue* value) {
    return value ? value->get_ptr<std::string*>() : nullptr;
}

bool IsInt32(const JsonValue& value) {
    return value.is_number_unsigned()
               ? std::in_range<std::int32_t>(value.get<std::uint64_t>())
               : value.is_number_integer() && std::in_range<std::int32_t>(value.get<std::int64_t>());
}

PropertyValue TakeValue(std::string_view key, JsonValue& value) {
    if (auto* text = TextOf(&value)) {
        return std::move(*text);
    }
    if (value.is_null()) {
        return {};
    }
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (IsInt32(value)) {
        return value.get<std::int32_t>();
    }
    if (const auto* base64 = TextOf(MemberOf(value, "bytes")); base64 && value.size() == 1) {
        if (auto bytes = ParseBase64(*base64)) {
            return std::move(*bytes);
        }
    }
    throw JsonException(Format(
        R"(The value of '{:.64}' is not text, a boolean, a 32-bit integer, null or {{"bytes":"<base64>"}})", key));
}

ValueSet TakeMessage(JsonValue& line) {
    auto* message = MemberOf(line, "message");
    if (!message || !message->is_object()) {
        throw JsonException("'message' must be an object");
    }
    std::vector<ValueSet::Entry> entries;
    entries.reserve(message->size());
    for (auto& [key, value] : message->get_ref<JsonValue::object_t&>()) {
        entries.emplace_back(key, TakeValue(key, value));
    }
    return ValueSet(std::move(entries));
}

RequestId IdOf(JsonValue& line) {
    const auto* id = MemberOf(line, "id");
    return id && (id->is_number() || id->is_string()) ? JsonText(*id) : RequestId(NO_ID);
}

Open TakeOpen(JsonValue& line) {
    auto* service = TextOf(MemberOf(line, "open"));
    auto* caller = MemberOf(line, "caller");
    if (!service || (caller && !caller->is_string() && !caller->is_null())) {
        throw JsonException("'open' and 'caller' must be text");
    }
    return {std::move(*service), TextOf(caller) ? std::move(*TextOf(caller)) : std::string()};
}

/// Only a member's exact name counts, not its number.
template <NamedEnum Status>
Status StatusOf(JsonValue& line) {
    const auto* name = TextOf(MemberOf(line, "status"));
    const auto status = name ? ParseEnum<Status>(*name) : std::nullopt;
    if (!status || !IsEnumMember(*status) || EnumName(*status) != *name) {
        throw JsonException("'status' must name a status");
    }
    return *status;
}

struct ValueToJson {
    JsonValue operator()(std::monostate /*null*/) const { return nullptr; }
    JsonValue operator()(const Bytes& bytes) const { return {{"bytes", ToBase64(bytes)}}; }
    JsonValue operator()(const auto& value) const { return value; }
};

std::string MessageText(const ValueSet& message) {
    auto object = JsonValue::object();
    auto& members = object.get_ref<JsonValue::object_t&>();
    members.reserve(message.size());
    for (const auto& [key, value] : message) {
        members.emplace_back(key, std::visit(ValueToJson(), value));
    }
    return JsonText(object);
}

} // namespace

std::variant<Open, Request, BadLine> ReadClientLine(std::string_view line) {
    RequestId id(NO_ID);
    try {
        auto json = ParseJson(line);
        id = IdOf(json);
        if (json.contains("open")) {
            return TakeOpen(json);
        }
        if (id == NO_ID) {
            return BadLine{id, "Expected an object with 'open', or with an 'id' and a 'message'"};
        }
        auto message = TakeMessage(json);
        return Request{std::move(id), std::move(message)};
    } catch (const JsonException& failure) {
        return BadLine{id, failure.what()};
    }
}

AppServiceConnectionStatus ReadOpenAnswer(std::string_view line) {
    try {
        auto json = ParseJson(line);
        return StatusOf<AppServiceConnectionStatus>(json);
    } catch (const JsonException&) {
        return AppServiceConnectionStatus::Unknown;
    }
}

Answer ReadAnswer(std::string_view line) {
    Answer answer{RequestId(NO_ID), {AppServiceResponseStatus::Failure}};
    try {
        auto json = ParseJson(line);
        answer.Id = IdOf(json);
        const auto status = StatusOf<AppServiceResponseStatus>(json);
        if (status == AppServiceResponseStatus::Success) {
            answer.Response.Message = TakeMessage(json);
        }
        answer.Response.Status = status;
    } catch (const JsonException&) {
        answer.Response.Status = AppServiceResponseStatus::Failure;
    }
    return answer;
}

std::string OpenLine(const Open& open) {
    JsonValue line{{"open", open.Service}};
    if (!open.Caller.empty()) {
        line["caller"] = open.Caller;
    }
    return JsonText(line) + '\n';
}

std::string OpenAnswerLine(AppServiceConnectionStatus status) {
    return Format(R"({{"status":"{}"}})"
                  "\n",
                  status);
}

std::string RequestLine(std::string_view id, const ValueSet& message) {
    return Format(R"({{"id":{},"message":{}}})"
                  "\n",
                  id, MessageText(message));
}

std::string AnswerLine(std::string_view id, const ValueSet& message) {
    return Format(R"({{"id":{},"status":"Success","message":{}}})"
                  "\n",
                  id, MessageText(message));
}

std::string StatusLine(std::string_view id, AppServiceResponseStatus status) {
    return Format(R"({{"id":{},"status":"{}"}})"
                  "\n",
                  id, status);
}

std::string FailureLine(const BadLine& line) {
    return Format(R"({{"id":{},"status":"Failure","error":{}}})"
                  "\n",
                  line.Id, JsonText(line.Error));
}

} // namespace Orvex::Host::Wire
