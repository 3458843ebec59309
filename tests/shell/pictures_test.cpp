/*
 * Checks icon, bitmap and splash pictures by reading single pixels back from their windows and
 * comparing them with system colours or with the source bitmaps. The fixture prepares a dialog
 * with an owner-drawn button, and a test makes its picture for that button's ID. Only then does it
 * call showDialog, which pumps the messages that paint, and reads the pixels last.
 */
#include "core/pump.h"
#include "shell/pictures/picture_controls.h"
#include "shell/pictures/splash_window.h"
#include "shell/pictures/system_colours.h"
#include "tests/support/app_fixture.h"

namespace {

constexpr zColour KEY(255, 0, 255);
constexpr zColour BACKGROUND(10, 120, 200);
constexpr int PICTURE_ID = 100;

// GetPixel answers CLR_INVALID for a point outside the clipping region, so the window has to be
// visible before this is of use.
COLORREF pixel(zWindow& window, int x, int y) {
    return GetPixel(zWindowDisplay(window).lock(), x, y);
}

COLORREF pixel(const zBitmap& bitmap, int x, int y) {
    return GetPixel(MemoryCanvas(bitmap).lock(), x, y);
}

class Pictures : public AppFixture {
protected:
    Pictures() {
        // As on a dialog, the background is painted beneath the item as well.
        SetWindowLongA(dialog.handle(), GWL_STYLE, WS_POPUP);
        dialog.setBackground(BACKGROUND);
        // At 9 by 9 the button is smaller than the pictures, so the sizes that the tests read are
        // the pictures' own doing.
        CreateWindowA("BUTTON", "", WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_OWNERDRAW, 0, 0, 9, 9,
                      dialog.handle(), reinterpret_cast<HMENU>(PICTURE_ID), nullptr, nullptr);
    }

    void showDialog() {
        dialog.show();
        pumpMessages();
    }

    zPane dialog{nullptr, zSizer(zRect{0, 0, 300, 200}), WS_POPUP};
};

TEST_F(Pictures, IconIsMagnifiedInsideItsFrameAndCastsAShadow) {
    IconPicture picture(dialog, "APPABOUT", PICTURE_ID, KEY, 2, PICTURE_FRAME | PICTURE_SHADOW);
    showDialog();
    // The 32 pixels of the icon doubled make 64, the frame adds 1 on either side, and the shadow
    // 4: 64 + 2 + 4 = 70.
    EXPECT_EQ(picture.clientRect().size(), (zSize{70, 70}));
    EXPECT_EQ(pixel(picture, 0, 0), clrWindowFrame.value());
    EXPECT_EQ(pixel(picture, 65, 65), clrWindowFrame.value());
    // The shadow lies 4 pixels to the right of and below the framed square of 66. The last column
    // is therefore shadow from row 4 on, while row 3 still shows the dialog.
    EXPECT_EQ(pixel(picture, 69, 4), clrButtonShadow.value());
    EXPECT_EQ(pixel(picture, 69, 3), BACKGROUND.value());
    EXPECT_EQ(pixel(picture, 3, 69), BACKGROUND.value());

    const zBitmap icon = zScreenDisplay().makeBitmap({32, 32});
    DrawIcon(MemoryCanvas(icon).lock(), 0, 0, zIcon::fromResource("APPABOUT").handle());
    // Row 41 less the frame is 40, which halves to row 20 of the icon. Columns pair up likewise: x
    // = 0 and x = 1 both show icon column 0.
    for (int x = 0; x < 64; ++x) EXPECT_EQ(pixel(picture, 1 + x, 41), pixel(icon, x / 2, 20)) << x;
}

TEST_F(Pictures, BitmapShowsTheDialogThroughItsKeyColour) {
    const zBitmap logo = zBitmap::fromResource("ABOUTLOGO");
    // Without the key colour in this corner, the background found there below would prove nothing.
    ASSERT_EQ(pixel(logo, 0, 0), KEY.value());
    BitmapPicture picture(dialog, "ABOUTLOGO", PICTURE_ID, KEY, 0);
    showDialog();
    EXPECT_EQ(picture.clientRect().size(), logo.size());
    EXPECT_EQ(pixel(picture, 0, 0), BACKGROUND.value());
    EXPECT_EQ(pixel(picture, 50, 50), pixel(logo, 50, 50));
}

TEST_F(Pictures, SplashTakesTheButtonColoursInTheMiddleOfTheScreenAndGoes) {
    const zBitmap original = zBitmap::fromResource("SPLASH");
    const auto [width, height] = original.size();
    // The panel's grey becomes the face colour, which as a later key must not catch it again.
    const zWindowRef splash(&dialog.adopt(std::make_unique<SplashWindow>(
        dialog, "SPLASH", 300, zColour(192, 192, 192), clrButtonFace, zColour(128, 128, 128))));

    const zPoint corner{(GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                        (GetSystemMetrics(SM_CYSCREEN) - height) / 2};
    EXPECT_EQ(splash.get()->windowRect(), zRect::at(corner, {width, height}));
    EXPECT_EQ(pixel(*splash.get(), 8, 8), clrButtonFace.value());
    EXPECT_EQ(pixel(*splash.get(), width - 2, 50), clrButtonShadow.value());
    EXPECT_EQ(pixel(*splash.get(), 50, 50), pixel(original, 50, 50));
    // Nothing here closes the splash window; it has to leave the dialog's children by itself while
    // messages run.
    EXPECT_TRUE(runUntil([&] { return dialog.children().empty(); }));
}

}  // namespace
