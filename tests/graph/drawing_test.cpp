// Shapes, axes and palettes, drawn on real bitmaps.
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/ini_file.h"
#include "framework/metafile.h"
#include "graph/axes/axis_kinds.h"
#include "graph/axes/linear_axis.h"
#include "graph/axes/log_axis.h"
#include "graph/shapes/poly_shapes.h"
#include "graph/shapes/primitives.h"
#include "graph/shapes/selection_handles.h"
#include "graph/shapes/text_shape.h"
#include "tests/core/worker.h"
#include "tests/support/app_fixture.h"
#include "tests/support/files.h"
#include "tests/support/live_gdi_objects.h"

// gtest finds this by the namespace of the argument's type, so it stands outside the unnamed
// namespace. A failed comparison then prints the four sides instead of raw bytes.
void PrintTo(const zRect& r, std::ostream* out) {
    *out << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom;
}

namespace {

constexpr zColour RED(255, 0, 0);
constexpr zColour BLUE(0, 0, 255);
constexpr zColour GREEN(0, 255, 0);
constexpr zRect SHEET{0, 0, 500, 400};

// GDI draws a pen of width 0 one pixel wide whatever the scaling.
const PenStyle RED_PEN(RED, PS_SOLID, 0);
const BrushStyle BLUE_BRUSH(BLUE);

/// A white bitmap to draw on.
class Sheet {
public:
    // A bitmap created without bits has undefined contents, so it is wiped before the first test
    // looks at it.
    Sheet() { wipe(); }

    void wipe() { display.fill(SHEET, zBrush(ZCOLOUR_WHITE)); }
    zColour at(zPoint p) { return zColour(GetPixel(display.lock(), p.x, p.y)); }

    std::vector<uint32_t> pixels() const {
        std::vector<uint32_t> bits(SHEET.width() * SHEET.height());
        GetBitmapBits(bitmap.handle(), static_cast<LONG>(bits.size() * 4), bits.data());
        // The fourth byte carries no colour and GDI may leave anything in it. What remains is
        // 0xRRGGBB, so blue is 0x0000FF.
        for (uint32_t& pixel : bits) pixel &= 0xFFFFFF;
        return bits;
    }

    /// Around all that is not white; null when there is nothing.
    zRect inked() const {
        std::optional<zRect> box;
        const std::vector<uint32_t> bits = pixels();
        for (int i = 0; i < std::ssize(bits); ++i) {
            if (bits[i] == 0xFFFFFF) continue;
            // The rows follow each other without gaps: index 1003 is x = 3, y = 2 in a sheet 500
            // wide.
            const zRect pixel = zRect::at({i % SHEET.width(), i / SHEET.width()}, {1, 1});
            // The first coloured pixel is united with itself. Starting from a null rectangle could
            // draw the corner (0, 0) into the result.
            box = box.value_or(pixel).united(pixel);
        }
        return box.value_or(zRect{});
    }

