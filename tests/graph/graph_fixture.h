#pragma once

#include "framework/mdi.h"
#include "graph/window/graph_2d.h"
#include "tests/support/app_fixture.h"
#include "tests/support/picture.h"

constexpr zColour GREEN(0, 255, 0);
constexpr zColour YELLOW(255, 255, 0);

/// What the drawing puts on a bitmap of that size.
inline Picture pictureOf(zSize size, const std::function<void(zDisplay&)>& draw) {
    const zBitmap bitmap(CreateBitmap(size.width, size.height, 1, 32, nullptr));
    {
        zMemoryDisplay canvas(bitmap);
        draw(canvas);
    }
    std::vector<RGBQUAD> bits(size.width * size.height);
    GetBitmapBits(bitmap.handle(), static_cast<LONG>(bits.size() * sizeof(RGBQUAD)), bits.data());
    Picture picture{size, {}};
    picture.pixels.reserve(bits.size());
    for (const RGBQUAD& p : bits) picture.pixels.emplace_back(p.rgbRed, p.rgbGreen, p.rgbBlue);
    return picture;
}

inline Picture screenshotOf(DrawingPane& pane) {
    return pictureOf(pane.clientRect().size(),
                     [&](zDisplay& canvas) { canvas.copyFrom(pane.display(), pane.clientRect()); });
}

/// A main window for graphs to appear in, away from the mouse pointer.
class GraphFixture : public AppFixture {
protected:
    GraphFixture() {
        SetCursorPos(1270, 1000);
        frame.move({0, 0, 1100, 900});
        frame.show();
    }

    /// Runs until all of the pane is on the screen.
    void settle(DrawingPane& pane) {
        ASSERT_TRUE(runUntil(
            [&] { return !pane.isRepainting() && !GetUpdateRect(pane.handle(), nullptr, FALSE); }));
    }

    /// Runs every task that has been posted so far, and those that they post.
    void finishTasks() {
        struct Marker {
            void reach() { ++nReached; }
            int nReached = 0;
        } marker;
        // A task that is restarted goes to the back of the queue.
        for (int round = 1; round <= 4; ++round) {
            Task::post({&marker, &Marker::reach});
            ASSERT_TRUE(runUntil([&] { return marker.nReached == round; }));
        }
    }

    GraphProperties properties;
    zMdiFrame frame{"Trel test", WS_OVERLAPPEDWINDOW, 2000};
};
