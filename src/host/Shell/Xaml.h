#pragma once

#include "host/Shell/IScreen.h"
#include "platform/Xaml.h"

#include <filesystem>

namespace Orvex::Host {

/// The least of an application model: one window, frames that hold a page, and markup that is found but not drawn.
class Xaml final : public Platform::IXaml, private Platform::IWindow {
public:
    Xaml(IScreen& screen, std::filesystem::path installFolder)
        : _screen(screen), _installFolder(std::move(installFolder)) {}

    void Start(const std::function<std::unique_ptr<Platform::IApplication>()>& createApplication) override;
    Platform::IWindow& CurrentWindow() override { return *this; }
    std::shared_ptr<Platform::IFrame> CreateFrame() override;
    void LoadComponent(std::string_view uri) override;
    Event<Platform::ISuspendingOperation*>& Suspending() override { return _suspending; }

private:
    std::shared_ptr<Platform::IFrame> Content() const override { return _content; }
    void SetContent(std::shared_ptr<Platform::IFrame> frame) override { _content = std::move(frame); }
    void Activate() override { _screen.ShowWindow(); }

    IScreen& _screen;
    std::filesystem::path _installFolder;
    std::shared_ptr<Platform::IFrame> _content;
    Event<Platform::ISuspendingOperation*> _suspending;
};

} // namespace Orvex::Host