    // Declared before the display that draws on it, so that it is made first and destroyed last.
    zBitmap bitmap{CreateBitmap(SHEET.width(), SHEET.height(), 1, 32, nullptr)};
    zMemoryDisplay display{bitmap};
};

// A fresh white sheet for each test. The aliases below give the same fixture three suite names,
// which group the tests by what they draw.
class Drawing : public AppFixture {
protected:
    GraphProperties properties;
    Sheet sheet;
    zDisplay& display = sheet.display;
};

using Shapes = Drawing;
using Axes = Drawing;
using Properties = Drawing;

std::unique_ptr<Shape> block(const zRect& rect) {
    return std::make_unique<FilledRectShape>(rect, BLUE_BRUSH);
}

TEST_F(Shapes, EachKindPaintsItsFigureAndSoDoesItsClone) {
    // The corners are given in reverse to show that the figures put them in order. The arcs run
    // counterclockwise from the east point to the north point, which is the upper right quarter.
    const zRect box{110, 110, 10, 10};
    const zPoint east{110, 60};
    const zPoint north{60, 10};
    // The corner, the top of the ellipse, the middle, and inside the upper right chord and sector.
    const zPoint probes[] = {{10, 10}, {62, 10}, {50, 70}, {90, 30}, {70, 50}};
    // One letter for each of the five probes, in their order: r, b and k for red, blue and black,
    // and a dot for anything else. "rrbbb" is a red outline with a blue inside; inverting the
    // white sheet gives "kkkkk".
    const std::pair<std::shared_ptr<Shape>, std::string> cases[] = {
        {std::make_shared<RectShape>(box, RED_PEN, BLUE_BRUSH), "rrbbb"},
        {std::make_shared<RectShape>(box, PenStyle(), BrushStyle()), "kk..."},
        {std::make_shared<RoundRectShape>(box, zSize{20, 20}, RED_PEN, BLUE_BRUSH), ".rbbb"},
        {std::make_shared<EllipseShape>(box, RED_PEN, BLUE_BRUSH), ".rbbb"},
        {std::make_shared<ArcShape>(box, east, north, RED_PEN), ".r..."},
        {std::make_shared<ChordShape>(box, east, zPoint{40, 10}, RED_PEN, BLUE_BRUSH), ".r.b."},
        {std::make_shared<PieShape>(box, east, north, RED_PEN, BLUE_BRUSH), ".r.bb"},
        {std::make_shared<FilledRectShape>(box, BLUE_BRUSH), "bbbbb"},
        {std::make_shared<FrameRectShape>(box, BLUE_BRUSH), "bb..."},
        {std::make_shared<PatBltShape>(box, DSTINVERT), "kkkkk"},
        {std::make_shared<LineShape>(zPoint{10, 10}, zPoint{62, 10}, RED_PEN), "r...."},
        {std::make_shared<PolygonShape>(std::vector<zPoint>{{10, 10}, {110, 10}, {110, 110}},
                                        RED_PEN, BLUE_BRUSH),
         "rr.bb"},
    };
    const auto probe = [&] {
        std::string seen;
        for (const zPoint point : probes) {
            const zColour c = sheet.at(point);
            seen += c == RED ? 'r' : c == BLUE ? 'b' : c == ZCOLOUR_BLACK ? 'k' : '.';
        }
        return seen;
    };
    const int objects = liveGdiObjects();
    for (const auto& [shape, expected] : cases) {
        SCOPED_TRACE(typeid(*shape).name());
        sheet.wipe();
        // The right side of a rectangle does not belong to it, so a clip that begins exactly there
        // has no pixel in common with the shape and nothing may be painted.
        shape->draw(display, {shape->extent().right, 0, 200, 200});
        EXPECT_EQ(probe(), ".....") << "the clip only touches it";
        shape->clone()->draw(display, SHEET);
        EXPECT_EQ(probe(), expected);
        // Green has no letter in probe(), so a figure painted over completely in the highlight
        // colour reads as dots again.
        shape->drawHighlighted(display, SHEET, GREEN);
        EXPECT_EQ(probe(), ".....");
    }
    // Pens, brushes and regions made for the drawings must all have been deleted, those of the
    // clones included.
    EXPECT_EQ(liveGdiObjects(), objects);
}

TEST_F(Shapes, ThePenOfTheirMakingDecidesHowFarTheyReach) {
    const auto pen = [](int width) { return PenStyle(RED, PS_SOLID, width); };
    const zRect box{50, 60, 10, 5};
    const zPoint on{30, 5};
    // The second value is how far the pen reaches beyond the rectangle. The rows agree with width
    // / 2 + 1 for lines and (width + 1) / 2 for outlined figures, so width 4 gives 3 and 2.
    // Figures painted with a brush alone reach no further than their rectangle.
    const std::pair<std::shared_ptr<Shape>, int> cases[] = {
        {std::make_shared<LineShape>(zPoint{50, 60}, zPoint{10, 5}, pen(0)), 1},
        {std::make_shared<LineShape>(zPoint{50, 60}, zPoint{10, 5}, pen(3)), 2},
        {std::make_shared<LineShape>(zPoint{50, 60}, zPoint{10, 5}, pen(4)), 3},
        {std::make_shared<RectShape>(box, pen(3), BLUE_BRUSH), 2},
        {std::make_shared<RoundRectShape>(box, zSize{4, 4}, pen(4), BLUE_BRUSH), 2},
        {std::make_shared<EllipseShape>(box, pen(1), BLUE_BRUSH), 1},
        {std::make_shared<PieShape>(box, on, on, pen(5), BLUE_BRUSH), 3},
        {std::make_shared<PolylineShape>(std::vector<zPoint>{{50, 5}, {10, 60}}, pen(5)), 3},
        {std::make_shared<FilledRectShape>(box, BLUE_BRUSH), 0},
        {std::make_shared<FrameRectShape>(box, BLUE_BRUSH), 0},
    };
    for (const auto& [shape, reach] : cases) {
        SCOPED_TRACE(typeid(*shape).name());
        EXPECT_EQ(shape->rect(), (zRect{10, 5, 50, 60}));
        EXPECT_EQ(shape->extent(), shape->rect().grown(reach, reach));
        // The extent ends before 50 + reach. A rectangle that begins one pixel earlier shares a
        // column with it; one that begins there just touches it and does not count.
        EXPECT_EQ(shape->intersects({49 + reach, 0, 99, 99}), true);
        EXPECT_EQ(shape->intersects({50 + reach, 0, 99, 99}), false);
    }
}

TEST_F(Shapes, OnlyFiguresAndTextsTakeNewPropertiesAndNoneIsLaidOutAgain) {
    const zRect box{10, 10, 60, 60};
    RectShape rect(box, PenStyle(BLUE, PS_SOLID, 0), BrushStyle(BLUE));
    // A pen nine pixels wide would need a larger extent, but the shape is not laid out again: the
    // setters change how it is painted, not where it is thought to lie.
    EXPECT_TRUE(rect.setPenStyle(PenStyle(RED, PS_SOLID, 9)) && rect.setBrushStyle(BrushStyle()));
    EXPECT_EQ(rect.extent(), box) << "the reach of the pen that it was made with";
    rect.draw(display, SHEET);
    EXPECT_EQ(std::pair(sheet.at({10, 35}), sheet.at({35, 35})), std::pair(RED, ZCOLOUR_WHITE));

    EllipseShape ellipse(box, RED_PEN, BLUE_BRUSH);
    // A setter returns false when the shape has no such property, so a caller can offer a change
    // to any shape without knowing its kind.
    EXPECT_FALSE(ellipse.setFont({}) || ellipse.setTextColour(RED) ||
                 ellipse.setAlignment({VerticalAnchor::Bottom, HorizontalAnchor::Right}));
    LineShape line({0, 0}, {99, 0}, RED_PEN);
    EXPECT_FALSE(line.setPenStyle(PenStyle(BLUE, PS_SOLID, 0)) || line.setBrushStyle(BLUE_BRUSH));
    sheet.wipe();
    line.draw(display, SHEET);
    EXPECT_EQ(sheet.at({50, 0}), RED);
    EXPECT_EQ(line.penStyle().bStock, true) << "a line does not tell its pen";

    const zFontDescription small{.szFace = "Arial", .nHeight = 12};
    // From (100, 300) to (100, 200) the text runs upwards, which is 900 tenths of a degree. This
    // angle comes from the two points: a font set later, with no angle of its own, still reports
    // 900.
    RotatedTextShape text("Magnitude", small, {100, 300}, {100, 200}, RED, BLUE,
                          BackgroundMode::Transparent, {});
    text.draw(display, SHEET);
    // The first drawing measures the text and fixes its rectangle. The larger font and the new
    // anchor below must leave that rectangle unchanged.
    const zRect laidOut = text.rect();
    EXPECT_TRUE(text.setFont({.szFace = "Arial", .nHeight = 40}) &&
                text.setAlignment({VerticalAnchor::Bottom, HorizontalAnchor::Centre}) &&
                text.setBackgroundMode(BackgroundMode::Opaque));
    EXPECT_EQ(text.font().nEscapement, 900);
    text.draw(display, SHEET);
    EXPECT_EQ(text.rect(), laidOut);
    EXPECT_EQ(text.alignment().vertical, VerticalAnchor::Bottom);

    // A hatched brush leaves gaps between its lines.
    BrushStyle hatched(BLUE);
    hatched.bSolid = false;
    hatched.hatch = HS_CROSS;
    sheet.wipe();
    FilledRectShape(box, hatched).draw(display, SHEET);
    const std::vector<uint32_t> pixels = sheet.pixels();
    // The square has 2500 pixels. More than 100 blue ones show that the lines are drawn, fewer
    // than 1250 that the gaps are left open.
    const auto blue = std::ranges::count(pixels, 0x0000FF);
    EXPECT_TRUE(blue > 100 && blue < box.width() * box.height() / 2) << blue;
}

TEST_F(Shapes, ImagesTakeTheirSizeFromTheFirstDrawingAndAreNotCopied) {
    BitmapShape bitmap({20, 30}, zBitmap::monochrome({8, 4}), BLACKNESS);
    // The clone comes first, while the sheet is still white: it does not take the bitmap along and
    // so paints nothing.
    bitmap.clone()->draw(display, SHEET);
    EXPECT_EQ(sheet.inked(), zRect{});
    // The size is unknown before the first drawing, so an empty clip must not stop it. The 8 by 4
    // bitmap then gives the rectangle from (20, 30) to (28, 34).
    bitmap.draw(display, {});
    EXPECT_EQ(bitmap.rect(), (zRect{20, 30, 28, 34}));
    EXPECT_EQ(sheet.inked(), bitmap.rect());

    // The system's icon is shared and must not be destroyed, so the shape gets a copy that it can
    // own.
    IconShape icon({100, 100}, zIcon(CopyIcon(LoadIconA(nullptr, IDI_ERROR))));
    icon.draw(display, {});
    EXPECT_EQ(icon.rect(), (zRect{100, 100, 131, 131}));
    EXPECT_GT(sheet.inked().right, 120);
}

TEST_F(Shapes, TextLiesInItsRectangleWhateverItsAnchorAndDirection) {
    const zPoint start{200, 200};
    const zFontDescription font{.szFace = "Arial", .nHeight = 30};
    // Angles in tenths of a degree, counterclockwise; y grows downwards, so (0, -100) is 900. The
    // last two come out a tenth beside 450 and 1800.
    const std::pair<zPoint, int> directions[] = {
        {{100, 0}, 0}, {{0, -100}, 900}, {{0, 100}, 2700}, {{100, -100}, 449}, {{-100, 0}, 1801}};
    for (const auto& [direction, angle] : directions) {
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE(testing::Message() << angle << " tenths, anchor " << i);
            RotatedTextShape text("Magnitude", font, start, start + direction, RED, BLUE,
                                  BackgroundMode::Opaque,
                                  {VerticalAnchor(i / 3), HorizontalAnchor(i % 3)});
            EXPECT_EQ(text.font().nEscapement, angle);
            sheet.wipe();
            text.draw(display, {});
            // Wine fills the cell of a level text only.
            const int slack = angle == 0 ? 1 : 14;
            const zRect inked = sheet.inked();
            // A union that equals the larger rectangle means that it contains the other. This line
            // keeps the ink within the text's rectangle, and the next one keeps that rectangle
            // from being much larger than the ink.
            EXPECT_EQ(text.rect().grown(3, 3).united(inked), text.rect().grown(3, 3));
            EXPECT_EQ(inked.grown(slack, slack).united(text.rect()), inked.grown(slack, slack));
        }
    }
    // Alignment and colour of the display are back at their defaults, so one text does not change
    // how the next is drawn.
    EXPECT_EQ(GetTextAlign(display.lock()), UINT{TA_TOP | TA_LEFT});
    EXPECT_EQ(GetTextColor(display.lock()), ZCOLOUR_BLACK.value());
}

