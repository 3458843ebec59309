/*
 * Builds the frame and child windows on Windows' own MDI support. The frame makes an MDICLIENT
 * control, and children are created, activated and destroyed through messages to that client. Both
 * classes end in the MDI versions of the default window procedure, which the system needs to keep
 * activation, menus and maximised children working. The frame is the application's main window
 * from construction to destruction.
 */
#include "framework/mdi.h"

#include "framework/app.h"
#include "framework/resources.h"

zMdiFrame::zMdiFrame(const std::string& title, DWORD style, int firstChildId)
    : zWindow(nullptr, zSizer()) {
    create("zMdiFrame", style | WS_CLIPCHILDREN);
    setTitle(title);
    CLIENTCREATESTRUCT settings{nullptr, static_cast<UINT>(firstChildId)};
    pClient = std::make_unique<zControl>(*this, zSizer(ZGRAV_MIDDLE), "MDICLIENT",
                                         WS_CLIPCHILDREN | WS_CLIPSIBLINGS | MDIS_ALLCHILDSTYLES, 0,
                                         &settings);
    pClient->show();
    zApp::instance().setMainWindow(this);
}

zMdiFrame::~zMdiFrame() {
    zApp::instance().setMainWindow(nullptr);
    deleteAdopted();
    // Windows destroys a menu together with the window it is attached to, but this one is still
    // held by menuBar, so it is taken off first.
    SetMenu(handle(), nullptr);
}

void zMdiFrame::setTitle(const std::string& title) {
    szTitle = title;
    setText(title);
}

void zMdiFrame::setMenu(zMenu bar, HMENU windowMenu) {
    // The new bar is put on the frame before menuBar lets go of the old one, so the frame does not
    // show a menu that has been replaced.
    pClient->send(WM_MDISETMENU, reinterpret_cast<WPARAM>(bar.handle()),
                  reinterpret_cast<LPARAM>(windowMenu));
    menuBar = std::move(bar);
    DrawMenuBar(handle());
}

void zMdiFrame::setAccelerators(const char* resourceName) {
    hAccelerators = LoadAcceleratorsA(zProgramModule(), resourceName);
}

zMdiChild* zMdiFrame::activeChild() const {
    const auto active = reinterpret_cast<HWND>(pClient->send(WM_MDIGETACTIVE));
    // The cast gives null for a window that is not a zMdiChild.
    return dynamic_cast<zMdiChild*>(fromHandle(active));
}

bool zMdiFrame::filterKey(MSG& message) {
    // The program's own accelerators come first, then the MDI keys such as Ctrl+F4.
    return (hAccelerators && TranslateAcceleratorA(handle(), hAccelerators, &message)) ||
           TranslateMDISysAccel(pClient->handle(), &message);
}

LRESULT zMdiFrame::defaultProc(const zEvent& event) {
    // Windows would give the client window the margins' room as well.
    if (event.nMessage == WM_SIZE) return 0;
    if (event.nMessage == WM_DESTROY) {
        SetMenu(handle(), nullptr);
        zApp::quit();
    }
    // The client is made only after create(), so messages that arrive during creation find none.
    return DefFrameProcA(handle(), pClient ? pClient->handle() : nullptr, event.nMessage,
                         event.wParam, event.lParam);
}

zMdiChild::zMdiChild(zMdiFrame& frame, DWORD style) : zWindow(&frame, zSizer()) {
    MDICREATESTRUCTA settings{};
    settings.szClass = "zMdiChild";
    settings.szTitle = "";
    settings.hOwner = zProgramModule();
    settings.x = settings.y = settings.cx = settings.cy = CW_USEDEFAULT;
    settings.style = style | WS_CLIPCHILDREN;
    // WM_MDICREATE sends the new window its first messages before it returns, so this has to come
    // first.
    prepareToCreate(settings.szClass);
    frame.client().send(WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&settings));
    if (!handle()) detach();
}

zMdiChild::~zMdiChild() {
    // By the time zWindow's destructor runs, this override can no longer be reached.
    zMdiChild::destroy();
}

void zMdiChild::show(int state) {
    zWindow::show(state);
    if (state == SW_HIDE) return;
    tellClient(WM_MDIACTIVATE);
    tellClient(WM_MDIREFRESHMENU);
}

void zMdiChild::destroy() {
    tellClient(WM_MDIDESTROY);
}

LRESULT zMdiChild::defaultProc(const zEvent& event) {
    return DefMDIChildProcA(handle(), event.nMessage, event.wParam, event.lParam);
}

void zMdiChild::tellClient(UINT message) const {
    // A child's parent is the client window, not the frame. Without a handle nothing is sent, so a
    // child that was never created can still be destroyed.
    if (handle()) SendMessageA(GetParent(handle()), message, reinterpret_cast<WPARAM>(handle()), 0);
}
