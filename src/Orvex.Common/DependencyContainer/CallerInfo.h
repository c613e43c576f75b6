#pragma once

#include "base/Enum.h"
#include "base/Guid.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Orvex::Common::DependencyContainer {

BOOST_DEFINE_ENUM_CLASS(ProcessType, AppService, Aurisyn, Tavrel)

/// Who activated the code that is running.
class CallerInfo {
public:
    CallerInfo(DependencyContainer::ProcessType processType, std::string initiatorPfn,
               const std::optional<Guid>& instanceId = std::nullopt)
        : _processType(processType),
          _processInitiator(std::move(initiatorPfn)),
          _taskId(instanceId ? instanceId->ToString() : "") {}

    DependencyContainer::ProcessType ProcessType() const { return _processType; }

    /// The calling package's family name, or "OS".
    const std::string& ProcessInitiator() const { return _processInitiator; }

    // Both are empty without an instance id.
    const std::string& TaskId() const { return _taskId; }
    std::string_view ShortTaskId() const { return std::string_view(_taskId).substr(_taskId.rfind('-') + 1); }

private:
    DependencyContainer::ProcessType _processType;
    std::string _processInitiator;
    std::string _taskId;
};

} // namespace Orvex::Common::DependencyContainer

namespace Orvex {
using Common::DependencyContainer::CallerInfo;
using Common::DependencyContainer::ProcessType;
} // namespace Orvex