TEST_F(Shapes, BuilderJoinsConnectedSegmentsAndKeepsTheOrderOfItsRuns) {
    ShapeGroup group;
    // The second argument is how far the runs reach beyond their points: the points span (0, 0) to
    // (30, 9), and the group's extent is 2 larger on each side.
    PolylineBuilder builder(RED_PEN, 2);
    // With nothing collected yet, this must not add an empty run; just two are found below.
    builder.flushTo(group);
    builder.line({0, 0}, {10, 0});
    builder.line({10, 0}, {20, 5});
    // Begins at x = 21 while the last segment ended at 20, so a new run starts. The segment before
    // began where its predecessor ended and was joined to it.
    builder.line({21, 5}, {30, 9});
    builder.flushTo(group, display);

    std::vector<zRect> runs;
    for (const Shape* run : group.shapes()) runs.push_back(run->rect());
    EXPECT_EQ(runs, (std::vector<zRect>{{0, 0, 20, 5}, {21, 5, 30, 9}}));
    EXPECT_EQ(group.extent(), (zRect{-2, -2, 32, 11}));
    EXPECT_EQ(sheet.at({5, 0}), RED);
}

TEST_F(Shapes, GroupErasesAndItsRectangleFollowsItsShapes) {
    ShapeGroup group(GREEN);
    group.addAndDraw(block({10, 10, 20, 20}), display);
    group.addAndDraw(block({40, 40, 50, 50}), display);
    // Taken while both squares are there. Removing them from the original later must not touch the
    // copy, which draws both at the end.
    const std::unique_ptr<Shape> copy = group.clone();

    // Paints the last shape over with the group's background, green, and takes it out, so the
    // rectangle shrinks to the first square.
    EXPECT_TRUE(group.removeLastAndErase(display, false));
    EXPECT_EQ(group.rect(), (zRect{10, 10, 20, 20}));
    EXPECT_EQ(std::pair(sheet.at({15, 15}), sheet.at({45, 45})), std::pair(BLUE, GREEN));
    group.erase(display, false, false);
    EXPECT_EQ(sheet.at({15, 15}), GREEN);
    // Erasing has also emptied the group, so there is nothing left to remove and the answer is
    // false.
    EXPECT_TRUE(group.rect().isNull() && !group.removeLast());

    copy->draw(display, SHEET);
    EXPECT_EQ(std::pair(sheet.at({15, 15}), sheet.at({45, 45})), std::pair(BLUE, BLUE));
}

