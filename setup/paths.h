#pragma once

#include <string>

/// With a backslash between the two unless the directory ends in one.
std::string joinPath(const std::string& directory, const std::string& name);

/// The directory that a [Dirs] path stands for: "." is the destination, a path with a colon is
/// absolute, and any other lies below the destination.
std::string installDirectory(const std::string& destination, const std::string& path);
