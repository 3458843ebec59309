#pragma once

#include <functional>
#include <iosfwd>
#include <string>

/// Has the writer fill a new file beside the path, and puts that in the path's place once all of it
/// is on the disk. The writer answers whether it succeeded. A failure leaves everything as it was.
[[nodiscard]] bool replaceFile(const std::string& path,
                               const std::function<bool(std::ostream&)>& write);
