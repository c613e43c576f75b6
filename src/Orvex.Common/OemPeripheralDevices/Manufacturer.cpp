/*
 * Maps a maker to the word that its logo files begin with, through a table fixed at compile time.
 * Makers with two ids share one word.
 */
#include "Orvex.Common/OemPeripheralDevices/Manufacturer.h"

#include "Orvex.Common/IdentityTable.h"

namespace Orvex::Common::OemPeripheralDevices {
namespace {

using enum Manufacturer;

// The size must match the rows: 15, which is each enumerator but `Unknown`.
constexpr IdentityTable<Manufacturer, std::string_view, 15> ASSET_NAMES{{{
    {BangOlufsenBluetooth, "bangOlufsen"},
    {BangOlufsen, "bangOlufsen"},
    {Microsoft, "msft"},
    {Logitech, "logitech"},
    {Pdp, "pdp"},
    {TurtleBeach, "turtlebeach"},
    {Corsair, "corsair"},
    {Zebronics, "zebronics"},
    {ZebronicsC, "zebronics"},
    {Nacon, "nacon"},
    {AudezeMaxwell, "audezeMaxwell"},
    {BoAt, "boat"},
    {CosmicByte, "cosmicByte"},
    {Tarvo, "tarvo"},
    {Astro, "astro"},
}}};

} // namespace

std::string_view ManufacturerExtensions::GetAssetManufacturerName(Manufacturer manufacturer) {
    // Asked first, since `Unknown` or a number cast to `Manufacturer` may have no row.
    return ASSET_NAMES.Contains(manufacturer) ? ASSET_NAMES.At(manufacturer) : "";
}

} // namespace Orvex::Common::OemPeripheralDevices
