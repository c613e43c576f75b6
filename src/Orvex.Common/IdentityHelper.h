/*
 * Holds the compile-time tables that tie codecs and products to their identifiers, names and
 * message keys, with a few lookups beside them. A table is read through `Contains` and `At`, which
 * search it from the front. The tables cover different sets of codecs, so a key that one table has
 * may raise `KeyNotFoundException` in another. A new codec needs an entry in each table in which
 * it will be looked up.
 */
#pragma once

#include "Orvex.Common/Constants/Definitions.h"
#include "Orvex.Common/IdentityTable.h"
#include "Orvex.Common/OrvexCodec.h"
#include "Orvex.Common/ProductIdentity.h"
#include "platform/SpatialAudioFormatSubtype.h"

#include <optional>
#include <string>
#include <string_view>

namespace Orvex::Common {

/// The fixed identities of the codecs and of the products that this system talks to.
class IdentityHelper {
    // The size is written by hand at each table and must equal its number of entries. Too small a
    // size does not compile; too large a one leaves default entries at the end, which `Contains`
    // would find under the enumerator whose value is 0.
    template <std::size_t Size>
    using CodecTexts = IdentityTable<OrvexCodec, std::string_view, Size>;
    template <std::size_t Size>
    using Products = IdentityTable<OrvexProduct, ProductIdentity, Size>;

public:
    // The outer braces stand for the `IdentityTable`, its `std::array` base and the array inside
    // that. `Unsupported` has an entry here, so `At` answers for it as well.
    static constexpr CodecTexts<6> CodecGuids{{{
        {OrvexCodec::OrvexVolaroForHeadphones, Platform::SpatialAudioFormatSubtype::OrvexVolaroForHeadphones},
        {OrvexCodec::OrvexVolaroForHomeTheater, Platform::SpatialAudioFormatSubtype::OrvexVolaroForHomeTheater},
        {OrvexCodec::OrvexVolaroForBuiltInSpeakers, Platform::SpatialAudioFormatSubtype::OrvexVolaroForSpeakers},
        {OrvexCodec::HalvicDecoder, Definitions::CODEC_HALVIC_DECODER},
        {OrvexCodec::Off, Definitions::CODEC_OFF},
        {OrvexCodec::Unsupported, Platform::SpatialAudioFormatSubtype::DTSHeadphoneX},
    }}};

    // `Unsupported` has no entry here, unlike in `CodecGuids`, so `At` raises for it.
    static constexpr CodecTexts<5> CodecFriendlyNames{{{
        {OrvexCodec::OrvexVolaroForHeadphones, "Orvex Volaro for Headphones"},
        {OrvexCodec::OrvexVolaroForHomeTheater, "Orvex Volaro for Home Theater"},
        {OrvexCodec::OrvexVolaroForBuiltInSpeakers, "Orvex Volaro for built-in speakers"},
        {OrvexCodec::HalvicDecoder, "Halvic Decoder"},
        {OrvexCodec::Off, "Off"},
    }}};

    // The message keys under which a codec's records travel.
    static constexpr CodecTexts<3> InitTimeParamsKeys{{{
        {OrvexCodec::OrvexVolaroForHeadphones, Definitions::RUNTIMEPARAMETERS_HEADPHONE_INIT_TIME_PARAMS},
        {OrvexCodec::OrvexVolaroForHomeTheater, Definitions::RUNTIMEPARAMETERS_HOMETHEATER_INIT_TIME_PARAMS},
        {OrvexCodec::OrvexVolaroForBuiltInSpeakers, Definitions::RUNTIMEPARAMETERS_BUILT_IN_SPEAKERS_INIT_TIME_PARAMS},
    }}};
    // Covers the same three codecs as `InitTimeParamsKeys`, the ones for which
    // `IsSpatialAudioCodec` is true. For `HalvicDecoder`, `Off` and `Unsupported`, `At` raises.
    static constexpr CodecTexts<3> RunTimeParamsKeys{{{
        {OrvexCodec::OrvexVolaroForHeadphones, Definitions::RUNTIMEPARAMETERS_HEADPHONE_RUN_TIME_PARAMS},
        {OrvexCodec::OrvexVolaroForHomeTheater, Definitions::RUNTIMEPARAMETERS_HOMETHEATER_RUN_TIME_PARAMS},
        {OrvexCodec::OrvexVolaroForBuiltInSpeakers, Definitions::RUNTIMEPARAMETERS_BUILT_IN_SPEAKERS_RUN_TIME_PARAMS},
    }}};

    static constexpr Products<4> OrvexProductsIdentity{{{
        {OrvexProduct::Aurisyn,
         {"OrvexLaboratories.Aurisyn", Definitions::CONST_APPSERVICE_PACKAGE_NAME, "9XORVEXAUR01"}},
        {OrvexProduct::PrismarHDR,
         {"OrvexLaboratories.PrismarHDR", "OrvexLaboratories.PrismarHDR_k4q7mxw2pz9ha", "9XORVEXHDR01"}},
        {OrvexProduct::PrismarAccess,
         {"OrvexLaboratories.PrismarAccess", "OrvexLaboratories.PrismarAccess_k4q7mxw2pz9ha", "9XORVEXACC01"}},
        {OrvexProduct::AurisynOEM,
         {"OrvexLaboratories.AurisynOEM", Definitions::CONST_SECONDARY_APPSERVICE_PACKAGE_NAME, "9XORVEXOEM01"}},
    }}};

    // This edition comes without content packs.
    static constexpr bool EnableContentPacks = false;
    // With no entries, `Contains` is false for each product and `At` raises.
    static constexpr Products<0> ContentPacksIdentity{};

    /// Ignores letter case; `Unsupported` for an unknown subtype.
    static OrvexCodec GetCodecFromGuid(std::string_view guid);

    static bool IsSpatialAudioCodec(OrvexCodec codec);

    /// Absent when the package's resources have no name for the codec.
    static std::optional<std::string> GetLocalizedCodecFriendlyName(OrvexCodec codec);

    /// The name of another maker's format, or "Unknown".
    static std::string_view GetUnsupportedCodecUserFriendlyName(std::string_view guid);
};

} // namespace Orvex::Common
