#pragma once

#include "Orvex.Common/EventTracking/TrackParameters.h"
#include "base/Exception.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Orvex::Common {
class ISystemInfoHelper;
}

namespace Orvex::Common::EventTracking {

class IAppCenterClient;

/// Something that is tracked, with the facts of the machine that go with it.
///
/// The facts are asked for when the parameters are built, not with the record: most records are only logged, and some
/// are made while the services that know the facts hold their locks.
class AppCenterLog {
public:
    virtual ~AppCenterLog() = default;

    const std::string& Message() const { return _message; }
    const std::string& Source() const { return _source; }
    const TrackParameters& Parameters() const { return _parameters; }

    /// The source, and the facts, which are absent without system information.
    virtual TrackParameters BuiltInParameters() const;
    virtual void Send(IAppCenterClient& client) const = 0;

    TrackParameters Payload() const { return MergeParameters(BuiltInParameters(), _parameters); }

    /// Adds the keys that `target` lacks.
    static TrackParameters MergeParameters(TrackParameters target, const TrackParameters& additional);

protected:
    AppCenterLog(std::shared_ptr<ISystemInfoHelper> systemInfoHelper, std::string message, TrackParameters parameters,
                 std::string source);
    AppCenterLog(const AppCenterLog&) = default;
    AppCenterLog& operator=(const AppCenterLog&) = default;

private:
    std::shared_ptr<ISystemInfoHelper> _systemInfoHelper;
    std::string _message;
    std::string _source;
    TrackParameters _parameters;
};

class AppCenterEventLog final : public AppCenterLog {
public:
    AppCenterEventLog(std::shared_ptr<ISystemInfoHelper> systemInfoHelper, std::string message,
                      TrackParameters parameters, std::string caller);

    void Send(IAppCenterClient& client) const override;
};

/// Stands for a failure without its cause, or for a message that came without a failure.
class AppCenterWrapperException final : public ExceptionKind<"AppCenterWrapperException"> {
public:
    explicit AppCenterWrapperException(const std::string& message) : ExceptionKind(message) {}
    AppCenterWrapperException(const std::string& message, std::string stackTrace, std::int32_t hresult)
        : ExceptionKind(message), _stackTrace(std::move(stackTrace)), _hresult(hresult) {}

    const std::string& StackTrace() const { return _stackTrace; }
    std::int32_t HResult() const override { return _hresult.value_or(ExceptionKind::HResult()); }

private:
    std::string _stackTrace;
    std::optional<std::int32_t> _hresult;
};

class AppCenterExceptionLog final : public AppCenterLog {
public:
    /// The failure may be null. Only `OuterException`, `InnerException` and `Send` need it to be alive afterwards.
    AppCenterExceptionLog(std::shared_ptr<ISystemInfoHelper> systemInfoHelper, const std::exception* failure,
                          std::string_view message, TrackParameters parameters, std::string caller);

    /// The wrapper, which stands in for a missing failure, or else the failure itself.
    const std::exception& OuterException() const { return _failure && !_wrapper ? *_failure : _wrapper.value(); }
    const std::exception* InnerException() const { return _failure ? InnerExceptionOf(*_failure) : nullptr; }

    /// The name of the failure's kind.
    const std::optional<std::string>& Type() const { return _type; }
    std::int32_t Hresult() const { return _hresult; }
    const TrackParameters& ExceptionParameters() const { return _exceptionParameters; }

    TrackParameters BuiltInParameters() const override;
    void Send(IAppCenterClient& client) const override;

private:
    const std::exception* _failure;
    std::optional<AppCenterWrapperException> _wrapper;
    std::optional<std::string> _type;
    std::int32_t _hresult;
    TrackParameters _exceptionParameters;
};

/// A failure as an event that is named after its HRESULT.
class AppCenterHResultEventLog final : public AppCenterLog {
public:
    AppCenterHResultEventLog(const std::shared_ptr<ISystemInfoHelper>& systemInfoHelper,
                             const AppCenterExceptionLog& exLog, std::optional<std::string> userId);

    const std::string& Title() const { return _title; }
    const TrackParameters& HResultParameters() const { return _hresultParameters; }

    TrackParameters BuiltInParameters() const override;
    void Send(IAppCenterClient& client) const override;

private:
    std::string _title;
    TrackParameters _hresultParameters;
};

} // namespace Orvex::Common::EventTracking
