/*
 * Ties zWindow objects to their HWNDs, routes messages to them and decides when they are deleted.
 * Windows made here are bound through pCreating at WM_NCCREATE, existing ones by attach(). route()
 * offers a message to the registered handlers, then to windowProc(), which tries the operations
 * before the default procedure. The stack of running procedures holds deletion back: deleteLater()
 * lists a window as doomed, announceDoomed() asks for a posted message once one can go, and
 * deleteDoomed() frees it.
 */
#include "framework/window.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "framework/app.h"
#include "framework/resources.h"

namespace {

std::unordered_map<HWND, zWindow*> boundWindows;
/// The object whose window is being made.
zWindow* pCreating = nullptr;
/// The windows whose procedures are running, outermost first.
std::vector<const zWindow*> dispatching;
/// The windows that have asked to be deleted.
std::vector<zWindow*> doomed;

WNDPROC replaceProc(HWND window, WNDPROC proc) {
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
}

}  // namespace

// The parent merely lists the window here. Ownership comes with takeOver(), and a part in the
// layout with show().
zWindow::zWindow(zWindow* parent, const zSizer& sizer) : pParent(parent), placement(sizer) {
    if (pParent) pParent->childWindows.push_back(this);
}

zWindow::~zWindow() {
    // Expires first, so that a zWindowRef reads null during the rest of the destruction.
    pLife.reset();
    deleteAdopted();
    for (zWindow* child : childWindows) child->pParent = nullptr;
    if (pParent) {
        std::erase(pParent->childWindows, this);
        std::erase(pParent->docked, this);
    }
    std::erase(doomed, this);
    // Blanked rather than erased, because route() has yet to pop the entry and tests it for null
    // after its steps.
    std::ranges::replace(dispatching, this, nullptr);

    const HWND window = hWnd;
    // Unbound first, so that the messages sent by DestroyWindow() do not reach a half-destroyed
    // object. This clears hWnd, hence the copy.
    detach();
    if (window) DestroyWindow(window);
}

zWindow* zWindow::fromHandle(HWND window) {
    const auto found = boundWindows.find(window);
    return found == boundWindows.end() ? nullptr : found->second;
}

int zWindow::callbackDepth() {
    return static_cast<int>(dispatching.size());
}

// Making and binding

void zWindow::create(const char* className, DWORD style) {
    const zRect& rect = placement.rect();
    // CW_USEDEFAULT works for overlapped windows alone. Given as x and width, it makes Windows
    // ignore the top and height too.
    const bool anywhere = rect.isNull() && !(style & (WS_CHILD | WS_POPUP));
    prepareToCreate(className);
    CreateWindowExA(0, className, "", style, anywhere ? CW_USEDEFAULT : rect.left, rect.top,
                    anywhere ? CW_USEDEFAULT : rect.width(), rect.height(),
                    pParent ? pParent->hWnd : nullptr, nullptr, zProgramModule(), nullptr);
}

void zWindow::prepareToCreate(const char* className) {
    WNDCLASSA windowClass{};
    if (!GetClassInfoA(zProgramModule(), className, &windowClass)) {
        windowClass.lpfnWndProc = route;
        windowClass.hInstance = zProgramModule();
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.lpszClassName = className;
        RegisterClassA(&windowClass);
    }
    pCreating = this;
}

void zWindow::attach(HWND window) {
    if (!window) return;
    // Bound before the procedure is replaced, because route() gives a window without an object the
    // plain default handling.
    bind(window);
    pOriginalProc = replaceProc(window, route);
}

void zWindow::bind(HWND window) {
    hWnd = window;
    boundWindows[window] = this;
}

void zWindow::detach() {
    // Otherwise the next window to be made could be bound to an object that is gone.
    if (pCreating == this) pCreating = nullptr;
    if (!hWnd) return;
    if (pOriginalProc) replaceProc(hWnd, pOriginalProc);
    boundWindows.erase(std::exchange(hWnd, nullptr));
}

// Ownership

void zWindow::takeOver(std::unique_ptr<zWindow> child) {
    child->pAdopter = this;
    // With its window already gone, no WM_NCDESTROY will come to doom the child.
    if (!child->hWnd) child->deleteLater();
    adopted.push_back(std::move(child));
    announceDoomed();
}

