#include "host/StandIns/Qex/QexStatus.h"

#include "host/StandIns/Qex/QexSettings.h"
#include "host/StandIns/StateFile.h"

namespace Orvex::Host {

std::optional<QexStatus> ReadQexStatus(const Home& home, const MachineDescription& machine) {
    if (!machine.Qex) {
        return std::nullopt;
    }
    const auto settings = StateFile<QexSettings>(home, QexSettings::FILE_NAME).Read();
    return QexStatus{.Enabled = settings->EnabledOn(*machine.Qex),
                     .Profile = settings->ProfileOn(*machine.Qex),
                     .SubProfile = settings->SubProfileOn(*machine.Qex),
                     .Ieq = settings->Ieq,
                     .Geq = settings->Geq,
                     .VolumeLeveler = settings->VolumeLeveler,
                     .SurroundVirtualizer = settings->SurroundVirtualizer};
}

} // namespace Orvex::Host
