#pragma once

#include "base/Field.h"
#include "host/Home.h"
#include "host/Machine/MachineDescription.h"

namespace Orvex::Host {

/// The driver's settings as `aurisyn status` shows them.
struct QexStatus {
    bool Enabled = false;
    std::int32_t Profile = 0;
    std::int32_t SubProfile = 0;
    std::int32_t Ieq = 0;
    std::vector<std::int32_t> Geq;
    std::int32_t VolumeLeveler = 0;
    std::int32_t SurroundVirtualizer = 0;

    static constexpr auto FIELDS = std::tuple{
        Field{"enabled", &QexStatus::Enabled},
        Field{"profile", &QexStatus::Profile},
        Field{"subProfile", &QexStatus::SubProfile},
        Field{"ieq", &QexStatus::Ieq},
        Field{"geq", &QexStatus::Geq},
        Field{"volumeLeveler", &QexStatus::VolumeLeveler},
        Field{"surroundVirtualizer", &QexStatus::SurroundVirtualizer},
    };
};

/// Absent without a driver. One that is stopped or failing still has its settings.
std::optional<QexStatus> ReadQexStatus(const Home& home, const MachineDescription& machine);

} // namespace Orvex::Host
