#pragma once

/// The blocks that operator new has handed out and that have not come back. For Windows tests that
/// link live_allocations; the native build has LeakSanitizer.
long liveAllocations();
