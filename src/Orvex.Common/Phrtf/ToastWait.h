#pragma once

#include "base/Signal.h"

#include <memory>
#include <mutex>
#include <utility>

namespace Orvex::Common::Phrtf {

/// The signal on which callers wait for a toast to go. It is made when it is first asked for, and anew after a release.
class ToastWait {
public:
    std::shared_ptr<const Signal> Handle() {
        const std::lock_guard lock(_mutex);
        if (!_signal) {
            _signal = std::make_shared<Signal>();
        }
        return _signal;
    }

    void Release() {
        const std::lock_guard lock(_mutex);
        if (const auto signal = std::exchange(_signal, nullptr)) {
            signal->Complete();
        }
    }

private:
    std::mutex _mutex;
    std::shared_ptr<Signal> _signal;
};

} // namespace Orvex::Common::Phrtf
