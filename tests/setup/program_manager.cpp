/*
 * Plays the Program Manager's side of a DDE conversation on a thread of its own. The window
 * procedure accepts a conversation, passes commands on to be logged and acknowledged, and answers
 * the end of it. The test's thread meanwhile sets the manner and reads the log, which an atomic
 * and a mutex protect.
 */
#include "tests/setup/program_manager.h"

#include <dde.h>

namespace {

constexpr char NAME[] = "PROGMAN";

void acknowledge(HWND client, HWND sender, HGLOBAL block, bool accepted) {
    // 0x8000 is the bit of a DDE acknowledgement that means success. The block goes back with the
    // message, so the client can tell which command is answered.
    PostMessageA(
        client, WM_DDE_ACK, reinterpret_cast<WPARAM>(sender),
        PackDDElParam(WM_DDE_ACK, accepted ? 0x8000 : 0, reinterpret_cast<UINT_PTR>(block)));
}

}  // namespace

// The thread is the last member, so the others exist before it starts. Waiting for the promise
// makes hWnd valid for the caller.
ProgramManager::ProgramManager() : thread([this] { serve(); }) {
    ready.get_future().wait();
}

ProgramManager::~ProgramManager() {
    // A hanging server has to be woken first, or it would never return to its loop to find
    // WM_QUIT, and join would wait forever.
    wake();
    PostMessageA(hWnd, WM_QUIT, 0, 0);
    thread.join();
}

void ProgramManager::wake() {
    manner = Manner::Accepts;
    manner.notify_all();
}

std::vector<std::string> ProgramManager::heard() const {
    const std::scoped_lock lock(mutex);
    return log;
}

LRESULT CALLBACK ProgramManager::windowProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    auto* const self = reinterpret_cast<ProgramManager*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    const auto client = reinterpret_cast<HWND>(wParam);
    switch (message) {
        case WM_DDE_INITIATE:
            if (lParam == MAKELPARAM(GlobalFindAtomA(NAME), GlobalFindAtomA(NAME))) {
                // This acknowledgement must be sent, not posted, because the client collects
                // answers while its broadcast is still running.
                SendMessageA(client, WM_DDE_ACK, reinterpret_cast<WPARAM>(window), lParam);
            }
            return 0;
        case WM_DDE_EXECUTE: self->execute(client, reinterpret_cast<HGLOBAL>(lParam)); return 0;
        case WM_DDE_TERMINATE:
            self->note("terminate");
            PostMessageA(client, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(window), 0);
            return 0;
        default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

void ProgramManager::serve() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.lpszClassName = NAME;
    RegisterClassA(&windowClass);
    hWnd = CreateWindowExA(WS_EX_TOPMOST, NAME, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                           nullptr);
    // Messages that arrive during creation find no pointer yet, but the cases that use it belong
    // to a conversation.
    SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ready.set_value();

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    // Only the thread that created a window can destroy it.
    DestroyWindow(hWnd);
}

void ProgramManager::execute(HWND client, HGLOBAL block) {
    const std::string command = static_cast<const char*>(GlobalLock(block));
    GlobalUnlock(block);
    note(command);
    if (isEnabled()) bEnabledAtWork = true;

    if (manner == Manner::Hangs) {
        acknowledge(client, GetDesktopWindow(), block, true);
        // Blocks the whole message loop, not just this command, until wake changes the manner.
        manner.wait(Manner::Hangs);
    } else {
        acknowledge(client, hWnd, block,
                    manner == Manner::Accepts || !command.starts_with("[AddItem"));
    }
}

void ProgramManager::note(const std::string& text) {
    const std::scoped_lock lock(mutex);
    log.push_back(text);
}
