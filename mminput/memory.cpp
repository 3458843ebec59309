// Each block keeps its own handle just in front of the address that is given out.
#include "mminput/memory.h"

#include <windows.h>

void* DrvMemAlloc(size_t size) {
    const HGLOBAL handle =
        GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, sizeof(HGLOBAL) + size);
    if (!handle) return nullptr;
    auto* const front = static_cast<HGLOBAL*>(GlobalLock(handle));
    *front = handle;
    return front + 1;
}

void DrvMemFree(void* pMem) {
    if (!pMem) return;
    const HGLOBAL handle = static_cast<HGLOBAL*>(pMem)[-1];
    GlobalUnlock(handle);
    GlobalFree(handle);
}
