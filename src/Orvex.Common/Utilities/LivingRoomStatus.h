/*
 * Lists the state names as compile-time constants, grouped by output, with one array per group
 * that holds all its names. Being inline, each constant is a single object shared by all sources
 * that include the header. The views refer to string literals, so they stay valid for the whole
 * run. The arrays take their size from their list; a new name has to be added there by hand, or
 * code that walks the array will not meet it.
 */
#pragma once

#include <array>
#include <string_view>

/// The names of the states in which the living-room view shows each kind of output.
namespace Orvex::Common::Utilities::LivingRoomStatus {

// The four basic names combine two choices: set up or not, and normal or selected. The other
// groups follow the same pattern.
inline constexpr std::string_view HeadphoneNotSetupNormal = "HeadphoneNotSetupNormal";
inline constexpr std::string_view HeadphoneNotSetupSelected = "HeadphoneNotSetupSelected";
inline constexpr std::string_view HeadphoneSetupNormal = "HeadphoneSetupNormal";
inline constexpr std::string_view HeadphoneSetupSelected = "HeadphoneSetupSelected";
// The one constant here whose text differs from its own name: the text is in capitals.
inline constexpr std::string_view Phrtf = "PHRTF";
// Five entries: the four combinations and PHRTF, which has no normal or selected form.
inline constexpr std::array HeadphoneSetups{HeadphoneNotSetupNormal, HeadphoneNotSetupSelected, HeadphoneSetupNormal,
                                            HeadphoneSetupSelected, Phrtf};

inline constexpr std::string_view HomeTheaterNotSetupNormal = "HomeTheaterNotSetupNormal";
inline constexpr std::string_view HomeTheaterNotSetupSelected = "HomeTheaterNotSetupSelected";
inline constexpr std::string_view HomeTheaterSetupNormal = "HomeTheaterSetupNormal";
inline constexpr std::string_view HomeTheaterSetupSelected = "HomeTheaterSetupSelected";
// Exactly the four combinations, with no extra state.
inline constexpr std::array HomeTheaterSetups{HomeTheaterNotSetupNormal, HomeTheaterNotSetupSelected,
                                              HomeTheaterSetupNormal, HomeTheaterSetupSelected};

inline constexpr std::string_view PrismarNotSetupNormal = "PrismarNotSetupNormal";
inline constexpr std::string_view PrismarNotSetupSelected = "PrismarNotSetupSelected";
inline constexpr std::string_view PrismarSetupNormal = "PrismarSetupNormal";
inline constexpr std::string_view PrismarSetupSelected = "PrismarSetupSelected";
inline constexpr std::array PrismarSetups{PrismarNotSetupNormal, PrismarNotSetupSelected, PrismarSetupNormal,
                                          PrismarSetupSelected};

// A group separate from the Prismar one above; the texts differ by "Pc", so a name from one group
// is not found in the other's array.
inline constexpr std::string_view PrismarPcNotSetupNormal = "PrismarPcNotSetupNormal";
inline constexpr std::string_view PrismarPcNotSetupSelected = "PrismarPcNotSetupSelected";
inline constexpr std::string_view PrismarPcSetupNormal = "PrismarPcSetupNormal";
inline constexpr std::string_view PrismarPcSetupSelected = "PrismarPcSetupSelected";
// Stands outside the four combinations and has no selected form.
inline constexpr std::string_view PrismarPcUnavailable = "PrismarPcUnavailable";
inline constexpr std::array PrismarPCSetups{PrismarPcNotSetupNormal, PrismarPcNotSetupSelected, PrismarPcSetupNormal,
                                            PrismarPcSetupSelected, PrismarPcUnavailable};

inline constexpr std::string_view BuiltInSpeakersNotSetupNormal = "BuiltInSpeakersNotSetupNormal";
// A combined name is a speaker state followed directly by a PC state, here
// BuiltInSpeakersNotSetupNormal and PrismarPcNotSetupSelected. The plain speaker name is thus the
// beginning of the combined one, so names must be compared whole and not by prefix.
inline constexpr std::string_view BuiltInSpeakersNotSetupNormalPrismarPcNotSetupSelected =
    "BuiltInSpeakersNotSetupNormalPrismarPcNotSetupSelected";
inline constexpr std::string_view BuiltInSpeakersNotSetupNormalPrismarPcSetupNormal =
    "BuiltInSpeakersNotSetupNormalPrismarPcSetupNormal";
inline constexpr std::string_view BuiltInSpeakersNotSetupNormalPrismarPcSetupSelected =
    "BuiltInSpeakersNotSetupNormalPrismarPcSetupSelected";
inline constexpr std::string_view BuiltInSpeakersNotSetupSelected = "BuiltInSpeakersNotSetupSelected";
inline constexpr std::string_view BuiltInSpeakersSetupNormal = "BuiltInSpeakersSetupNormal";
inline constexpr std::string_view BuiltInSpeakersSetupSelected = "BuiltInSpeakersSetupSelected";
// The combined names pair only the normal speaker states with a PC state. None exists for selected
// speakers, nor for a PC state that is not set up and normal.
inline constexpr std::string_view BuiltInSpeakersSetupNormalPrismarPcSetupNormal =
    "BuiltInSpeakersSetupNormalPrismarPcSetupNormal";
inline constexpr std::string_view BuiltInSpeakersSetupNormalPrismarPcSetupSelected =
    "BuiltInSpeakersSetupNormalPrismarPcSetupSelected";
inline constexpr std::string_view BuiltInSpeakersSetupNormalPrismarPcNotSetupSelected =
    "BuiltInSpeakersSetupNormalPrismarPcNotSetupSelected";
// Ten entries: the four plain states, and for both normal speaker states the three PC states
// NotSetupSelected, SetupNormal and SetupSelected, which makes six more.
inline constexpr std::array BuiltInSpeakersSetups{BuiltInSpeakersNotSetupNormal,
                                                  BuiltInSpeakersNotSetupNormalPrismarPcNotSetupSelected,
                                                  BuiltInSpeakersNotSetupNormalPrismarPcSetupNormal,
                                                  BuiltInSpeakersNotSetupNormalPrismarPcSetupSelected,
                                                  BuiltInSpeakersNotSetupSelected,
                                                  BuiltInSpeakersSetupNormal,
                                                  BuiltInSpeakersSetupSelected,
                                                  BuiltInSpeakersSetupNormalPrismarPcSetupNormal,
                                                  BuiltInSpeakersSetupNormalPrismarPcSetupSelected,
                                                  BuiltInSpeakersSetupNormalPrismarPcNotSetupSelected};

} // namespace Orvex::Common::Utilities::LivingRoomStatus
