#pragma once

#include "base/FileLock.h"
#include "host/Home.h"
#include "platform/Threading.h"

namespace Orvex::Host {

/// Named semaphores as file locks inside the home, so that a killed process never leaves one taken.
class Semaphores final : public Platform::ISemaphores {
public:
    explicit Semaphores(const Home& home) : _folder(home.StateFolder()) {}

    std::unique_ptr<Platform::INamedSemaphore> Open(std::string_view name) override {
        return std::make_unique<Semaphore>(_folder / (FileNameFor(name) + ".semaphore"));
    }

private:
    class Semaphore final : public Platform::INamedSemaphore {
    public:
        explicit Semaphore(std::filesystem::path path) : _lock(std::move(path)) {}

        void lock() override { _lock.lock(); }
        bool try_lock() override { return _lock.try_lock(); }
        void unlock() noexcept override { _lock.unlock(); }

    private:
        FileLock _lock;
    };

    std::filesystem::path _folder;
};

} // namespace Orvex::Host
