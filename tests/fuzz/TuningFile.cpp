// The input is a monitor's tuning file.

#include "Orvex.Common/VolaroForMonitors/TuningFileParser.h"
#include "base/Files.h"
#include "fuzz/Harness.h"

namespace Orvex::Fuzz {
namespace {

// A profile may lack the section, which is then skipped. The two images are made in separate calls
// of Accepts, so each conversion is judged by itself.
void WriteImages(const auto& section) {
    if (section) {
        Accepts([&] { section->InitTimeParams.ToImage(); });
        Accepts([&] { section->RunTimeParams.ToImage(); });
    }
}

} // namespace

void Feed(std::string_view input) {
    const auto path = LocalCache() / "tuning.xml";
    // The parser takes a path, not text. One name serves for each input, which replaces the one
    // before.
    ReplaceFile(path, input, {.Durable = false});
    Accepts([&] {
        const auto tuning = Common::VolaroForMonitors::TuningFileParser().ParseAsync(path);
        for (const auto& [type, profile] : tuning.Endpoint.Profiles) {
            WriteImages(profile.TuningCp);
            WriteImages(profile.TuningQuorm);
        }
    });
}

} // namespace Orvex::Fuzz
