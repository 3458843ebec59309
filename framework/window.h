// The base of every window.
//
// Lifetimes:
// - An object is bound to its HWND from WM_NCCREATE to WM_NCDESTROY. Either may end first: deleting
//   the object destroys the window, and an object whose window has gone does nothing.
// - An object belongs to whoever made it, until it is given to its parent with adopt(). From then
//   on it is deleted with the parent, or after its window has been destroyed.
// - That deletion comes through a posted message, and never while a message for the window or one
//   inside it is being handled. So a handler may open a modal loop without losing its `this`, and
//   a constructor may dispatch messages, since nobody has adopted its object yet.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/events.h"
#include "framework/gdi_objects.h"
#include "framework/handler_list.h"
#include "framework/sizer.h"

class zWindow {
public:
    using Handler = zHandlerList<zEvent&>::Handler;

    virtual ~zWindow();
    zWindow(const zWindow&) = delete;
    zWindow& operator=(const zWindow&) = delete;

    static zWindow* fromHandle(HWND window);
    /// How many window procedures are running, one inside the other.
    static int callbackDepth();

    /// Null once the window has been destroyed.
    HWND handle() const { return hWnd; }
    /// The parent of a child window, the owner of any other.
    zWindow* parent() const { return pParent; }
    /// In the order of their making.
    const std::vector<zWindow*>& children() const { return childWindows; }
    const zSizer& sizer() const { return placement; }

    template <class Window>
    Window& adopt(std::unique_ptr<Window> child) {
        Window& window = *child;
        takeOver(std::move(child));
        return window;
    }
    /// Destroys the window at once.
    virtual void destroy();
    /// Has an adopted object deleted as soon as that is safe. Asking twice is harmless.
    void deleteLater();

    /// Handlers come before the window's own handling, the last registered first; one that answers
    /// true ends the message's way.
    [[nodiscard]] zRegistration addHandler(UINT message, Handler handler);

    /// Sees every key message for this top-level window or one inside it, before it is dispatched.
    /// True when the key has been used up.
    virtual bool filterKey(MSG& /*message*/) { return false; }

    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    /// Takes one of the SW_ states. A docked window is laid out while it is shown.
    virtual void show(int state = SW_SHOWNORMAL);
    bool isVisible() const { return IsWindowVisible(hWnd); }
    void enable(bool enabled) { EnableWindow(hWnd, enabled); }
    bool isEnabled() const { return IsWindowEnabled(hWnd); }
    void setFocus();
    bool hasFocus() const { return hWnd && GetFocus() == hWnd; }

    std::string text() const;
    void setText(const std::string& text) { SetWindowTextA(hWnd, text.c_str()); }
    /// The caption of the window's message boxes.
    virtual std::string title() const { return text(); }
    /// Answers the id of the button that was pressed.
    int messageBox(const std::string& text, UINT style) const;

    zRect clientRect() const;
    /// In screen coordinates.
    zRect windowRect() const;
    zPoint toScreen(zPoint client) const;
    void move(const zRect& rect);
    /// Has the area painted without erasing it; all of the window when the area is null.
    void invalidate(const zRect& area = {});

    void setBackground(zColour colour);
    void setIcon(const char* resourceName);

protected:
    zWindow(zWindow* parent, const zSizer& sizer);

    /// Makes a window of one of our own classes, which is registered on first use.
    void create(const char* className, DWORD style);
    /// Registers the class and has its next new window bound to this object.
    void prepareToCreate(const char* className);
    /// Steps in front of the window procedure of a window that Windows has made.
    void attach(HWND window);
    /// Unbinds the object, leaving the window as it was.
    void detach();
    /// Deletes the adopted windows now, for a destructor that must see them go first.
    void deleteAdopted();

    /// Gets what no handler has dealt with, and calls the operations below.
    virtual LRESULT windowProc(zEvent& event);
    virtual LRESULT defaultProc(const zEvent& event);

    /// Lays out the docked windows.
    virtual void onSize(const zSizeEvent& event);
    virtual void onMove() {}
    /// Whether the window may close when the user asks it to.
    virtual bool canClose() { return true; }

    // Each answers whether it has dealt with the event.
    virtual bool onCommand(const zCommandEvent&) { return false; }
    virtual bool onMouseMove(const zMouseEvent&) { return false; }
    virtual bool onButtonDown(const zMouseEvent&) { return false; }
    virtual bool onButtonUp(const zMouseEvent&) { return false; }
    virtual bool onFocus(bool /*gained*/) { return false; }
    /// Fills the window with its background colour, when it has one.
    virtual bool onErase(HDC context);

private:
    friend class zApp;
    template <class>
    friend class zWindowRef;

    static LRESULT CALLBACK route(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static void deleteDoomed();
    static void announceDoomed();

    void bind(HWND window);
    void takeOver(std::unique_ptr<zWindow> child);
    bool isDeletable() const;
    bool callOperation(zEvent& event);
    void layoutDocked();

    HWND hWnd = nullptr;
    WNDPROC pOriginalProc = nullptr;
    zWindow* pParent;
    zWindow* pAdopter = nullptr;
    zSizer placement;
    std::vector<zWindow*> childWindows;
    std::vector<zWindow*> docked;
    std::vector<std::unique_ptr<zWindow>> adopted;
    std::map<UINT, zHandlerList<zEvent&>> handlers;
    zBrush backgroundBrush;
    zIcon largeIcon;
    zIcon smallIcon;
    /// Expires with the object.
    std::shared_ptr<const void> pLife = std::make_shared<char>();
};

/// A pointer to a window that turns null when the window or its object goes.
template <class Window>
class zWindowRef {
public:
    zWindowRef() = default;
    zWindowRef(Window* window) : pWindow(window) {
        if (window) pLife = window->pLife;
    }

    Window* get() const { return !pLife.expired() && pWindow->handle() ? pWindow : nullptr; }

private:
    Window* pWindow = nullptr;
    std::weak_ptr<const void> pLife;
};
