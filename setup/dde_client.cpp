/*
 * Sends the commands that create the program group to Program Manager over DDE. A window that is
 * never shown stands for the conversation: creating it finds or starts the server, sending it
 * WM_DDE_EXECUTE relays one command and answers whether it was accepted, and destroying it ends
 * the conversation. The server's handle is kept in the window's extra bytes, null while there is
 * no conversation. The window class must be registered before items are added, or the window
 * cannot be created.
 */
#include "setup/dde_client.h"

#include <windows.h>

#include <dde.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "setup/group_commands.h"
#include "setup/installer.h"
#include "setup/owner.h"

namespace {

constexpr char CLIENT_CLASS[] = "DDEClient";
/// The service, the topic, the program and the class of its main window.
constexpr char PROGRAM_MANAGER[] = "PROGMAN";

constexpr DWORD INITIATE_LIMIT_MS = 5000;
constexpr DWORD ACKNOWLEDGE_LIMIT_MS = 10000;
constexpr DWORD TERMINATE_LIMIT_MS = 3000;
constexpr DWORD SHELL_LIMIT_MS = 2000;
constexpr UINT_PTR ACK_ACCEPTED = 0x8000;

using Window = Owner<HWND, DestroyWindow>;

HWND serverOf(HWND client) {
    return reinterpret_cast<HWND>(GetWindowLongPtrA(client, 0));
}

void setServer(HWND client, HWND server) {
    SetWindowLongPtrA(client, 0, reinterpret_cast<LONG_PTR>(server));
}

// DDE messages carry the sender's window in wParam, by which the receiver tells its partner from
// others.
bool post(HWND client, HWND server, UINT message, LPARAM lParam = 0) {
    return PostMessageA(server, message, reinterpret_cast<WPARAM>(client), lParam);
}

/// Waits for the server to post that message and answers its lParam. Others' are thrown away.
std::optional<LPARAM> await(HWND client, HWND server, UINT message, DWORD limitMs) {
    const DWORD start = GetTickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    for (DWORD waited = 0; waited < limitMs; waited = GetTickCount() - start) {
        MSG posted;
        if (!PeekMessageA(&posted, client, message, message, PM_REMOVE)) {
            // With no handles to wait for, this sleeps until a message arrives or the rest of the
            // limit has passed, and the loop then looks again.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, limitMs - waited,
                                      QS_POSTMESSAGE | QS_SENDMESSAGE);
        } else if (reinterpret_cast<HWND>(posted.wParam) == server) {
            return posted.lParam;
        } else {
            FreeDDElParam(message, posted.lParam);
        }
    }
    return std::nullopt;
}

// A server answers the broadcast by sending WM_DDE_ACK back while the broadcast still runs, and
// onServerAnswer stores it. The stored handle is therefore the result, not what
// SendMessageTimeoutA returns.
bool findServer(HWND client, LPARAM serviceAndTopic) {
    SendMessageTimeoutA(HWND_BROADCAST, WM_DDE_INITIATE, reinterpret_cast<WPARAM>(client),
                        serviceAndTopic, SMTO_ABORTIFHUNG, INITIATE_LIMIT_MS, nullptr);
    return serverOf(client) != nullptr;
}

bool initiate(HWND client, LPARAM serviceAndTopic) {
    if (findServer(client, serviceAndTopic)) return true;
    char program[100] = "";
    // The low word is the service atom, whose name doubles as the program to start when nobody has
    // answered.
    GlobalGetAtomNameA(LOWORD(serviceAndTopic), program, sizeof program);
    WinExec(program, SW_RESTORE);
    return findServer(client, serviceAndTopic);
}

/// Only the first server to answer stays.
void onServerAnswer(HWND client, HWND sender) {
    if (!serverOf(client)) setServer(client, sender);
    // The server stored just above equals itself here and is kept; a later one is told to end its
    // conversation.
    if (sender != serverOf(client)) post(client, sender, WM_DDE_TERMINATE);
}

bool relayCommand(HWND client, LPARAM command) {
    const HWND server = serverOf(client);
    if (!server || !post(client, server, WM_DDE_EXECUTE, command)) return false;
    const auto acknowledgement = await(client, server, WM_DDE_ACK, ACKNOWLEDGE_LIMIT_MS);
    if (!acknowledgement) return false;

    UINT_PTR status = 0, block = 0;
    UnpackDDElParam(WM_DDE_ACK, *acknowledgement, &status, &block);
    FreeDDElParam(WM_DDE_ACK, *acknowledgement);
    // The status is a set of bits: 0x8000 means accepted, while 0x4000 alone, a busy server,
    // counts as refused.
    return status & ACK_ACCEPTED;
}

void discardData(LPARAM data) {
    UINT_PTR block = 0, item = 0;
    // The handles must be unpacked first, since FreeDDElParam releases the packing. It frees
    // neither the block nor the atom, which is done separately.
    UnpackDDElParam(WM_DDE_DATA, data, &block, &item);
    FreeDDElParam(WM_DDE_DATA, data);
    if (block) GlobalFree(reinterpret_cast<HGLOBAL>(block));
    GlobalDeleteAtom(static_cast<ATOM>(item));
}

