/*
 * Declares the detector that runs in the background and remembers decoder states between runs.
 * Starting it appends a `Run`, whose two futures are the only link between the pool thread and the
 * callers. The query is injected, so the detection can work on a list that does not come from the
 * platform.
 */
#pragma once

#include "Orvex.Common/CodecUtilities/ICodecDetectionHelper.h"
#include "Orvex.Common/CodecUtilities/ICodecQueryWrapper.h"
#include "Orvex.Common/EventTracking/Pulsen/PulsenHelper.h"

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace Orvex::Common::CodecUtilities {

/// Keeps two settings a decoder: whether it was installed, and whether a change is still to be reported. The second is
/// cleared only once a post has been accepted, so a later run makes up for one that was not.
class CodecDetectionHelper final : public ICodecDetectionHelper {
public:
    // The names serve twice: they must equal the name the query returns, character for character,
    // and they form the settings keys.
    static constexpr std::string_view MSFT_HALVIC_CODEC_NAME = "Microsoft Halvic Decoder MFT";
    static constexpr std::string_view ORVEX_HALVIC_CODEC_NAME = "Halvic Decoder MFT";
    static constexpr std::string_view ORVEX_AC4_CODEC_NAME = "Orvex AC4 Decoder MFT";
    static constexpr std::string_view MF_AUDIO_FORMAT_ORVEX_HALVIC = "A7FB87AF-2D02-42FB-A4D4-05CD93843BDD";
    static constexpr std::string_view MF_AUDIO_FORMAT_ORVEX_AC4 = "0000AC40-0000-0010-8000-00aa00389b71";

    CodecDetectionHelper(std::shared_ptr<Storage::ILocalAppStorage> storage,
                         std::shared_ptr<ICodecQueryWrapper> queryWrapper,
                         std::shared_ptr<EventTracking::PulsenHelper> pulsenHelper);
    // Uses the platform's own query.
    CodecDetectionHelper(std::shared_ptr<Storage::ILocalAppStorage> storage,
                         std::shared_ptr<EventTracking::PulsenHelper> pulsenHelper);

    /// Waits for the report.
    ~CodecDetectionHelper() override;

    void StartCodecDetection() override;
    void WaitForCodecDetectionEnd() override;
    CustomCodecInfo GetCodec(CodecType type) override;
    bool IsHalvicInstalled() override;

private:
    using CodecList = std::optional<std::vector<CustomCodecInfo>>;
    using Codecs = std::map<CodecType, CustomCodecInfo>;

    // Shared futures, so several callers can wait on copies of the same run.
    struct Run {
        std::shared_future<Codecs> Detection;
        std::shared_future<void> Report;
    };

    // Empty before the first start.
    std::optional<Run> _latestRun();
    Codecs _detectCodecs(bool isFirstRun) const;
    CodecList _getAllCodecs(Platform::CodecCategory category, std::string_view subtype) const;
    CustomCodecInfo _getCodecByName(const CodecList& codecs, std::string_view name) const;
    // Swallows a failed detection, but a failure of the storage or the post ends up in `Report`.
    void _reportCodecs(const std::shared_future<Codecs>& detection) const;

    std::shared_ptr<Storage::ILocalAppStorage> _storage;
    std::shared_ptr<ICodecQueryWrapper> _queryWrapper;
    std::shared_ptr<EventTracking::PulsenHelper> _pulsenHelper;
    // Guards `_runs` alone, and is not held while waiting for a result.
    std::mutex _runsMutex;
    // Entries are never removed, because the destructor waits for each of them.
    std::vector<Run> _runs;
};

} // namespace Orvex::Common::CodecUtilities