TEST_F(Shapes, ClippedGroupStaysInItsRectangleAndASecondOutlineRemovesTheFirst) {
    // Puts the logical origin at pixel (100, 100). GDI keeps clip regions in device units, so a
    // group that ignored the origin would clip in the wrong place.
    SetWindowOrgEx(display.lock(), -100, -100, nullptr);
    ClippedShapeGroup group({-20, -20, 30, 30});
    group.addAndDraw(std::make_unique<RectShape>(zRect{-10, -10, 90, 90}, RED_PEN, BLUE_BRUSH),
                     display);
    // The clip ends at 30, or pixel 130, while the figure begins at -10, or pixel 90; the rest of
    // the figure up to 90 is cut off.
    EXPECT_EQ(sheet.inked(), (zRect{90, 90, 130, 130}));

    const auto before = sheet.pixels();
    group.drawOutline(display, {-100, -100, 100, 100});
    // Compared with == instead of EXPECT_NE, which would print up to 200000 pixels on a failure.
    EXPECT_FALSE(sheet.pixels() == before);
    group.drawOutline(display, {-100, -100, 100, 100});
    EXPECT_TRUE(sheet.pixels() == before);

    // Lies beyond the group's right and lower side at 30, so it would stay invisible if the clip
    // region were still selected.
    block({50, 50, 60, 60})->draw(display, SHEET);
    EXPECT_EQ(sheet.at({55, 55}), BLUE) << "the clipping has gone again";
}

