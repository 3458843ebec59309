// Copying one file. The destination is not touched before the source has opened, and never when it
// is the source itself. A copy has the source's time; one that fails midway is left as it is.
#pragma once

#include <string>

enum class CopyResult { Copied, NoMemory, SourceUnreadable, DestinationUnwritable };

[[nodiscard]] CopyResult copyPlainFile(const std::string& source, const std::string& destination);

/// Expands a file in the format of LZ32. A source that is not compressed is copied as it is.
[[nodiscard]] CopyResult copyCompressedFile(const std::string& source,
                                            const std::string& destination);

/// The path itself or, when only that exists, its customary compressed form: NAME.EX_ for NAME.EXE.
std::string findCompressedFile(const std::string& path);
