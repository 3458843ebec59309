/*
 * Holds a bar's controls in groups and works out their places. A control must pass accepts; append
 * then lets the group grow, takes the frame off the control's size and gives it the bar's font,
 * and the bar's next layout places it. On a bar along a side, both kinds of group work on a row,
 * with a column turned into one first, so placeInRow knows only rows. After its layout a group's
 * size is the room it took, from which the bar finds where the next side group starts.
 */
#include "shell/bars/control_group.h"

#include "framework/app.h"
#include "shell/bars/bar_geometry.h"

namespace {

bool refuse(const char* text, const char* caption) {
    const zWindow* owner = zApp::instance().mainWindow();
    MessageBoxA(owner ? owner->handle() : nullptr, text, caption, MB_ICONERROR);
    return false;
}

zSize largerOf(zSize a, zSize b) {
    return {std::max(a.width, b.width), std::max(a.height, b.height)};
}

void hide(ToolItem& item) {
    item.giveUpFocus();
    item.hide();
}

}  // namespace

ControlGroup::ControlGroup(ControlBar& bar, zGravity gravity, bool framed)
    : pBar(&bar), nGravity(gravity), bFramed(framed) {
    // The bar cannot be laid out here, since layout is still pure virtual at this stage; the
    // derived constructors do it.
    bar.addGroup(*this);
}

ControlGroup::~ControlGroup() {
    // Must come before the layout: the derived part is already gone, and the bar would call this
    // group's pure virtual layout.
    pBar->removeGroup(*this);
    pBar->layout();
}

bool ControlGroup::add(zWindow& control, const std::string& hint) {
    if (!accepts(control.sizer())) return false;
    append(std::make_unique<WindowItem>(control, *pBar, hint));
    return true;
}

bool ControlGroup::addButton(ToolButton& button, const char* hint) {
    if (!accepts(button.sizer())) return false;
    append(
        std::make_unique<ButtonItem>(button, *pBar, hint ? hint : commandPrompt(button.command())));
    return true;
}

bool ControlGroup::accepts(const zSizer& sizer) const {
    return !sizer.isDocked() ||
           refuse("Toolbar only supports use of zSizer", "Error - ControlGroup::add");
}

void ControlGroup::append(std::unique_ptr<ToolItem> item) {
    const zSize outer = item->size();
    grow(outer);
    // The size asked for includes the frame: in a framed group a control of 100 by 24 becomes 98
    // by 22.
    item->setSize({outer.width - 2 * inset(), outer.height - 2 * inset()});
    item->setFont(pBar->font(), true);
    pItems.append(std::move(item));
}

ToolItem* ControlGroup::find(int id) const {
    for (ToolItem* item : pItems) {
        if (item->id() == id) return item;
    }
    return nullptr;
}

bool ControlGroup::show(int id, bool shown) {
    ToolItem* item = find(id);
    if (item) shown ? item->show() : hide(*item);
    return item != nullptr;
}

bool ControlGroup::enable(int id, bool enabled) {
    ToolItem* item = find(id);
    if (!item) return false;
    if (enabled) {
        item->enable();
    } else {
        item->giveUpFocus();
        item->disable();
    }
    return true;
}

bool ControlGroup::setState(int id, bool checked) {
    ToolItem* item = find(id);
    if (item) item->setState(checked);
    return item != nullptr;
}

void ControlGroup::setFont(const zFont& font, bool redraw) {
    for (ToolItem* item : pItems) item->setFont(font, redraw);
}

// Zero means as much as the room allows: a room of 22 gives 23, or 21 inside a frame.
int ControlGroup::breadth(int requested, int room) const {
    return requested != 0 ? requested : room - 2 * inset() + 1;
}

zRect ControlGroup::placeInRow(const zRect& row, int offset, zSize item) const {
    item.height = breadth(item.height, row.height());
    if (isShared(nGravity)) item.width = row.width() - 2 * inset();
    // An item of height 18 in a row of 22 starts 2 pixels down. One that fills a framed row has
    // height 21 and starts 1 pixel down, just inside the line.
    return zRect::at({row.left + offset, row.top + (row.height() - item.height + 1) / 2}, item);
}