TEST_F(Shapes, GroupThatIsClearedDuringItsDrawingStopsThere) {
    ShapeGroup group;
    for (int x = 0; x < 300; ++x) group.add(block({x, 0, x + 1, 1}));
    Task::nYieldCounter = 1;
    // Runs when the drawing yields, and deletes the shapes that the loop in draw() is going
    // through. The yield comes after 128 of the 300 one-pixel squares, and none may be drawn or
    // touched after it.
    postCall([&] { group.clear(); });
    group.draw(display);
    EXPECT_EQ(sheet.inked(), (zRect{0, 0, 128, 1}));
}

TEST_F(Shapes, HandlesAreHitBeforeTheirTarget) {
    // Makes the inherited handles and the current one accessible to the test.
    struct Handles : SelectionHandles {
        using SelectionHandles::handles, SelectionHandles::pCurrent;
        using SelectionHandles::SelectionHandles;
    };
    const zRect target{10, 10, 50, 50};
    Handles marks(&target);
    marks.handles = {{10, 10}, {50, 50}};
    // Within 2 pixels of the handle at (50, 50), which becomes the current one. The next point is
    // 3 pixels above it: that still hits the target, but no handle, so pCurrent is null.
    EXPECT_TRUE(marks.hitTest({52, 48}) && marks.pCurrent == &marks.handles[1]);
    EXPECT_TRUE(marks.hitTest({50, 47}) && !marks.pCurrent);
    EXPECT_FALSE(marks.hitTest({53, 50}));
    // The 3 is half the side: the square is 6 wide and has its upper right corner at the given
    // point.
    EXPECT_EQ(Handles::handleRect({10, 20}, HandlePlacement::BelowLeft, 3), (zRect{4, 20, 10, 26}));

    // draw() fills the handles with the brush selected in the display. The returned object must be
    // kept, as it holds the selection until the end of the test.
    const auto brush = display.select(zBrush(RED));
    marks.draw(display);
    EXPECT_EQ(sheet.inked(), (zRect{8, 8, 52, 52}));
}

/// 300 units long, beginning at (100, 320).
template <class Axis>
std::unique_ptr<GenericAxis> placed(Orientation orientation, float min, float max) {
    auto axis = std::make_unique<Axis>(orientation);
    // With this start and length, the tests below can turn pixels into values by hand. A vertical
    // axis runs upwards, from y = 320 to 20. The margin is off so that the drawn range is exactly
    // the given one.
    axis->minEnd() = {100, 320};
    axis->maxEnd() = axis->isVertical() ? zPoint{100, 20} : zPoint{400, 320};
    axis->min() = min;
    axis->max() = max;
    axis->margin() = false;
    return axis;
}

TEST_F(Axes, TicksLandWhereTheirValuesMapInTheColourOfTheirCategory) {
    Palette colours = GraphProperties::graphPalette();
    colours.entry(static_cast<int>(ColourCategory::AxisTickMark)) = RED;
    // Has to come before the palette is selected, because a palette already selected keeps its old
    // colours.
    GraphProperties::setGraphPalette(colours);
    const auto palette = GraphProperties::selectScreenPalette(display);
    const auto ticksInRow = [&](int y) {
        std::vector<int> found;
        for (int x = 0; x < SHEET.right; ++x) {
            // Counted from the start of the axis, so the result is the distance that each value
            // should have.
            if (sheet.at({x, y}) == RED) found.push_back(x - 100);
        }
        return found;
    };

    placed<LinearAxis>(Orientation::Horizontal, 0, 2500)->paint(display, SHEET);
    // Steps of 500 in 2500 are 60 of the 300 pixels. A major tick is 6 long and covers rows 320 to
    // 325, so row 326 must be empty.
    EXPECT_EQ(ticksInRow(325), (std::vector{0, 60, 120, 180, 240, 300}));
    EXPECT_EQ(ticksInRow(326), std::vector<int>{});

    sheet.wipe();
    placed<LogAxis>(Orientation::Horizontal, 5, 50)->paint(display, SHEET);
    // 300 log10(value / 5)
    EXPECT_EQ(ticksInRow(323), (std::vector{0, 24, 44, 61, 77, 90, 181, 233, 271, 300}));
    // Minor ticks are 4 long and end at row 323. One row lower just the decade 10 is left, at 300
    // * log10(2), about 90.
    EXPECT_EQ(ticksInRow(324), std::vector{90});
}

TEST_F(Axes, TextsRunAlongTheAxisWithinItsThickness) {
    const auto palette = GraphProperties::selectPrinterPalette(display);
    for (const Orientation orientation : {Orientation::Horizontal, Orientation::Vertical}) {
        const auto axis = placed<LinearAxis>(orientation, -1000, 1000);
        axis->title() = "A title much longer than the axis is thick";
        sheet.wipe();
        axis->paint(display, SHEET);
        const zRect inked = sheet.inked();
        // The axis line is the edge of everything painted: texts lie to the left of a vertical
        // axis and below a horizontal one, and nothing crosses to the side of the graph.
        EXPECT_EQ(axis->isVertical() ? inked.right - 1 : inked.top, axis->isVertical() ? 100 : 320);
        EXPECT_NEAR(axis->isVertical() ? inked.width() : inked.height(), axis->thickness(display),
                    4);
    }
}

