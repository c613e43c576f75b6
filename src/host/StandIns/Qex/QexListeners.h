#pragma once

#include "host/Machine/MachineDescription.h"
#include "host/StandIns/Qex/QexSettings.h"
#include "platform/QexCallbacks.h"

#include <memory>
#include <mutex>
#include <tuple>

namespace Orvex::Host {

/// The callbacks that one client has registered. They are called on the thread that made the change.
class QexListeners {
public:
    /// Null unregisters.
    template <class Callback>
    void Register(std::shared_ptr<Callback> callback) {
        const std::lock_guard lock(_mutex);
        std::get<std::shared_ptr<Callback>>(_callbacks).swap(callback);
    }

    void Clear();

    void Announce(const QexDescription& driver, const QexSettings& before, const QexSettings& after) const;
    void Announce(const MachineDescription& before, const MachineDescription& after) const;
    void AnnounceReset() const { _call(&Platform::IQEXEvent_Manager2::OnSubProfileReset); }

private:
    template <class Callback, class... Parameters>
    void _call(void (Callback::*method)(Parameters...), const auto&... arguments) const {
        std::unique_lock lock(_mutex);
        const auto callback = std::get<std::shared_ptr<Callback>>(_callbacks);
        lock.unlock();
        if (callback) {
            (*callback.*method)(arguments...);
        }
    }

    mutable std::mutex _mutex;
    std::tuple<std::shared_ptr<Platform::IQEXEvent>, std::shared_ptr<Platform::IQEXEvent_Manager2>,
               std::shared_ptr<Platform::IQEXEvent_Game>, std::shared_ptr<Platform::IQEXEvent_Spatial>>
        _callbacks;
};

} // namespace Orvex::Host
