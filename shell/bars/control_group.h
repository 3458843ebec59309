// The groups in which a bar holds its controls.
#pragma once

#include "shell/bars/tool_item.h"

/// A group is on its bar for as long as it lives, and must not outlive it. It borrows its controls,
/// and names them by their ids; an operation answers false when it has no such control.
class ControlGroup {
public:
    virtual ~ControlGroup();
    ControlGroup(const ControlGroup&) = delete;
    ControlGroup& operator=(const ControlGroup&) = delete;

    zGravity gravity() const { return nGravity; }
    bool isFramed() const { return bFramed; }
    zSize size() const { return szSize; }
    zRect rect() const { return zRect::at(ptOrigin, szSize); }

    /// A control whose sizer does not suit the group is refused, with a message box.
    bool add(zWindow& control, const std::string& hint = {});
    /// Without a hint, the button has its command's prompt.
    bool addButton(ToolButton& button, const char* hint = nullptr);

    virtual bool show(int id, bool shown);
    bool enable(int id, bool enabled);
    bool setState(int id, bool checked);
    void setFont(const zFont& font, bool redraw);

    virtual void layout(zPoint origin, zPoint corner) = 0;

protected:
    /// A framed group has a sunken line around it, and its controls one pixel further in.
    ControlGroup(ControlBar& bar, zGravity gravity, bool framed);

    virtual bool accepts(const zSizer& sizer) const;
    virtual void grow(zSize control) = 0;

    int inset() const { return bFramed ? 1 : 0; }
    /// The length across the room of an item that asks for this much.
    int breadth(int requested, int room) const;
    /// The place of an item, centred across a row and this far along it.
    zRect placeInRow(const zRect& row, int offset, zSize item) const;

    List<std::unique_ptr<ToolItem>> pItems;
    ControlBar* pBar;
    zSize szSize;
    zPoint ptOrigin;

private:
    void append(std::unique_ptr<ToolItem> item);
    ToolItem* find(int id) const;

    zGravity nGravity;
    bool bFramed;
};

/// Lines its controls up along the bar; neighbours share one pixel. A control without a size
/// becomes a square as thick as the bar allows.
class ToolGroup : public ControlGroup {
public:
    ToolGroup(ControlBar& bar, zGravity gravity, bool framed);

    void layout(zPoint origin, zPoint corner) override;

private:
    void grow(zSize control) override;
};

/// Puts all its controls in one place, where showing one hides the others.
class ShareGroup : public ControlGroup {
public:
    ShareGroup(ControlBar& bar, zGravity gravity, bool framed);

    bool show(int id, bool shown) override;
    void layout(zPoint origin, zPoint corner) override;

private:
    bool accepts(const zSizer& sizer) const override;
    void grow(zSize control) override;
};
