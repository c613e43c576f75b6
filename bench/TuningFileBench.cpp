/*
 * Times the tuning file parser on one monitor's file from the install folder against a bare expat
 * pass over the same file, and limits the ratio to 3.
 */
#include "Orvex.Common/VolaroForMonitors/TuningFileParser.h"
#include "Ratio.h"
#include "base/Files.h"
#include "host/HostContext.h"

#include <expat.h>

namespace Orvex::Bench {
namespace {

std::filesystem::path MonitorFile() {
    return Host::DefaultInstallFolder() / "TuningFilesForMonitors/MONITOR-AUR2701.xml";
}

void TuningFileParse(benchmark::State& state) {
    const auto path = MonitorFile();
    for ([[maybe_unused]] auto turn : state) {
        auto tuning = Common::VolaroForMonitors::TuningFileParser().ParseAsync(path);
        benchmark::DoNotOptimize(tuning);
    }
}
BENCHMARK(TuningFileParse);

// Reads the file and visits every element, doing nothing with it.
void BareExpat(benchmark::State& state) {
    const auto path = MonitorFile();
    for ([[maybe_unused]] auto turn : state) {
        // Read anew in each turn, because the parser under test is given only a path.
        const auto text = ReadFile(path);
        // A parser takes one document, so each turn makes its own; the pointer frees it on the
        // break as well.
        const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                                  XML_ParserFree);
        XML_SetElementHandler(
            parser.get(), [](void*, const XML_Char*, const XML_Char**) {}, [](void*, const XML_Char*) {});
        // XML_TRUE marks the text as the last piece, so a document that is cut short is an error
        // too.
        if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) != XML_STATUS_OK) {
            state.SkipWithError("The monitor's tuning file is not well-formed");
            break;
        }
    }
}
BENCHMARK(BareExpat);

const Ratio TUNING_FILE("A monitor's tuning file, parsed", "TuningFileParse", "BareExpat", 3);

} // namespace

} // namespace Orvex::Bench
