#pragma once

#include "base/Enum.h"

#include <string>
#include <string_view>

namespace Orvex::Common {

enum class OrvexProduct { Aurisyn = 0, PrismarHDR = 14, PrismarAccess = 15, AurisynOEM = 16 };
BOOST_DESCRIBE_ENUM(OrvexProduct, Aurisyn, PrismarHDR, PrismarAccess, AurisynOEM)

struct ProductIdentity {
    std::string_view PackageName;
    std::string_view PackageFamilyName;
    std::string_view StoreId;

    /// The product's page on the store's web site.
    std::string Url() const { return std::string("https://store.example.com/store/apps/").append(StoreId); }

    /// Opens the product's page in the store application.
    std::string StoreProtocolLink() const { return std::string("ms-windows-store://pdp/?productid=").append(StoreId); }
};

} // namespace Orvex::Common
