#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The full path of something in this build's folder, such as "bin/TREL32.exe".
std::string builtFile(const std::string& relativePath);

/// The file's bytes; empty when it cannot be read.
std::string readFile(const std::string& path);

/// Replaces the file, making its folders as needed.
void writeFile(const std::string& path, std::string_view bytes);

/// An empty folder of the test's own, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return folder.string(); }
    std::string operator/(const std::string& name) const;

private:
    std::filesystem::path folder;
};
