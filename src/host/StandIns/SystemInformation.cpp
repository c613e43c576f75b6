/*
 * Answers questions about the device, its region and its network from the machine's description.
 * SystemInformation takes the current description on each call, so a change shows in the next
 * answer; file versions come from text files and the token from a path instead. NetworkInformation
 * reads the same description, and besides that listens to the machine's change event, which it
 * narrows down to changes of the online flag.
 */
#include "host/StandIns/SystemInformation.h"

#include "base/BindWeak.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "base/Text.h"
#include "base/UnhandledFailure.h"

namespace Orvex::Host {
namespace {

/// The ISO 3166 regions whose two-letter code is not the beginning of their three-letter one.
constexpr std::string_view IRREGULAR_REGIONS =
    "ABW:AW AGO:AO ALA:AX AND:AD ARE:AE ARM:AM ATA:AQ ATF:TF ATG:AG AUT:AT BDI:BI BEN:BJ BES:BQ BGD:BD BHS:BS BIH:BA "
    "BLR:BY BLZ:BZ BRB:BB BRN:BN CAF:CF CHL:CL CHN:CN COD:CD COG:CG COK:CK COM:KM CPV:CV CUW:CW CYM:KY DNK:DK ESH:EH "
    "EST:EE FLK:FK FRO:FO FSM:FM GIN:GN GLP:GP GNB:GW GNQ:GQ GRD:GD GRL:GL GUF:GF GUY:GY IRL:IE IRQ:IQ ISR:IL JAM:JM "
    "KAZ:KZ KOR:KR LBR:LR LBY:LY MAC:MO MAF:MF MDG:MG MDV:MV MEX:MX MLT:MT MNE:ME MNP:MP MOZ:MZ MTQ:MQ MYT:YT NIU:NU "
    "PAK:PK PLW:PW PNG:PG POL:PL PRK:KP PRT:PT PRY:PY PYF:PF SEN:SN SGS:GS SLB:SB SLV:SV SPM:PM SRB:RS SUR:SR SVK:SK "
    "SVN:SI SWE:SE SWZ:SZ SYC:SC TCD:TD TKM:TM TUN:TN TUR:TR TUV:TV UKR:UA URY:UY WLF:WF PCN:PN";

// Turns "AUT" into "AT" by finding "AUT:" in the table and taking the two letters four places on.
// "DEU" is not listed and is cut to "DE". A code that already has two letters comes back as it is.
std::string TwoLetterCodeOf(const std::string& region) {
    // The length check matters: "BW" would otherwise match the tail of "ABW:" and yield "W " in
    // place of itself.
    const auto entry = region.size() == 3 ? IRREGULAR_REGIONS.find(region + ':') : std::string_view::npos;
    return entry != std::string_view::npos ? std::string(IRREGULAR_REGIONS.substr(entry + 4, 2)) : region.substr(0, 2);
}

class SystemInformation final : public Platform::ISystemInformation {
public:
    explicit SystemInformation(HostContext context) : _context(std::move(context)) {}

    std::string DeviceFamily() const override { return _machine()->System.Family; }

    std::string DeviceFamilyVersion() const override {
        // Taken by value, because the description may be gone once this statement ends.
        const auto [major, minor, build, revision] = _machine()->System.OsVersion;
        // Packs the four parts into one number of 16 bits each and writes it in decimal:
        // 10.0.19045.1 becomes "2814751015239681". Each part has to stay below 65536 or it would
        // spill into its neighbour, and the widening to 64 bits has to come before the shift by
        // 48.
        return std::to_string(std::uint64_t{major} << 48 | std::uint64_t{minor} << 32 | std::uint64_t{build} << 16 |
                              revision);
    }

    bool IsApiContractPresent(std::string_view contractName, int major, int /*minor*/) const override {
        constexpr int FIRST_WITH_ZORP = 13;
        // Only this one contract is known; other names answer false. Major versions up to 12 are
        // present on every machine, while 13 and above depend on `Zorp`. The minor version plays
        // no part.
        return contractName == "Windows.Foundation.UniversalApiContract" &&
               (major < FIRST_WITH_ZORP || _machine()->System.Zorp);
    }

