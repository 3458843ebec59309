#pragma once

#include "framework/metafile.h"

/// The clipboard, as used by a window. Each operation opens it for itself, and does nothing when
/// another program has it open.
class zClipboard {
public:
    explicit zClipboard(const zWindow& owner);

    /// False when it still holds what it did.
    bool clear();
    /// The picture is offered at the size that it has on the screen.
    void put(zMetafile picture);
    void put(zBitmap bitmap);

private:
    /// True when the data now belong to the clipboard.
    bool put(UINT format, HANDLE data);

    HWND hOwner;
};
