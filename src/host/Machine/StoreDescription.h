#pragma once

#include "base/Field.h"
#include "platform/Store.h"

#include <string>
#include <vector>

namespace Orvex::Host {

struct StoreUpdateDescription {
    std::string Name;
    std::string StoreId;
    bool Mandatory = false;
    /// Where its download stands, and what asking for the download leads to.
    Platform::StorePackageUpdateState State = Platform::StorePackageUpdateState::Completed;
    double Progress = 1;

    static constexpr auto FIELDS = std::tuple{
        Field{"name", &StoreUpdateDescription::Name},           Field{"storeId", &StoreUpdateDescription::StoreId},
        Field{"mandatory", &StoreUpdateDescription::Mandatory}, Field{"state", &StoreUpdateDescription::State},
        Field{"progress", &StoreUpdateDescription::Progress},
    };
};

struct StoreDescription {
    /// The ids of those who are signed in.
    std::vector<std::string> Users;
    std::vector<StoreUpdateDescription> Updates;
    bool SilentDownloads = true;
    /// The "status" of the answer to a request for a review.
    std::string Review = "success";

    static constexpr auto FIELDS = std::tuple{
        Field{"users", &StoreDescription::Users},
        Field{"updates", &StoreDescription::Updates},
        Field{"silentDownloads", &StoreDescription::SilentDownloads},
        Field{"review", &StoreDescription::Review},
    };
};

} // namespace Orvex::Host