TEST_F(Axes, CrowdedDecadesKeepTheirTicksButNoLabelCoversAnother) {
    const auto labelsOf = [&](float max) {
        const auto axis = placed<LogAxis>(Orientation::Horizontal, 1, max);
        axis->draw(display);
        std::vector<zRect> labels;
        int majorTicks = 0;
        for (const Shape* shape : axis->cachedPicture().shapes()) {
            // Major ticks are recognised by their lower end, 320 + 6, and the labels by their
            // centred alignment. The number of ticks must not fall when labels are left out.
            if (shape->rect().bottom == 326) ++majorTicks;
            if (shape->alignment().horizontal != HorizontalAnchor::Centre) continue;
            if (shape->rect().width() == 0) continue;
            // Grown by one pixel to each side, so that neighbouring labels also keep a gap between
            // them.
            EXPECT_FALSE(!labels.empty() && shape->intersects(labels.back().grown(1, 0)));
            labels.push_back(shape->rect());
        }
        EXPECT_EQ(majorTicks, static_cast<int>(std::log10(max)) + 1);
        return labels.size();
    };
    EXPECT_EQ(labelsOf(2e9f), 10u);
    // 24 decades in 300 pixels leave about 12 for each, too few for a label at each tick. Some
    // must go, but at least six stay.
    EXPECT_GE(labelsOf(2e24f), 6u);
}

TEST_F(Axes, PictureIsReplayedUntilMarkedDirtyAndRecordsAsItDraws) {
    const auto axis = placed<LogAxis>(Orientation::Vertical, 0.002f, 30);
    // paint() may reuse the picture from an earlier call; draw(), used for the recorder below,
    // makes it anew.
    const auto painted = [&] {
        const auto palette = GraphProperties::selectPrinterPalette(display);
        sheet.wipe();
        axis->paint(display, SHEET);
        return sheet.pixels();
    };
    const auto first = painted();
    // Without markDirty() a changed limit has no effect: the stored picture is replayed with the
    // old one.
    axis->max() = 3000;
    EXPECT_TRUE(painted() == first);
    axis->markDirty();
    const auto second = painted();
    EXPECT_FALSE(second == first);

    zMetafileDisplay recorder(display);
    {
        // The palette is selected in an inner block so that its selection ends before the
        // recording is finished.
        const auto palette = GraphProperties::selectPrinterPalette(recorder);
        axis->draw(recorder);
    }
    sheet.wipe();
    recorder.finish().play(display, SHEET);
    EXPECT_TRUE(sheet.pixels() == second);
    EXPECT_TRUE(painted() == second) << "texts were measured for the metafile too";
}

TEST_F(Axes, MappingFollowsTheDrawnRange) {
    const auto linear = placed<LinearAxis>(Orientation::Horizontal, 0, 100);
    // Adds a tenth of the range at both ends: the axis draws -10 to 110, which is 2.5 pixels for
    // each unit.
    linear->margin() = true;
    zPoint point{1, 2};
    EXPECT_FALSE(linear->valueToPoint(point, 50)) << "not drawn yet";
    linear->draw(display);
    // The distance is added to the point. -6 is 4 units or 10 pixels from the start, so x goes
    // from 1 to 11, and y stays.
    EXPECT_TRUE(linear->valueToPoint(point, -6));
    EXPECT_EQ(point, (zPoint{11, 2}));
    // 112 lies beyond 110, hence false, but the point is still moved by 305 pixels, from 11 to
    // 316.
    EXPECT_FALSE(linear->valueToPoint(point, 112));
    EXPECT_EQ(point, (zPoint{316, 2}));
    // Moves the value 1 by the distance between the two points: 50 pixels are 20 units, so the
    // result is 21. The y coordinates do not count on a horizontal axis.
    EXPECT_FLOAT_EQ(linear->combine({100, 0}, {50, 9}, 1), 21);
    // 316 is past the end, so the point is pulled back to 300 and its y set to 0, and the value
    // there, 110, is returned.
    EXPECT_FLOAT_EQ(linear->clamped(point), 110);
    EXPECT_EQ(point, (zPoint{300, 0}));

    const auto log = placed<LogAxis>(Orientation::Vertical, 1, 1000);
    log->draw(display);
    // Zero has no logarithm, so the point is left as it was.
    EXPECT_FALSE(log->valueToPoint(point, 0));
    EXPECT_EQ(point, (zPoint{300, 0}));
    EXPECT_NEAR(log->pointToValue({7, -200}), 100, 1e-3);
    // On a logarithmic axis a distance is a factor: 100 pixels upwards are one of the three
    // decades, so 3 becomes 30.
    EXPECT_NEAR(log->combine({0, -200}, {0, -100}, 3), 30, 1e-3);
    log->margin() = true;
    log->draw(display);
    EXPECT_EQ(log->drawMin(), 1);
    // A tenth of the three decades is added at the upper end alone: 10^3.3 is about 1995.26. The
    // lower end stays at 1.
    EXPECT_NEAR(log->drawMax(), 1995.26, 0.01);
}

