/*
 * Detects the installed audio decoders on a pool thread, compares them with the states kept in the
 * settings, and posts a telemetry event when a change is pending. `StartCodecDetection` queues one
 * job that runs the detection and then the report, each behind its own future. Readers wait on the
 * detection future and `WaitForCodecDetectionEnd` on the report future, so a codec can be read
 * before the report has gone out. The settings carry the state from one process run to the next.
 */
#include "Orvex.Common/CodecUtilities/CodecDetectionHelper.h"

#include "Orvex.Common/CodecUtilities/CodecQueryWrapper.h"
#include "Orvex.Common/EventTracking/Track.h"
#include "Orvex.Common/Storage/ILocalAppStorage.h"
#include "Orvex.Common/Utilities/TextExtensions.h"
#include "platform/Platform.h"
#include "platform/Threading.h"

#include <algorithm>

namespace Orvex::Common::CodecUtilities {
namespace {

using Storage::StorageType;

// Must list every decoder that `_detectCodecs` fills in: the log, the pending check and the
// clearing of the flags all go by this list.
constexpr std::array REPORT_ORDER{CodecType::MsftHalvic, CodecType::OrvexHalvic, CodecType::OrvexAc4};

// The stored state hangs on this text, for example "Halvic Decoder MFT_v3". With another suffix
// the old entries are no longer found, and an installed decoder counts as changed again.
std::string InstalledKey(std::string_view codecName) {
    return Format("{}_v3", codecName);
}

std::string ChangedKey(std::string_view codecName) {
    return Format("{}_v3_isChanged", codecName);
}

} // namespace

CodecDetectionHelper::CodecDetectionHelper(std::shared_ptr<Storage::ILocalAppStorage> storage,
                                           std::shared_ptr<ICodecQueryWrapper> queryWrapper,
                                           std::shared_ptr<EventTracking::PulsenHelper> pulsenHelper)
    : _storage(std::move(storage)), _queryWrapper(std::move(queryWrapper)), _pulsenHelper(std::move(pulsenHelper)) {}

CodecDetectionHelper::CodecDetectionHelper(std::shared_ptr<Storage::ILocalAppStorage> storage,
                                           std::shared_ptr<EventTracking::PulsenHelper> pulsenHelper)
    : CodecDetectionHelper(std::move(storage), std::make_shared<CodecQueryWrapper>(), std::move(pulsenHelper)) {}

CodecDetectionHelper::~CodecDetectionHelper() {
    // The queued job uses `this`, so the object must outlive it. `wait` rather than `get`, because
    // a stored exception must not leave a destructor.
    for (const auto& run : _runs) {
        run.Report.wait();
    }
}

void CodecDetectionHelper::StartCodecDetection() {
    const std::lock_guard lock(_runsMutex);
    // `packaged_task` can only be moved, so shared pointers keep the pool's lambda copyable.
    // `_runs.empty()` is read here, under the lock and before the `push_back`, so just the first
    // call sees true.
    const auto detect = std::make_shared<std::packaged_task<Codecs()>>(
        [this, isFirstRun = _runs.empty()] { return _detectCodecs(isFirstRun); });
    const auto detection = detect->get_future().share();
    const auto report = std::make_shared<std::packaged_task<void()>>([this, detection] { _reportCodecs(detection); });
    _runs.push_back({detection, report->get_future().share()});
    // The order matters: the report blocks on the detection's future, so running it first on this
    // thread would wait for ever.
    Platform::Current().ThreadPool->Run([detect, report] {
        (*detect)();
        (*report)();
    });
}

void CodecDetectionHelper::WaitForCodecDetectionEnd() {
    if (const auto run = _latestRun()) {
        run->Report.get();
    }
}

CustomCodecInfo CodecDetectionHelper::GetCodec(CodecType type) {
    // Works on a copy of the run, so the wait happens without the lock. A failed detection is
    // raised again here by `get`.
    const auto run = _latestRun();
    return Require(run, "The codec detection").Detection.get().at(type);
}

bool CodecDetectionHelper::IsHalvicInstalled() {
    return GetCodec(CodecType::OrvexHalvic).isInstalled || GetCodec(CodecType::MsftHalvic).isInstalled;
}

std::optional<CodecDetectionHelper::Run> CodecDetectionHelper::_latestRun() {
    const std::lock_guard lock(_runsMutex);
    return _runs.empty() ? std::nullopt : std::optional(_runs.back());
}

CodecDetectionHelper::Codecs CodecDetectionHelper::_detectCodecs(bool isFirstRun) const {
    Log::Debug("Collecting supported codecs starts");
    if (!isFirstRun) {
        // Lands in this run's detection future instead of escaping on the pool thread. As that run
        // is now the latest, `GetCodec` raises it from then on, while the report just skips.
        throw InvalidOperationException("A codec detection helper detects only once");
    }
    Codecs codecs;
    // One query serves both Halvic decoders, which share a subtype and are told apart by name.
    const auto halvic = _getAllCodecs(Platform::CodecCategory::Decoder, MF_AUDIO_FORMAT_ORVEX_HALVIC);
    codecs[CodecType::MsftHalvic] = _getCodecByName(halvic, MSFT_HALVIC_CODEC_NAME);
    codecs[CodecType::OrvexHalvic] = _getCodecByName(halvic, ORVEX_HALVIC_CODEC_NAME);
    const auto ac4 = _getAllCodecs(Platform::CodecCategory::Decoder, MF_AUDIO_FORMAT_ORVEX_AC4);
    codecs[CodecType::OrvexAc4] = _getCodecByName(ac4, ORVEX_AC4_CODEC_NAME);
    Log::Debug("Collecting supported codecs ends");

    std::string lines;
    for (const auto type : REPORT_ORDER) {
        Utilities::TextExtensions::AppendLineWithTab(
            lines, Format("{} installed: {}", codecs[type].codecName, codecs[type].isInstalled));
    }
    Log::Information("Codecs information:\n{}", lines);
    return codecs;
}

CodecDetectionHelper::CodecList CodecDetectionHelper::_getAllCodecs(Platform::CodecCategory category,
                                                                    std::string_view subtype) const {
    try {
        return _queryWrapper->FindAllAsync(Platform::CodecKind::Audio, category, subtype);
    } catch (const std::exception& failure) {
        Track::Warning(failure, "Exception trying to get all codecs from category: {}", category);
        // No list at all, as opposed to an empty one, which would mean that no decoder was found.
        return std::nullopt;
    }
}

CustomCodecInfo CodecDetectionHelper::_getCodecByName(const CodecList& codecs, std::string_view name) const {
    CustomCodecInfo codec{.codecName = std::string(name)};
    try {
        const auto key = InstalledKey(name);
        const bool isStored = _storage->IsInSettings<bool>(StorageType::Common, key);
        // Without a list this leaves the `try` before anything is stored, so a failed query does
        // not overwrite the remembered state.
        const auto& installed = Require(codecs, "The list of codecs");
        if (const auto found = std::ranges::find(installed, name, &CustomCodecInfo::codecName);
            found != installed.end()) {
            codec = *found;
        }
        // A decoder never stored counts as absent before. Found on the first run it gives true !=
        // false, a change; missing on the first run it gives false != false, stored but with no
        // change to report.
        const bool isChanged = codec.isInstalled != _storage->GetSetting<bool>(StorageType::Common, key, false);
        // When nothing changed, the flag is left alone: writing false here would drop an earlier
        // change whose report was not accepted.
        if (!isStored || isChanged) {
            _storage->StoreSetting(StorageType::Common, key, codec.isInstalled);
            _storage->StoreSetting(StorageType::Common, ChangedKey(name), isChanged);
        }
    } catch (const std::exception& failure) {
        Track::Warning(failure, "Exception trying to get {} codec", name);
    }
    return codec;
}

void CodecDetectionHelper::_reportCodecs(const std::shared_future<Codecs>& detection) const {
    Log::Debug("Sending codecs detection reports");
    Codecs codecs;
    try {
        codecs = detection.get();
    } catch (const std::exception&) {
        Log::Debug("Codec detection task did not completed successfully; reports not sent");
        return;
    }

    const auto isPending = [&](CodecType type) {
        // A flag that was never stored counts as pending.
        return _storage->GetSetting<bool>(StorageType::Common, ChangedKey(codecs[type].codecName), true);
    };
    EventTracking::Pulsen::CodecDetectionEvent event(codecs[CodecType::MsftHalvic].isInstalled,
                                                     codecs[CodecType::OrvexHalvic].isInstalled,
                                                     codecs[CodecType::OrvexAc4].isInstalled);
    // The event carries all three states, so one pending flag is enough to send it, and one
    // accepted post settles all three flags. With none pending, nothing is sent.
    if (std::ranges::count_if(REPORT_ORDER, isPending) > 0 && _pulsenHelper->SendTelemetryEvent(event)) {
        for (const auto type : REPORT_ORDER) {
            _storage->StoreSetting(StorageType::Common, ChangedKey(codecs[type].codecName), false);
        }
    }
    Log::Debug("All codecs detection reports sent");
}

} // namespace Orvex::Common::CodecUtilities
