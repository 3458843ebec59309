// Windows' own dialogs. Each runs a modal loop, and answers nothing when the user cancels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/window.h"

struct zFileFilter {
    std::string szLabel;
    /// Such as "*.txt".
    std::string szPattern;
};

struct zFileRequest {
    std::string szTitle;
    /// A name or a whole path. One that Windows refuses is left out.
    std::string szInitialName = {};
    /// The first is the one shown.
    std::vector<zFileFilter> filters = {};
    /// Given to a name that is typed without one; no dot.
    std::string szDefaultExtension = {};
    /// For saving only.
    bool bAskBeforeOverwriting = false;
};

/// These two answer a full path, and leave the current directory as it was. A file to be opened
/// exists.
std::optional<std::string> zAskFileToOpen(const zWindow& owner, zFileRequest request);
std::optional<std::string> zAskFileToSave(const zWindow& owner, const zFileRequest& request);

/// The dialog's custom colours start white and last for the whole run.
std::optional<zColour> zAskColour(const zWindow& owner, zColour initial);