    std::string SystemManufacturer() const override { return _machine()->System.Manufacturer; }
    std::string SystemProductName() const override { return _machine()->System.Model; }
    std::string FriendlyName() const override { return _machine()->System.Name; }
    std::string SystemSku() const override { return _machine()->System.Sku; }

    std::int32_t ConsoleModel() const override {
        // A model given in the description wins. Without one, a console answers 1 and any other
        // device -1.
        return _machine()->System.ConsoleModel.value_or(_machine()->System.IsConsole() ? 1 : -1);
    }

    // A home is one machine.
    Bytes PackageSpecificToken() const override {
        // Computed from the path of the package's local cache folder, so nothing has to be stored
        // for it.
        const auto token = Guid::FromName(_context.Home.LocalCacheFolder(_context.PackageFamilyName).native()).Octets;
        return {token.begin(), token.end()};
    }

    Platform::GeographicRegion HomeRegion() const override {
        const auto region = _machine()->System.Region;
        return {TwoLetterCodeOf(region), region};
    }

    std::vector<std::string> ApplicationLanguages() const override { return {_machine()->System.Language}; }

    Platform::ApplicationTheme RequestedTheme() const override {
        return _machine()->System.DarkTheme ? Platform::ApplicationTheme::Dark : Platform::ApplicationTheme::Light;
    }

    // No described package handles links.
    Platform::LaunchQuerySupportStatus QueryUriSupportAsync(std::string_view /*uri*/,
                                                            std::string_view packageFamilyName) const override {
        return _context.IsInstalled(packageFamilyName) ? Platform::LaunchQuerySupportStatus::NotSupported
                                                       : Platform::LaunchQuerySupportStatus::AppNotInstalled;
    }

    Platform::PackageVersion FileVersion(const std::filesystem::path& path) const override {
        constexpr std::string_view KEY = "FileVersion=";
        const auto content = ReadFileIfExists(path);
        // A missing file and a file without a version raise different exceptions, so callers can
        // tell them apart.
        if (!content) {
            throw FileNotFoundException(Format("Could not find '{}'", path));
        }
        for (const auto line : Split(*content, "\r\n")) {
            // The key has to stand at the very start of the line. A line whose version cannot be
            // parsed is passed over and the search goes on, so the exception below comes only
            // after the last line.
            if (const auto version = line.starts_with(KEY) ? Platform::PackageVersion::TryParse(line.substr(KEY.size()))
                                                           : std::nullopt) {
                return *version;
            }
        }
        throw FormatException(Format("'{}' states no file version", path));
    }

private:
    std::shared_ptr<const MachineDescription> _machine() const { return _context.Machine->Description(); }

    HostContext _context;
};

class NetworkInformation final : public Platform::INetworkInformation {
public:
    explicit NetworkInformation(std::shared_ptr<Machine> machine) : _machine(std::move(machine)) {}

    std::optional<Platform::NetworkConnectivityLevel> InternetConnectivityLevel() const override {
        // Offline is expressed by no value at all, not by a lower level.
        return _machine->Description()->System.Online
                   ? std::optional(Platform::NetworkConnectivityLevel::InternetAccess)
                   : std::nullopt;
    }

    Event<>& NetworkStatusChanged() override { return _networkStatusChanged; }

    void OnMachineChanged(const MachineDescription& before, const MachineDescription& after) {
        // The machine reports every kind of change, so a new region or theme must not raise this
        // event. Only going online or offline does.
        if (before.System.Online != after.System.Online) {
            RunGuarded([this] { _networkStatusChanged.Raise(); });
        }
    }

private:
    std::shared_ptr<Machine> _machine;
    Event<> _networkStatusChanged;
};

} // namespace

std::shared_ptr<Platform::ISystemInformation> CreateSystemInformation(const HostContext& context) {
    return std::make_shared<SystemInformation>(context);
}

std::shared_ptr<Platform::INetworkInformation> CreateNetworkInformation(const HostContext& context) {
    const auto network = std::make_shared<NetworkInformation>(context.Machine);
    // The network object holds the machine, so a strong reference in the machine's event would
    // make a cycle and neither would ever be freed.
    context.Machine->Changed.Subscribe(BindWeak(std::weak_ptr(network), &NetworkInformation::OnMachineChanged));
    return network;
}

} // namespace Orvex::Host
