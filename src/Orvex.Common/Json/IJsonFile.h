#pragma once

#include "Orvex.Common/Json/IJsonSerializable.h"
#include "base/Interface.h"

#include <optional>
#include <string>

namespace Orvex::Common::Json {

/// One record in a file of its own. Operations on one file exclude each other, in every process.
template <class T>
class IJsonFile : public Interface {
public:
    virtual const std::string& Name() const = 0;

    /// After a failure, the file holds what it held before.
    virtual void SerializeToFile(const IJsonSerializable& content) = 0;

    /// Absent for a file that is blank or holds JSON null. A missing file raises `FileNotFoundException`.
    virtual std::optional<T> DeserializeFromFile() = 0;

    /// A missing file raises `FileNotFoundException`.
    virtual std::string ReadContent() = 0;

    /// Whether the file is gone afterwards, which a file that never was there is too.
    virtual bool TryRemove() = 0;
};

} // namespace Orvex::Common::Json
