/*
 * Runs a bar at the edge of the main window: its face, the placing of its groups, its font and
 * pictures, and the timer it shares with the other bars. A change of size sets the frame
 * rectangle, and layout then hands out the area inside it: groups with a side take strips from it
 * in turn, and shared groups divide what is left. Painting comes last, because the sunken frames
 * are drawn from the rectangles that the groups got in layout. The handler list and the weak timer
 * reference are common to all bars.
 */
#include "shell/bars/control_bar.h"

#include "framework/app.h"
#include "graph/shapes/selection_handles.h"
#include "shell/bars/bar_geometry.h"
#include "shell/bars/control_group.h"
#include "shell/pictures/system_colours.h"

namespace {

constexpr int TICK_MS = 200;
constexpr int END_MARGIN = 12;
constexpr int SIDE_MARGIN = 3;

List<std::unique_ptr<TickHandler>> tickHandlers;
/// Every bar holds a share of the one timer.
zRegistration::weak_type runningTimer;

zFont makeBarFont() {
    constexpr int POINTS = 10;
    return zFont({.szFace = "Helv",
                  .nHeight = MulDiv(POINTS, zScreenDisplay().capability(LOGPIXELSY), 72),
                  .nWeight = FW_NORMAL,
                  .nPitchAndFamily = VARIABLE_PITCH});
}

bool replaceStrip(std::unique_ptr<ImageStrip>& slot, std::unique_ptr<ImageStrip> strip) {
    if (!strip) return false;
    slot = std::move(strip);
    return true;
}

void drawRaisedFace(zDisplay& display, const zRect& r) {
    display.fill({r.left + 2, r.top + 2, r.right - 1, r.bottom - 1}, zBrush(clrButtonFace));
    drawEdge(display, clrButtonHighlight,
             {{r.left + 1, r.bottom - 2}, {r.left + 1, r.top + 1}, {r.right - 1, r.top + 1}});
    drawEdge(display, clrButtonShadow,
             {{r.left + 2, r.bottom - 1}, {r.right - 1, r.bottom - 1}, {r.right - 1, r.top + 1}});
    drawEdge(display, clrWindowFrame,
             {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft(), r.topLeft()});
}

void drawSunkenFrame(zDisplay& display, const zRect& r) {
    drawEdge(display, clrButtonShadow, {{r.left, r.bottom - 1}, r.topLeft(), r.topRight()});
    drawEdge(display, clrButtonHighlight, {{r.left + 1, r.bottom}, r.bottomRight(), r.topRight()});
}

}  // namespace

ControlBar::ControlBar(zMdiFrame& frame, zGravity gravity, int thickness)
    : zMdiMargin(frame, zSizer(gravity, thickness)),
      pFrame(&frame),
      pFont(makeBarFont()),
      nMarginX(isTopOrBottom(gravity) ? END_MARGIN : SIDE_MARGIN),
      nMarginY(isLeftOrRight(gravity) ? END_MARGIN : SIDE_MARGIN),
      sharedTimer(runningTimer.lock()) {
    // The first bar starts the timer and later ones join it through the weak reference. This must
    // happen before the next line, since addTickHandler drops a handler while there is no timer.
    if (!sharedTimer) runningTimer = sharedTimer = zApp::instance().addTimer(TICK_MS, onSharedTick);
    addTickHandler({this, &ControlBar::tick});
    activation = frame.addHandler(WM_ACTIVATE, [this](zEvent& event) {
        onActivate(LOWORD(event.wParam) != WA_INACTIVE);
        return false;
    });
    setBackground(clrButtonFace);
    // Named in full because an override in a derived bar cannot run yet: that part of the object
    // is not constructed.
    ControlBar::show();
}

ControlBar::~ControlBar() {
    removeTickHandler({this, &ControlBar::tick});
}

void ControlBar::show(int state) {
    if (state == SW_HIDE) {
        suspendTips();
        clearStatusHint();
    } else {
        resumeTips();
    }
    zMdiMargin::show(state);
    if (handle()) UpdateWindow(handle());
}

void ControlBar::setFont(zFont font, bool redraw) {
    if (!font) return;
    // The groups come first, because the next line moves the font away. Controls added later take
    // theirs from pFont.
    for (ControlGroup* group : pGroups) group->setFont(font, redraw);
    pFont = std::move(font);
}

bool ControlBar::setEnabledStrip(std::unique_ptr<ImageStrip> strip) {
    return replaceStrip(pEnabledStrip, std::move(strip));
}

