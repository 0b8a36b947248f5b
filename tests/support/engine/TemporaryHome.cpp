/*
 * Makes a uniquely named folder and points the user folders at it; the destructor restores the
 * previous folders before it deletes this one, and ignores deletion errors, since a destructor
 * must not throw.
 */
#include "support/engine/TemporaryHome.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/io/Paths.h"

namespace engine {

TemporaryHome::TemporaryHome() {
    std::string pattern = std::filesystem::temp_directory_path() / "airline-test-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    path_ = pattern;
    previous_ = Paths::RedirectUserFolders(path_);
}

TemporaryHome::~TemporaryHome() {
    Paths::RedirectUserFolders(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
