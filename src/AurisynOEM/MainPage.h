#pragma once

#include "platform/Xaml.h"

namespace AurisynOEM {

/// The one page, which is blank.
class MainPage final : public Orvex::Platform::IPage {
public:
    explicit MainPage(Orvex::Platform::IXaml& xaml) { xaml.LoadComponent("ms-appx:///MainPage.xaml"); }
};

} // namespace AurisynOEM
