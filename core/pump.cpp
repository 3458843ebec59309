#include "core/pump.h"

#include "framework/app.h"

bool pumpMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return true;
        }
        zApp::dispatch(message);
    }
    return false;
}

void waitForMessage() {
    zApp::instance().waitForMessage();
}

int callbackDepth() {
    return zWindow::callbackDepth();
}

zRegistration addIdleHook(std::function<bool()> hook) {
    return zApp::instance().addIdleHandler(std::move(hook));
}
