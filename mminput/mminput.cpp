// The DLL's entry point and the life of a control block.
#include "mminput/mminput.h"

#include "mminput/memory.h"

HINSTANCE hInstance;

extern "C" BOOL WINAPI DllMain(HINSTANCE hInst, DWORD dwReason, void*) {
    if (dwReason == DLL_PROCESS_ATTACH) hInstance = hInst;
    return TRUE;
}

void* WINAPI DrvAllocControlBlock() {
    return DrvMemAlloc(sizeof(DRVCONTROLBLOCK));
}

void WINAPI DrvFreeControlBlock(void* pVoidCB) {
    DrvClose(pVoidCB);
    DrvFreeBuffers(controlBlock(pVoidCB));
    DrvMemFree(pVoidCB);
}