TEST_F(Axes, OddLimitsAreRepairedOrLeaveTheAxisWaiting) {
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        ValueRange limits;
        // Whether the linear axis can draw with these limits. The logarithmic axis repairs more of
        // them: a minimum that is not positive, or NaN, becomes a thousandth of the maximum, and a
        // maximum that cannot be used becomes 1.
        bool bLinearDraws;
        ValueRange logDrawn;
    } cases[] = {
        {{-9, -5}, true, {0.001f, 1}},
        {{0, 100}, true, {0.1f, 100}},
        {{5, 5}, false, {5, 5}},
        {{9, 2}, false, {9, 2}},
        {{NAN, NAN}, false, {0.001f, 1}},
        {{NAN, 100}, false, {0.1f, 100}},
        {{-1e37f, 1e37f}, true, {1e34f, 1e37f}},
        {{1, infinity}, true, {1, 1e38f}},
    };
    for (const auto& [limits, linearDraws, logDrawn] : cases) {
        SCOPED_TRACE(testing::Message() << limits.fMin << " to " << limits.fMax);
        const auto log = placed<LogAxis>(Orientation::Vertical, limits.fMin, limits.fMax);
        log->paint(display, SHEET);
        EXPECT_FLOAT_EQ(log->drawMin(), logDrawn.fMin);
        EXPECT_FLOAT_EQ(log->drawMax(), logDrawn.fMax);

        const auto linear = placed<LinearAxis>(Orientation::Vertical, limits.fMin, limits.fMax);
        linear->paint(display, SHEET);
        EXPECT_EQ(!linear->cachedPicture().shapes().isEmpty(), linearDraws);
        // The new limits are set without markDirty(). An axis that has drawn replays its old
        // picture, while one that could not draw is still dirty and takes the 7.
        linear->min() = 0;
        linear->max() = 7;
        linear->paint(display, SHEET);
        EXPECT_EQ(linear->drawMax() == 7, !linearDraws) << "only a waiting axis is still dirty";
    }
}

TEST_F(Axes, KindIsChosenByNameAndTakesOverTheSettings) {
    AxisKindEnumerator kinds;
    EXPECT_STREQ(kinds.firstName(), "Log Axis");
    EXPECT_STREQ(kinds.nextName(), "Linear Axis");
    EXPECT_EQ(kinds.nextName(), nullptr);

    const auto old = placed<LinearAxis>(Orientation::Vertical, 0, 100);
    old->title() = "Level";
    old->units() = "[V]";
    // The case of the letters counts, so this name is unknown and gives null.
    EXPECT_FALSE(kinds.createAxis("log axis", *old));
    // Checks two steps at once: the settings must pass from the old axis to the new kind and from
    // there to its clone.
    const auto axis = kinds.createAxis("Log Axis", *old)->clone();
    EXPECT_STREQ(axis->typeName(), "Log Axis");
    EXPECT_EQ(axis->title() + axis->units(), "Level[V]");
    EXPECT_TRUE(axis->isVertical() && !axis->margin() && axis->maxEnd() == old->maxEnd());
    EXPECT_EQ(axis->min(), 0);
    axis->assign(*old);
    // Creating and cloning had kept the minimum 0, but assign() on a logarithmic axis replaces it,
    // here with 1.
    EXPECT_EQ(axis->min(), 1);
}

TEST_F(Axes, AbandonedReplayOutlivesItsAxisDisplayAndPaletteAndLeaksNothing) {
    const auto abandonReplay = [&] {
        // Sheet, axis and task are held by pointers so that the call posted below can destroy them
        // while the second paint is still under way.
        auto own = std::make_unique<Sheet>();
        auto axis = placed<LogAxis>(Orientation::Horizontal, 1e-20f, 1e20f);
        auto painter = std::make_unique<Worker>();
        bool unwound = false;
        painter->work = [&] {
            // A shared_ptr calls its deleter even for a null pointer, so this sets the flag when
            // the stack of the work is unwound, and not before.
            const std::shared_ptr<void> notice(nullptr, [&](void*) { unwound = true; });
            const auto palette = GraphProperties::selectScreenPalette(own->display);
            // The first paint stores the picture, so the second one is a replay. The 40 decades
            // give it enough shapes to yield on the way.
            axis->paint(own->display, SHEET);
            // Runs during a yield of the replay and takes away the current palette, the task, the
            // axis and the sheet in turn. None of them may be used by the replay after that.
            postCall([&] {
                GraphProperties::setGraphPalette(GraphProperties::printerPalette());
                painter.reset();
                axis.reset();
                own.reset();
            });
            axis->paint(own->display, SHEET);
            ADD_FAILURE() << "the replay went on";
        };
        Task::post(painter->task());
        // The work holds references to local variables of this function, so it must have ended
        // before they go.
        EXPECT_TRUE(runUntil([&] { return unwound; }));
    };
    // A first round creates whatever is kept for later use, so that the count taken after it can
    // show a real leak in the second.
    abandonReplay();
    const int objects = liveGdiObjects();
    abandonReplay();
    EXPECT_EQ(liveGdiObjects(), objects);
}

