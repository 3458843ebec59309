#include "tests/e2e/spy.h"

#include "tests/support/files.h"
#include "tests/support/wait.h"

Spy::Spy(const RemoteWindow& mainWindow) : frame(mainWindow) {
    const HMODULE module = LoadLibraryA(builtFile("tests/e2e/spy_hook.dll").c_str());
    const auto enter =
        reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(module, "enter")));
    const HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, enter, module,
                                         GetWindowThreadProcessId(frame.handle(), nullptr));
    require(hook, "The spy cannot be sent in.");
    ask(SpyQuery::LatestMark);
    UnhookWindowsHookEx(hook);
    catchUp();
}

LRESULT Spy::ask(SpyQuery query, LPARAM argument) const {
    return frame.send(spyMessage(), static_cast<WPARAM>(query), argument);
}

void Spy::catchUp() const {
    const LRESULT mark = ask(SpyQuery::LatestMark) + 1;
    frame.post(spyMessage(), static_cast<WPARAM>(SpyQuery::Mark), mark);
    const bool answered =
        waitUntil([&] { return ask(SpyQuery::LatestMark) == mark || !IsWindow(frame.handle()); });
    require(IsWindow(frame.handle()), "The program has gone.");
    require(answered, "The program takes no more messages.");
}

LRESULT Spy::menuState(int command) const {
    catchUp();
    return ask(SpyQuery::MenuState, command);
}
