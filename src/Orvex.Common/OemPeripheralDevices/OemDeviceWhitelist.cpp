#include "Orvex.Common/OemPeripheralDevices/OemDeviceWhitelist.h"

#include "Orvex.Common/ISystemInfoHelper.h"

#include <algorithm>
#include <array>
#include <span>

namespace Orvex::Common::OemPeripheralDevices {
namespace {

using enum Manufacturer;

struct Row { // NOLINT(clang-analyzer-optin.performance.Padding): in the order in which the table reads
    Manufacturer Maker;
    OemModelDisplayInfo DisplayInfo;
    /// Padded with zeros. Stored keys hold the first, so a new id goes at the end.
    std::array<std::uint16_t, 12> Pids;
    bool IsPhrtf = false;

    OemModelSupportedPidInfo PidInfo() const { return {{Pids.begin(), std::ranges::find(Pids, 0)}}; }
};

constexpr bool WITH_PHRTF = true;

constexpr Row HEADSETS[] = {
    {Nacon, {"RIG 700 PRO HX", {}, "rig"}, {0x0A15, 0x0A16}},
    {Nacon, {"RIG 700 HX", {}, "rig"}, {0x0A38, 0x0A39, 0x0A34, 0x0A35, 0x0A41, 0x0A42}},
    {Nacon, {"RIG 800 PRO HX", {}, "rig"}, {0x0A26, 0x0A27}},
    {Nacon, {"RIG-900 MAX HX", {}, "rig"}, {0x0A96, 0x0A97}, WITH_PHRTF},
    {Nacon, {"RIG-900 MAX HX", {}, "rig"}, {0x0AA6, 0x0AA7}},
    {Nacon, {"RIG 600 PRO HX", {}, "rig"}, {0x0A79, 0x0A80}},
    {Pdp, {"Victrix Pro AFK Wireless Headset", {}, "victrix"}, {0x0237, 0x0238}},
    {Pdp, {"Victrix Gambit Wireless Headset for Xbox", {}, "victrix"}, {0x022C, 0x022D}},
    {Corsair, {"Corsair HS75 XB"}, {0x0A5D}},
    {Corsair, {"Corsair HS80 RGB Wireless Gaming"}, {0x0A69, 0x0A6B, 0x0A71, 0x0A73}},
    {Corsair, {"Virtuoso MAX Wireless for Xbox"}, {0x2A01, 0x2A03, 0x2A04}},
    {Corsair, {"Void Wireless for Xbox"}, {0x2A05, 0x2A06, 0x2A07}},
    {Corsair, {"Void Wireless v2"}, {0x2A08, 0x2A09}},
    {Corsair, {"HS80 Max Wireless for Xbox"}, {0x2A0B, 0x2A0C}},
    {Corsair, {"HS80 Max Wireless"}, {0x2A0E, 0x2A0F}},
    {Corsair, {"Void Max Wireless"}, {0x2A10, 0x2A11, 0x2A12}},
    {Astro, {"Astro A50 Wireless"}, {ASTRO_A50_PC_MODE_PID, ASTRO_A50_XBOX_MODE_PID}},
    {Astro, {"Astro MixAmp Pro TR"}, {ASTRO_MIXAMP_PC_MODE_PID, ASTRO_MIXAMP_XBOX_MODE_PID}},
    {Astro, {"Astro M80"}, {0x005B}},
    {Logitech, {"Logitech G Astro A50 X"}, {0x0B0C, 0x0B0D, 0x0B0E, 0x0B0F}},
    {Logitech, {"Logitech G Astro A50"}, {0x0B1D, 0x0B1E}},
    {Microsoft, {"Xbox Wireless Headset", {}, "xbox"}, {0x0B16, 0x0B17}},
    {BangOlufsen, {"Beoplay Portal"}, {0x101D}},
    {BangOlufsenBluetooth, {"Beoplay Portal"}, {0x101D}},
    {AudezeMaxwell, {"Game-Audeze Maxwell"}, {0x4B18, 0x4B1E}},
    {TurtleBeach,
     {"Stealth Pro II - wireless mode"},
     {0x2283, 0x2284, 0x2285, 0x2287, 0x2288, 0x229B, 0x229C, 0x229D, 0x229F, 0x22A0, 0x22A1}},
    {TurtleBeach, {"Stealth Pro II - wired mode"}, {0x2286, 0x2289, 0x229E}},
};

constexpr Row PC_ONLY_HEADSETS[] = {
    {Logitech, {"Logitech G Astro A50 X"}, {0x0B0B}},
    {Logitech, {"Logitech G Astro A50"}, {0x0B1C}},
    {BoAt, {"boAt IM-1000D"}, {0x1000}},
    {Corsair, {"Corsair VIRTUOSO XT"}, {0x0A62, 0x0A63, 0x0A64, 0x0A65, 0x0A68}},
    {Corsair, {"Corsair VIRTUOSO XT Q-VELL"}, {0x0A76, 0x0A77, 0x0A78, 0x0A79}},
    {Corsair, {"Corsair HS80 Max Wireless Headset"}, {0x0A96, 0x2A0E}},
    {Corsair, {"Corsair HS80 Max Wireless Receiver"}, {0x0A97, 0x2A0F}},
    {Corsair, {"Corsair VIRTUOSO MAX"}, {0x2A00, 0x2A02}},
    {Corsair, {"HS55 Surround v2"}, {0x0A86}},
    {Corsair, {"HS80 RGB USB"}, {0x0A88}},
    {Corsair, {"HS35 Surround v2"}, {0x2A0A}},
    {Corsair, {"HS65 Wireless"}, {0x0A91, 0x0A92}},
    {Corsair, {"HS55 Wireless Core"}, {0x0A94, 0x0A95}},
    {Corsair, {"HS55 Surround v2 (Berlingo)"}, {0x0A86}},
    {Corsair, {"HS55 Wireless"}, {0x0A8E, 0x0A8F}},
    {Corsair, {"HS65 Surround"}, {0x0A87}},
    {Nacon, {"RIG 700 PRO HD", {}, "rig"}, {0x0A37}},
    {Nacon, {"RIG 800 PRO HD", {}, "rig"}, {0x0A30, 0x0A32}},
    {Zebronics, {"ZEB-Blitz"}, {0x2011}},
    {ZebronicsC, {"ZEB-Blitz C"}, {0x617B}},
    {BangOlufsen, {"Beoplay Portal"}, {0x1036, 0x1038}},
    {BangOlufsenBluetooth, {"Beoplay Portal"}, {0x1036}},
    {Tarvo, {"Ferrox FX920H Tri-Mode Wireless Gaming Headset", {}, "ferrox"}, {0xA514, 0xA515}},
    {Tarvo, {"Ferrox 720H Wireless Gaming Headset", {}, "ferrox"}, {0xA517, 0xA518}},
    {Tarvo, {"Ferrox 520H Wired Gaming Headset", {}, "ferrox"}, {0xA519}},
    {Tarvo, {"Ferrox 725H Wireless Gaming Headset", {}, "ferrox"}, {0xAB2B}},
    {Tarvo, {"Ferrox Pro Wireless Gaming Headset", {}, "ferrox"}, {0xA529, 0xA528}},
    {CosmicByte, {"Cosmic Byte Kronos"}, {0x1091}},
    {CosmicByte, {"Cosmic Byte Neutrino"}, {0x4151}},
};

constexpr Row CONTROLLERS[] = {
    {Pdp, {"Victrix Gambit Wired Controller", "Victrix Gambit Wired Controller for Xbox", "victrix"}, {0x02CC}},
    {Pdp, {"Victrix Gambit Dual Core Controller", "Victrix Gambit Dual Core Controller for Xbox", "victrix"}, {0x02D6}},
    {Pdp, {"Victrix Gambit Prime Controller", "Victrix Gambit Prime Controller for Xbox", "victrix"}, {0x0250}},
    {Pdp,
     {"Victrix Pro BFG Wireless Controller – White", "Victrix Pro BFG Wireless Controller for Xbox – White", "victrix"},
     {0x024B}},
    {Pdp,
     {"Victrix Pro BFG Wireless Controller – Black", "Victrix Pro BFG Wireless Controller for Xbox – Black", "victrix"},
     {0x024C}},
    {Pdp,
     {"Victrix Pro BFG Reloaded Wireless – Black", "Victrix Pro BFG Reloaded Wireless XB – Black", "victrix"},
     {0x025D}},
    {Pdp,
     {"Victrix Pro BFG Reloaded Wireless – White", "Victrix Pro BFG Reloaded Wireless XB – White", "victrix"},
     {0x025E}},
    {Nacon, {"Nacon Pro Compact"}, {0x0614, 0x0615, 0x0603, 0x0613, 0x0616, 0x0617, 0x0618, 0x0619}},
    {Nacon, {"Nacon Revolution X"}, {0x0608, 0x0612, 0x0641, 0x0640, 0x0633, 0x0635}},
};

} // namespace

OemDeviceWhitelist::OemDeviceWhitelist(std::shared_ptr<IOemDeviceModelFactory> modelFactory,
                                       std::shared_ptr<ISystemInfoHelper> systemInfoHelper) {
    const auto addHeadsets = [&](std::span<const Row> rows) {
        for (const auto& row : rows) {
            _headsets.push_back(modelFactory->CreateHeadset(row.Maker, row.DisplayInfo, row.PidInfo(), row.IsPhrtf));
        }
    };
    addHeadsets(HEADSETS);
    if (!systemInfoHelper->IsXbox()) {
        addHeadsets(PC_ONLY_HEADSETS);
    }
    for (const auto& row : CONTROLLERS) {
        _controllers.push_back(modelFactory->CreateController(row.Maker, row.DisplayInfo, row.PidInfo()));
    }
}

} // namespace Orvex::Common::OemPeripheralDevices