/// Ends the conversation and answers the server that it was with, if any.
HWND hangUp(HWND client) {
    const HWND server = serverOf(client);
    // Clearing the handle first makes a second call do nothing. If the server has already ended
    // the conversation, WM_DESTROY finds no server and does not wait.
    setServer(client, nullptr);
    return server && post(client, server, WM_DDE_TERMINATE) ? server : nullptr;
}

/// The window exists only together with its conversation.
LRESULT CALLBACK DdeClientWndProc(HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto sender = reinterpret_cast<HWND>(wParam);
    switch (message) {
        case WM_NCCREATE: {
            const void* const atoms = reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams;
            // A zero answer makes CreateWindowExA fail, so no window is left when no server was
            // found.
            return DefWindowProcA(client, message, wParam, lParam) &&
                   initiate(client, reinterpret_cast<LPARAM>(atoms));
        }
        // The answer to WM_DDE_INITIATE is sent and so arrives here. The posted one that follows a
        // command is taken from the queue by await instead.
        case WM_DDE_ACK: onServerAnswer(client, sender); return 0;
        case WM_DDE_EXECUTE: return relayCommand(client, lParam);
        case WM_DDE_DATA:
            if (sender != serverOf(client)) discardData(lParam);
            return 0;
        case WM_DDE_TERMINATE:
            if (sender == serverOf(client)) hangUp(client);
            return 0;
        case WM_DESTROY:
            if (const HWND server = hangUp(client)) {
                // The window must stay valid until the server has answered with its own
                // WM_DDE_TERMINATE, or until the limit has passed.
                await(client, server, WM_DDE_TERMINATE, TERMINATE_LIMIT_MS);
            }
            return 0;
        default: return DefWindowProcA(client, message, wParam, lParam);
    }
}

Window connectToProgramManager() {
    const ATOM service = GlobalAddAtomA(PROGRAM_MANAGER);
    const ATOM topic = GlobalAddAtomA(PROGRAM_MANAGER);
    Window client(CreateWindowExA(0, CLIENT_CLASS, "", 0, 0, 0, 0, 0, nullptr, nullptr, hInstance,
                                  reinterpret_cast<void*>(MAKELPARAM(service, topic))));
    // The conversation is opened inside CreateWindowExA, so the atoms are no longer needed once it
    // returns, whether it succeeded or not.
    GlobalDeleteAtom(service);
    GlobalDeleteAtom(topic);
    return client;
}

bool execute(HWND client, const std::string& command) {
    const size_t size = command.size() + 1;
    const Owner<HGLOBAL, GlobalFree> block(GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size));
    if (!block) return false;
    std::memcpy(GlobalLock(block.get()), command.c_str(), size);
    GlobalUnlock(block.get());
    // The call returns only after relayCommand has had its acknowledgement or given up, and the
    // block is freed after that.
    return SendMessageA(client, WM_DDE_EXECUTE, 0, reinterpret_cast<LPARAM>(block.get()));
}

/// Disables the shell's window and answers it; null when there is none that responds.
HWND holdShell() {
    const HWND shell = FindWindowA(PROGRAM_MANAGER, nullptr);
    // WM_NULL does nothing except prove that the shell handles messages. A shell that hangs is
    // left alone, because the calls below could wait for it.
    if (!shell || !SendMessageTimeoutA(shell, WM_NULL, 0, 0, 0, SHELL_LIMIT_MS, nullptr)) {
        return nullptr;
    }
    ShowWindow(shell, SW_RESTORE);
    EnableWindow(shell, FALSE);
    return shell;
}

DWORD WINAPI enable(void* window) {
    return EnableWindow(static_cast<HWND>(window), TRUE);
}

/// EnableWindow waits for the window's owner without limit, and the shell may have hung meanwhile.
void releaseShell(HWND shell) {
    const Owner<HANDLE, CloseHandle> thread(CreateThread(nullptr, 0, enable, shell, 0, nullptr));
    if (thread) {
        // Closing the thread's handle afterwards does not end the thread, so a slow shell can
        // still be enabled after the wait.
        WaitForSingleObject(thread.get(), SHELL_LIMIT_MS);
    } else {
        enable(shell);
    }
}

}  // namespace

bool registerDdeClientClass() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DdeClientWndProc;
    // Room for the server's handle at offset 0. Windows fills the extra bytes with zeros, which
    // serverOf reads as no server.
    windowClass.cbWndExtra = sizeof(HWND);
    windowClass.hInstance = hInstance;
    windowClass.lpszClassName = CLIENT_CLASS;
    return RegisterClassA(&windowClass);
}

bool addProgramManagerItems() {
    const WaitCursor hourglass;
    Window client = connectToProgramManager();
    if (!client) return false;

    const Owner<HWND, releaseShell> shell(holdShell());
    const bool accepted = std::ranges::all_of(
        programManagerCommands(szDestDir),
        [&](const std::string& command) { return execute(client.get(), command); });
    // Ends the conversation while the shell is still disabled. Left to the destructors, the shell
    // would be released first, because it was declared later.
    client.reset();
    return accepted;
}
