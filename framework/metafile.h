#pragma once

#include "framework/display.h"

struct zDeleteMetafile {
    void operator()(HMETAFILE metafile) const { DeleteMetaFile(metafile); }
};

/// A recorded picture that can be played at any size.
class zMetafile : public zOwner<HMETAFILE, zDeleteMetafile> {
public:
    zMetafile() = default;
    zMetafile(HMETAFILE metafile, zSize size) : zOwner(metafile), extent(size) {}

    /// In the pixels that it was recorded in.
    zSize size() const { return extent; }

    /// Stretches the picture over the device rectangle.
    void play(zDisplay& display, const zRect& target) const;

private:
    zSize extent;
};

/// Records what is drawn on it as a picture of another display's visible area. That display
/// measures its text, and so must be there for as long as anything is drawn.
class zMetafileDisplay : public zDisplay {
public:
    explicit zMetafileDisplay(zDisplay& reference);

    zRect visibleArea() const override { return area; }

    /// Ends the recording, for which no lock may be held; empty when it has failed. Palette indices
    /// become plain colours, because many printer drivers and programs ignore a picture's palette.
    [[nodiscard]] zMetafile finish();

private:
    zDeviceContext open() override { return borrow(pContext); }
    zDisplay& measuringDisplay() override { return *pReference; }

    zDisplay* pReference;
    zRect area;
    /// Where closing the device context leaves the recording.
    std::shared_ptr<zMetafile> pRecorded = std::make_shared<zMetafile>();
    zDeviceContext pContext;
};