void zWindow::destroy() {
    if (hWnd) DestroyWindow(hWnd);
}

void zWindow::deleteLater() {
    if (std::ranges::find(doomed, this) == doomed.end()) doomed.push_back(this);
    announceDoomed();
}

// A running procedure holds back its own window and each parent above it. Blanked entries hold
// back nothing, and a window without an adopter is not ours to delete.
bool zWindow::isDeletable() const {
    for (const zWindow* window : dispatching) {
        for (; window; window = window->pParent) {
            if (window == this) return false;
        }
    }
    return pAdopter != nullptr;
}

void zWindow::announceDoomed() {
    if (std::ranges::any_of(doomed, &zWindow::isDeletable)) zApp::instance().postDeletion();
}

void zWindow::deleteDoomed() {
    // A destructor may doom or delete other windows, so look afresh each time.
    for (;;) {
        const auto next = std::ranges::find_if(doomed, &zWindow::isDeletable);
        if (next == doomed.end()) return;
        auto& siblings = std::exchange((*next)->pAdopter, nullptr)->adopted;
        const auto slot = std::ranges::find(siblings, *next, &std::unique_ptr<zWindow>::get);
        // Taken out of the list before it is deleted, so that its destructor finds the list in
        // order. The destructor also strikes it off the doomed list, without which the search
        // would find it again.
        const std::unique_ptr<zWindow> window = std::move(*slot);
        siblings.erase(slot);
    }
}

void zWindow::deleteAdopted() {
    // The last adopted goes first. The list is tested afresh each time, as a destructor may change
    // it.
    while (!adopted.empty()) {
        const std::unique_ptr<zWindow> window = std::move(adopted.back());
        adopted.pop_back();
        window->pAdopter = nullptr;
    }
}

// Messages

LRESULT CALLBACK zWindow::route(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // pCreating is cleared at once, so that a window made while this one is being created is not
    // bound to the same object. Messages before WM_NCCREATE, such as WM_GETMINMAXINFO, find no
    // object and get the default handling.
    if (message == WM_NCCREATE && pCreating) std::exchange(pCreating, nullptr)->bind(window);
    zWindow* const self = fromHandle(window);
    if (!self) return DefWindowProcA(window, message, wParam, lParam);

    // Any step may delete an object that nobody has adopted; its entry then turns null.
    dispatching.push_back(self);
    zEvent event{message, wParam, lParam};
    const auto chain = self->handlers.find(message);
    const bool handled = chain != self->handlers.end() && chain->second.offer(event);
    if (!handled && dispatching.back()) event.nResult = self->windowProc(event);
    // This is the last message that a window gets. Deletion is merely requested, since this
    // procedure is still on the stack.
    if (message == WM_NCDESTROY && dispatching.back()) {
        self->detach();
        if (self->pAdopter) self->deleteLater();
    }
    dispatching.pop_back();
    announceDoomed();
    return event.nResult;
}

zRegistration zWindow::addHandler(UINT message, Handler handler) {
    return handlers[message].add(std::move(handler));
}

LRESULT zWindow::windowProc(zEvent& event) {
    // An operation may destroy the window or delete the object, after which no member may be
    // touched.
    const zWindowRef self(this);
    return callOperation(event) || !self.get() ? event.nResult : defaultProc(event);
}

bool zWindow::callOperation(zEvent& event) {
    switch (event.nMessage) {
        case WM_SIZE:
            onSize({{LOWORD(event.lParam), HIWORD(event.lParam)}, event.wParam});
            return false;
        case WM_MOVE: onMove(); return false;
        // A refusal ends the message here; otherwise DefWindowProcA() destroys the window.
        case WM_CLOSE: return !canClose();
        case WM_COMMAND: return onCommand({LOWORD(event.wParam), HIWORD(event.wParam)});
        case WM_MOUSEMOVE: return onMouseMove(zMouseEvent(event));
        case WM_LBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_RBUTTONDOWN: return onButtonDown(zMouseEvent(event));
        case WM_LBUTTONUP:
        case WM_MBUTTONUP:
        case WM_RBUTTONUP: return onButtonUp(zMouseEvent(event));
        case WM_SETFOCUS: return onFocus(true);
        case WM_KILLFOCUS: return onFocus(false);
        case WM_ERASEBKGND:
            event.nResult = onErase(reinterpret_cast<HDC>(event.wParam));
            return event.nResult != 0;
        default: return false;
    }
}

