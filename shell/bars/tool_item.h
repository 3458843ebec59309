// The controls of a bar, as their groups see them.
#pragma once

#include "shell/bars/tool_button.h"

/// Holds a control's hint and size, and tells the bar what the mouse and keyboard do on it. Once
/// the control has gone, nothing is done.
class ToolItem {
public:
    ToolItem(zWindow& control, ControlBar& bar, std::string hint);
    virtual ~ToolItem() = default;
    ToolItem(const ToolItem&) = delete;
    ToolItem& operator=(const ToolItem&) = delete;

    int id() const { return nId; }
    /// A length of 0 is left to the group; once placed, the item keeps the size that it was given.
    zSize size() const { return rcItem.size(); }
    void setSize(zSize size);

    virtual void setState(bool checked) = 0;
    virtual void move(const zRect& place);
    virtual void enable() = 0;
    virtual void disable() = 0;
    void show();
    void hide();
    void setFont(const zFont& font, bool redraw);
    /// Hands the keyboard back to the frame if the control has it.
    void giveUpFocus();

protected:
    zWindow* control() const { return pControl.get(); }

private:
    void listen(std::initializer_list<UINT> messages, const std::function<void(zEvent&)>& listener);
    void onFocus(bool gained) { bHasFocus = gained; }
    void onMouseMove(const zMouseEvent& event);

    ControlBar* pBar;
    zWindowRef<zWindow> pControl;
    std::string szHint;
    zRect rcItem;
    int nId;
    bool bHasFocus = false;
    std::vector<zRegistration> listeners;
};

class ButtonItem : public ToolItem {
public:
    ButtonItem(ToolButton& button, ControlBar& bar, std::string hint)
        : ToolItem(button, bar, std::move(hint)) {}

    void setState(bool checked) override;
    void enable() override;
    void disable() override;

private:
    ToolButton* button() const { return static_cast<ToolButton*>(control()); }
};

class WindowItem : public ToolItem {
public:
    using ToolItem::ToolItem;

    void setState(bool) override {}
    void move(const zRect& place) override;
    void enable() override;
    void disable() override;
};