TEST_F(Properties, SelectedPaletteDecidesTheColourEvenAfterItIsReplaced) {
    const auto traceColour = [&] {
        display.fill(SHEET, zBrush(categoryColour(ColourCategory::Trace1)));
        return sheet.at({});
    };
    Palette colours = GraphProperties::graphPalette();
    // Entry 7 is the colour of Trace1, green by default, which traceColour() paints over the sheet
    // and reads back.
    colours.entry(7) = RED;
    const int objects = liveGdiObjects();
    {
        // Selected before the palette is replaced, so this selection goes on painting green. A new
        // selection inside it paints red, and when that ends the green one is in force again.
        const auto screen = GraphProperties::selectScreenPalette(display);
        GraphProperties::setGraphPalette(colours);
        for (const auto& [select, colour] :
             {std::pair(&GraphProperties::selectScreenPalette, RED),
              std::pair(&GraphProperties::selectPrinterPalette, ZCOLOUR_BLACK)}) {
            const auto inner = select(display);
            EXPECT_EQ(traceColour(), colour);
        }
        EXPECT_EQ(traceColour(), GREEN);
    }
    EXPECT_EQ(liveGdiObjects(), objects + 3) << "one palette for each kind of output";
}

TEST_F(Properties, OptionsFileRestoresThemAndOddFilesAreReadAsFarAsTheyGo) {
    const TempFolder folder;
    IniFile saved(folder / "saved.ini", "Other");
    GraphProperties::writeIni(saved);
    // setSection() returns the section that was current before. Getting "Other" shows that writing
    // has put back the section it found.
    EXPECT_STREQ(saved.setSection("Other"), "Other");
    const std::string defaults = readFile(saved.file());
    EXPECT_TRUE(defaults.starts_with(
        "[GraphProperties]\r\nMajorTickLength=6\r\nMajorTickWidth=1\r\nMinorTickLength=4\r\n"
        "MinorTickWidth=1\r\nTitleFont=15,400,0,0,0,ARIAL\r\nUnitsFont=12,400,0,0,0,ARIAL\r\n"
        "NoOfColours=17\r\n"))
        << defaults;

    IniFile odd(folder / "odd.ini", "Other");
    // The order matters, since the properties are static and colours read in one pass stay for the
    // next. The negative count reads no colours, 8 reads C0 to C7 and so the red but not the blue,
    // and the largest reads as far as the palette goes. C17 is outside its 17 entries.
    for (const int colourCount : {INT_MIN, 8, INT_MAX}) {
        writeFile(odd.file(),
                  "[GraphProperties]\nMajorTickLength=2147483647\nUnitsFont=20,700\n"
                  "NoOfColours=" +
                      std::to_string(colourCount) +
                      "\n[GraphPalette]\nC7=255,0,0\nC8=0,0,255\nC17=1,1,1\n"
                      "[SystemPalette]\nC15=1,2,3\n");
        GraphPropertiesTracker tracker;
        // A new tracker reports a change once and is then quiet until something changes again.
        EXPECT_TRUE(tracker.hasChanged() && !tracker.hasChanged());
        GraphProperties::readIni(odd);
        EXPECT_TRUE(tracker.hasChanged());
        EXPECT_EQ(GraphProperties::graphPalette().count(), 17);
        // The graph's colour 7 is matched to the system palette: entry 10 for the default green, 9
        // once the red from the file has been read.
        EXPECT_EQ(GraphProperties::systemIndexOfGraphColour(7), colourCount > 7 ? 9 : 10);
        EXPECT_EQ(GraphProperties::graphColour(8) == BLUE, colourCount > 8);
        EXPECT_EQ(GraphProperties::systemPalette().indexOf({1, 2, 3}), 15);
    }
    // "20,700" has two of the six fields, and the height is still taken from it.
    EXPECT_EQ(GraphProperties::unitsFont().nHeight, 20);
    // The length in the file is the largest int, which reading has limited to 10000.
    EXPECT_EQ(GraphProperties::majorTickLength(), 10000);

    // Brings back the defaults for the static properties that the odd files have changed. Writing
    // them once more must give the same text, so nothing is lost on the way through a file.
    GraphProperties::readIni(saved);
    IniFile again(folder / "again.ini", "Other");
    GraphProperties::writeIni(again);
    EXPECT_EQ(readFile(again.file()), defaults);
}

}  // namespace
