/*
 * Runs the message loop and hangs the shared services on one hidden window, whose messages carry
 * both the timer ticks and the deferred deletion of windows. Each step either calls the idle
 * handlers or fetches and dispatches one message.
 */
#include "framework/app.h"

namespace {

constexpr int TICK_MS = 100;
constexpr UINT DELETE_MESSAGE = WM_APP;

zApp* pInstance = nullptr;

}  // namespace

zApp::zApp(HINSTANCE previousInstance)
    : hPreviousInstance(previousInstance), serviceWindow(nullptr, zSizer(), WS_POPUP, "zService") {
    pInstance = this;
    SetTimer(serviceWindow.handle(), 1, TICK_MS, nullptr);
    deletion = serviceWindow.addHandler(DELETE_MESSAGE, [this](zEvent&) {
        // Cleared first, so that a deletion requested while windows are being deleted posts a new
        // message.
        bDeletionPosted = false;
        zWindow::deleteDoomed();
        return true;
    });
}

zApp::~zApp() {
    pInstance = nullptr;
}

zApp& zApp::instance() {
    return *pInstance;
}

int zApp::messageBox(const std::string& text, UINT style) const {
    return pMainWindow ? pMainWindow->messageBox(text, style)
                       : MessageBoxA(nullptr, text.c_str(), "", style);
}

void zApp::run() {
    while (step()) {
    }
}

bool zApp::step() {
    MSG message;
    // The message is only looked at and stays queued for the next turn. Without idle handlers the
    // loop goes straight to GetMessageA, which sleeps instead of spinning.
    if (!idleHandlers.isEmpty() && !PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
        idleHandlers.callAll();
        return true;
    }
    if (GetMessageA(&message, nullptr, 0, 0) <= 0) {
        nExitCode = static_cast<int>(message.wParam);
        return false;
    }
    dispatch(message);
    return true;
}

void zApp::dispatch(MSG& message) {
    // Only the window that the key is meant for is asked: the frame's accelerators would otherwise
    // swallow F1 in a dialog.
    if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) {
        zWindow* topLevel = zWindow::fromHandle(GetAncestor(message.hwnd, GA_ROOT));
        if (topLevel && topLevel->filterKey(message)) return;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

zRegistration zApp::addIdleHandler(std::function<bool()> handler) {
    return idleHandlers.add(std::move(handler));
}

void zApp::waitForMessage() const {
    // A count of 1 is the application's own reference; each registration from keepAwake() adds
    // one.
    if (pAwake.use_count() == 1) WaitMessage();
}

zRegistration zApp::addTimer(int periodMs, std::function<void()> callback) {
    return serviceWindow.addHandler(
        WM_TIMER, [periodMs, call = std::move(callback), elapsedMs = 0](zEvent&) mutable {
            elapsedMs += TICK_MS;
            // For a period of 250 the ticks add up to 100, 200 and 300, so the callback runs at
            // the third.
            if (elapsedMs >= periodMs) {
                elapsedMs = 0;
                call();
            }
            return false;
        });
}

void zApp::postDeletion() {
    // One pending message serves any number of requests. If posting fails, the flag stays false
    // and the next request tries again.
    if (!bDeletionPosted) {
        bDeletionPosted = PostMessageA(serviceWindow.handle(), DELETE_MESSAGE, 0, 0);
    }
}
