/*
 * Makes a uniquely named folder under the system's temporary directory and deletes the tree with
 * the object.
 */
#include "support/TemporaryFolder.h"

#include "base/Files.h"

#include <cerrno>
#include <cstdlib>

namespace Orvex::Testing {

TemporaryFolder::TemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "aurisyn-XXXXXX";
    // Fills in the X's in place, so `path` then holds the real name.
    if (!::mkdtemp(path.data())) {
        ThrowFileError(errno, "create", path);
    }
    _path = path;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Orvex::Testing