bool ControlBar::setDisabledStrip(std::unique_ptr<ImageStrip> strip) {
    return replaceStrip(pDisabledStrip, std::move(strip));
}

void ControlBar::returnFocus() {
    zMdiFrame* frame = pFrame.get();
    if (!frame) return;
    zWindow* child = frame->activeChild();
    (child ? child : frame)->setFocus();
}

// The shared tick

void ControlBar::addTickHandler(const TickHandler& handler) {
    if (handler && !runningTimer.expired()) {
        tickHandlers.append(std::make_unique<TickHandler>(handler));
    }
}

// Finds the entry by equality, so the caller may pass a newly made handler, as the destructor
// does. Only the first match goes, and the loop ends there because the list has changed under it.
void ControlBar::removeTickHandler(const TickHandler& handler) {
    for (const TickHandler* entry : tickHandlers) {
        if (*entry != handler) continue;
        tickHandlers.remove(tickHandlers.find(entry));
        return;
    }
}

void ControlBar::onSharedTick() {
    for (const TickHandler* handler : tickHandlers) (*handler)();
}

// Layout

void ControlBar::onSize(const zSizeEvent& event) {
    // A minimized bar keeps its last layout.
    if (event.nType == SIZE_MINIMIZED) return;
    setFrameRect(event.size);
    layout();
}

void ControlBar::setFrameRect(zSize client) {
    // An empty rectangle stands for no room at all: layout then places nothing.
    rcFrame = client.width > 0 && client.height > 0 ? frameRect(gravity(), client) : zRect{};
}

void ControlBar::layout() {
    if (rcFrame.width() > 0 && rcFrame.height() > 0) {
        const zPoint margin{nMarginX, nMarginY};
        const zPoint origin = rcFrame.topLeft() + margin;
        zPoint corner = rcFrame.bottomRight();
        pointDifference(corner, margin);
        zRect area{origin.x, origin.y, corner.x, corner.y};
        const bool hasRoom = placeSideGroups(area);
        // An empty area sends the shared groups out of sight, so that they do not cover the side
        // groups that used up the room.
        placeSharedGroups(hasRoom ? area : zRect{});
    }
    paint();
}

/// Takes the groups' room out of the area, and stops with false when that has been used up.
bool ControlBar::placeSideGroups(zRect& area) {
    for (ControlGroup* group : pGroups) {
        const zGravity side = group->gravity();
        if (isSide(side)) {
            const zRect strip = stripAlong(side, area, group->size());
            group->layout(strip.topLeft(), strip.bottomRight());
            // Only now does a group know its size, if its controls take theirs from the bar.
            area = areaBeside(side, area, group->size(), nSpacing);
        }
        // Groups after this one are not laid out and keep the place they had.
        if (area.width() < nSpacing || area.height() < nSpacing) return false;
    }
    return true;
}

/// Gives them equal parts of the area or, when those would be too small, a place out of sight.
void ControlBar::placeSharedGroups(const zRect& area) {
    if (!isSide(gravity())) return;
    std::vector<ControlGroup*> shared;
    for (ControlGroup* group : pGroups) {
        if (isShared(group->gravity())) shared.push_back(group);
    }
    // Without this the division below would be by zero.
    if (shared.empty()) return;

    const Turn turn(isLeftOrRight(gravity()));
    // Lies one pixel below the frame and has no size. It is already in the bar's own coordinates,
    // so it is not turned.
    const zRect outOfSight = zRect::at({rcFrame.left, rcFrame.bottom + 1}, {});
    zRect row = turn(area);
    // The last part needs no gap after it, so one gap is added before dividing. A row from 0 to
    // 100 with a gap of 8 and two groups gives cells of 54, and parts from 0 to 46 and from 54 to
    // 100.
    const int cell = (row.width() + nSpacing) / static_cast<int>(shared.size());
    for (ControlGroup* group : shared) {
        const zRect part{row.left, row.top, row.left + cell - nSpacing, row.bottom};
        const bool fits = row.width() > nSpacing && cell > nSpacing && row.height() > 0;
        const zRect place = fits ? turn(part) : outOfSight;
        group->layout(place.topLeft(), place.bottomRight());
        row.left += cell;
    }
}

bool ControlBar::onErase(HDC context) {
    zMdiMargin::onErase(context);
    paint();
    return true;
}

void ControlBar::paint() {
    zWindowDisplay display(*this);
    const zDisplayLock lock = display.lock();
    drawRaisedFace(display, rcFrame);
    for (const ControlGroup* group : pGroups) {
        if (group->isFramed()) drawSunkenFrame(display, group->rect());
    }
}
