#pragma once

#include <cstddef>

/// A zero-filled block of global memory, locked for its whole life. Null when there is none.
void* DrvMemAlloc(size_t size);

/// Frees a block from DrvMemAlloc. Null is ignored.
void DrvMemFree(void* pMem);
