#include "setup/paths.h"

std::string joinPath(const std::string& directory, const std::string& name) {
    return directory + (directory.ends_with('\\') ? "" : "\\") + name;
}

std::string installDirectory(const std::string& destination, const std::string& path) {
    if (path == ".") return destination;
    return path.find(':') != std::string::npos ? path : joinPath(destination, path);
}
