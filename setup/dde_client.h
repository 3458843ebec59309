// The conversation with Program Manager, or with the shell that answers in its name.
#pragma once

[[nodiscard]] bool registerDdeClientClass();

/// Creates the script's group and items. False when nobody answers, or at the first command that
/// is refused or not acknowledged in time; the items made until then stay.
[[nodiscard]] bool addProgramManagerItems();