LRESULT zWindow::defaultProc(const zEvent& event) {
    // A replaced procedure may be a handle instead of an address, so it has to go through
    // CallWindowProcA().
    return CallWindowProcA(pOriginalProc ? pOriginalProc : DefWindowProcA, hWnd, event.nMessage,
                           event.wParam, event.lParam);
}

LRESULT zWindow::send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return hWnd ? SendMessageA(hWnd, message, wParam, lParam) : 0;
}

// Layout

void zWindow::show(int state) {
    if (pParent && placement.isDocked()) {
        // Keeps the window from being listed twice. Shown again, it moves to the end and claims
        // its strip after the others of its kind.
        std::erase(pParent->docked, this);
        if (state != SW_HIDE) pParent->docked.push_back(this);
        pParent->layoutDocked();
    }
    ShowWindow(hWnd, state);
}

void zWindow::onSize(const zSizeEvent& event) {
    // A minimised window's client area is empty, and a layout would squash the docked windows.
    if (event.nType != SIZE_MINIMIZED) layoutDocked();
}

void zWindow::layoutDocked() {
    // A copy, because moving a window sends messages whose handlers may show or hide others.
    std::vector<zWindow*> sidesFirst = docked;
    // False sorts before true, so the sides claim first, in the order of their showing. In 200 by
    // 100, a top strip of 20 and then a left strip of 50 leave the filling windows the room from
    // (50, 20) to (200, 100).
    std::ranges::stable_sort(sidesFirst, {}, [](zWindow* w) { return w->placement.fills(); });
    zRect room = clientRect();
    for (zWindow* window : sidesFirst) window->move(window->placement.claim(room));
}

zRect zWindow::clientRect() const {
    RECT rect{};
    GetClientRect(hWnd, &rect);
    return fromWin32(rect);
}

zRect zWindow::windowRect() const {
    RECT rect{};
    GetWindowRect(hWnd, &rect);
    return fromWin32(rect);
}

zPoint zWindow::toScreen(zPoint client) const {
    POINT point = toWin32(client);
    ClientToScreen(hWnd, &point);
    return fromWin32(point);
}

void zWindow::move(const zRect& rect) {
    MoveWindow(hWnd, rect.left, rect.top, rect.width(), rect.height(), TRUE);
}

// Looks

void zWindow::invalidate(const zRect& area) {
    const RECT rect = toWin32(area);
    if (hWnd) InvalidateRect(hWnd, area.isNull() ? nullptr : &rect, FALSE);
}

void zWindow::setFocus() {
    if (hWnd) SetFocus(hWnd);
}

std::string zWindow::text() const {
    // The reported length leaves out the terminator and may be too large, hence the extra byte and
    // the cut that follows.
    std::string text(GetWindowTextLengthA(hWnd) + 1, '\0');
    text.resize(GetWindowTextA(hWnd, text.data(), static_cast<int>(text.size())));
    return text;
}

int zWindow::messageBox(const std::string& text, UINT style) const {
    return MessageBoxA(hWnd, text.c_str(), title().c_str(), style);
}

void zWindow::setBackground(zColour colour) {
    backgroundBrush = zBrush(colour);
}

bool zWindow::onErase(HDC context) {
    const RECT rect = toWin32(clientRect());
    return backgroundBrush && FillRect(context, &rect, backgroundBrush.handle());
}

// WM_SETICON passes handles without copying the icons, so they are held in members and not in
// locals.
void zWindow::setIcon(const char* resourceName) {
    largeIcon = zIcon::fromResource(resourceName);
    smallIcon = zIcon::fromResource(resourceName, GetSystemMetrics(SM_CXSMICON));
    send(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(largeIcon.handle()));
    send(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon.handle()));
}
