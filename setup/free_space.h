#pragma once

#include <cstdint>
#include <string>

/// On the drive of that full path, which need not exist yet; 0 when the drive cannot be asked.
uint64_t freeKilobytes(std::string path);
