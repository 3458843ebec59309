#pragma once

#include "framework/pane.h"

/// Shows a picture in the middle of the screen for a while, then closes itself. Its owner should
/// adopt it.
class SplashWindow : public zPane {
public:
    /// Pixels of the three key colours take the user's button face, highlight and shadow colours.
    SplashWindow(zWindow& owner, const char* bitmapName, int milliseconds, zColour faceKey,
                 zColour highlightKey, zColour shadowKey);

protected:
    void onPaint(const zRect&) override { paint(); }

private:
    void recolour(zColour faceKey, zColour highlightKey, zColour shadowKey);
    void centre();
    void paint();
    void onTimer();

    zBitmap pBitmap;
    zRegistration pCloseTimer;
};