// ToolGroup

ToolGroup::ToolGroup(ControlBar& bar, zGravity gravity, bool framed)
    : ControlGroup(bar, gravity, framed) {
    bar.layout();
}

void ToolGroup::grow(zSize control) {
    const zSize before = szSize;
    szSize = largerOf(before, control);
    if (isLeftOrRight(gravity())) {
        szSize.width = before.width + control.width;
    } else if (isTopOrBottom(gravity())) {
        szSize.height = before.height + control.height;
    } else if (isTopOrBottom(pBar->gravity())) {
        // A shared group has no length of its own, because the bar divides the leftover room among
        // such groups.
        szSize.width = 0;
    } else if (isLeftOrRight(pBar->gravity())) {
        szSize.height = 0;
    }
}

void ToolGroup::layout(zPoint origin, zPoint corner) {
    ptOrigin = origin;
    if (!isSide(pBar->gravity())) return;
    const Turn turn(isLeftOrRight(pBar->gravity()));
    const zRect row = turn(zRect{origin.x, origin.y, corner.x, corner.y});
    int offset = inset();
    for (ToolItem* item : pItems) {
        zSize size = turn(item->size());
        if (size.width == 0) size.width = breadth(size.height, row.height());
        const zRect place = placeInRow(row, offset, size);
        item->move(turn(place));
        // In an unframed row 22 high, four controls without a size become 23 by 23, start at 0,
        // 22, 44 and 66, and make the group 89 long.
        offset += place.width() - 1;
    }
    szSize = turn(zSize{offset + 1, row.height()});
}

// ShareGroup

ShareGroup::ShareGroup(ControlBar& bar, zGravity gravity, bool framed)
    : ControlGroup(bar, gravity, framed) {
    bar.layout();
}

bool ShareGroup::accepts(const zSizer& sizer) const {
    constexpr const char* CAPTION = "Error - ShareGroup::add";
    const zSize size = sizer.rect().size();
    // The group gets a strip as long as its widest control, so a width of zero would leave it no
    // room.
    if (isLeftOrRight(gravity()) && isTopOrBottom(pBar->gravity()) && size.width == 0) {
        return refuse("For ZGRAV_LEFT or ZGRAV_RIGHT the control sizer must specify a width",
                      CAPTION);
    }
    if (isTopOrBottom(gravity()) && isLeftOrRight(pBar->gravity()) && size.height == 0) {
        return refuse("For ZGRAV_TOP or ZGRAV_BOTTOM the control sizer must specify a height",
                      CAPTION);
    }
    return ControlGroup::accepts(sizer);
}

void ShareGroup::grow(zSize control) {
    // The controls lie on top of each other, so 100 by 20 and 60 by 24 need 100 by 24.
    szSize = largerOf(szSize, control);
}

bool ShareGroup::show(int id, bool shown) {
    if (!ControlGroup::show(id, shown)) return false;
    for (ToolItem* item : pItems) {
        // Hiding a control brings no other forward, so the group can be left with none visible.
        if (shown && item->id() != id) hide(*item);
    }
    return true;
}

void ShareGroup::layout(zPoint origin, zPoint corner) {
    const zRect room{origin.x, origin.y, corner.x, corner.y};
    ptOrigin = origin;
    szSize = room.size();
    const Turn turn(isLeftOrRight(pBar->gravity()));
    for (ToolItem* item : pItems) {
        const zSize size = item->size();
        if (isSide(pBar->gravity())) {
            item->move(turn(placeInRow(turn(room), inset(), turn(size))));
        } else {
            item->move(zRect::at(
                origin + zPoint{inset(), inset()},
                {breadth(size.width, room.width()), breadth(size.height, room.height())}));
        }
    }
}
