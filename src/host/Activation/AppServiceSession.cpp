#include "host/Activation/AppServiceSession.h"

#include "base/UnhandledFailure.h"

#include <atomic>

namespace Orvex::Host {
namespace {

using Platform::AppServiceResponseStatus;
using Platform::Deferral;
using Platform::ValueSet;

class AppServiceTriggerDetails final : public Platform::IAppServiceTriggerDetails {
public:
    explicit AppServiceTriggerDetails(std::string caller) : _caller(std::move(caller)) {}

    std::string CallerPackageFamilyName() const override { return _caller; }
    Event<Platform::IAppServiceRequest*>& RequestReceived() override { return _requestReceived; }

private:
    const std::string _caller;
    Event<Platform::IAppServiceRequest*> _requestReceived;
};

/// The request ends with this object, which its delivery and its deferrals share.
class Request final : public Platform::IAppServiceRequest, public std::enable_shared_from_this<Request> {
public:
    Request(ValueSet message, AppServiceSession::Responder respond, Deferral inFlight)
        : _inFlight(std::move(inFlight)), _message(std::move(message)), _respond(std::move(respond)) {}

    ~Request() override {
        if (!_isAnswered) {
            RunGuarded([this] { _respond(nullptr); });
        }
    }

    const ValueSet& Message() const override { return _message; }

    AppServiceResponseStatus SendResponseAsync(const ValueSet& response) override {
        const bool isSent = !_isAnswered.exchange(true) && _respond(&response);
        return isSent ? AppServiceResponseStatus::Success : AppServiceResponseStatus::Failure;
    }

    Deferral GetDeferral() override {
        return Deferral([self = shared_from_this()] {});
    }

private:
    Deferral _inFlight;
    const ValueSet _message;
    const AppServiceSession::Responder _respond;
    std::atomic<bool> _isAnswered = false;
};

} // namespace

AppServiceSession::AppServiceSession(std::shared_ptr<Platform::IBackgroundTask> task, std::string serviceName,
                                     std::string caller, WorkCounter::Ticket ticket)
    : _details(std::make_shared<AppServiceTriggerDetails>(std::move(caller))),
      _instance(std::make_shared<TaskInstance>(std::move(task), std::move(serviceName), _details, std::move(ticket))) {
    _instance->Run();
}

void AppServiceSession::Deliver(ValueSet message, Responder respond, Deferral inFlight) const {
    const auto request = std::make_shared<Request>(std::move(message), std::move(respond), std::move(inFlight));
    if (_prepare) {
        RunGuarded(_prepare);
    }
    if (!HasEnded()) {
        RunGuarded([&] { _details->RequestReceived().Raise(request.get()); });
    }
}

Platform::AppServiceResponse AppServiceSession::Send(ValueSet message) const {
    Platform::AppServiceResponse answer{AppServiceResponseStatus::Failure};
    const auto keep = [&](const ValueSet* response) {
        if (response) {
            answer = {AppServiceResponseStatus::Success, *response};
        }
        return true;
    };
    const auto ended = std::make_shared<Signal>();
    Deliver(std::move(message), keep, Deferral([ended] { ended->Complete(); }));
    ended->Wait();
    return answer;
}

} // namespace Orvex::Host
