// The spy's side inside the program. It shares the program's C run time, and so its heap.
#include <malloc.h>

#include <cstdlib>
#include <cstring>

#include "tests/e2e/spy.h"
#include "tests/support/live_gdi_objects.h"

namespace {

WNDPROC pProgramProc = nullptr;
LPARAM nLatestMark = 0;

LRESULT heapBlocks() {
    LRESULT count = 0;
    for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;) count += block._useflag == _USEDENTRY;
    return count;
}

bool freedMemoryIsPoisoned() {
    constexpr size_t SIZE = 256;
    const auto heap = reinterpret_cast<HANDLE>(_get_heap_handle());
    auto* block = static_cast<char*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, SIZE));
    HeapFree(heap, 0, block);
    return block[SIZE / 2] != 0;
}

LRESULT answer(HWND window, SpyQuery query, LPARAM argument) {
    switch (query) {
        case SpyQuery::MenuState:
            return GetMenuState(GetMenu(window), static_cast<UINT>(argument), MF_BYCOMMAND);
        case SpyQuery::HeapBlocks: return heapBlocks();
        case SpyQuery::GdiObjects: return liveGdiObjects();
        case SpyQuery::Leak: return _strdup("lost") && CreatePen(PS_SOLID, 1, 0);
        case SpyQuery::FreedMemoryIsPoisoned: return freedMemoryIsPoisoned();
        case SpyQuery::Mark: return nLatestMark = argument;
        case SpyQuery::LatestMark: return nLatestMark;
    }
    return 0;
}

LRESULT CALLBACK spyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    static const UINT QUERY = spyMessage();
    return message == QUERY ? answer(window, static_cast<SpyQuery>(wParam), lParam)
                            : CallWindowProcA(pProgramProc, window, message, wParam, lParam);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK enter(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (!pProgramProc && sent->message == spyMessage()) {
        // The DLL has to stay when the hook goes.
        HMODULE self = nullptr;
        GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN, "spy_hook.dll", &self);
        pProgramProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(sent->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(spyProc)));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
