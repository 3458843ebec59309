/*
 * Reads and writes whole files as bytes, finds files of the build, and gives tests temporary
 * folders of their own.
 */
#include "tests/support/files.h"

#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

std::string builtFile(const std::string& relativePath) {
    // Wine shows the host's root as drive Z.
    const std::string drive = fs::path::preferred_separator == '/' ? "" : "Z:";
    return (fs::path(drive + BUILD_FOLDER) / relativePath).lexically_normal().string();
}

std::string readFile(const std::string& path) {
    std::ostringstream bytes;
    // A file that did not open inserts nothing, which leaves the answer empty.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TempFolder::TempFolder() {
    std::random_device random;
    do {
        // create_directories is false for a folder that exists already, so another number is
        // tried.
        folder = fs::temp_directory_path() / ("trel" + std::to_string(random() % 1000000));
    } while (!fs::create_directories(folder));
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw when something cannot be removed, as a
    // destructor must not.
    fs::remove_all(folder, ignored);
}

std::string TempFolder::operator/(const std::string& name) const {
    return (folder / name).make_preferred().string();
}
