#pragma once

/// Has the allocator reuse the memory of one screen's pictures for the next one's. Left alone, it hands that
/// back to the system, and fetching it again can take longer than decoding the pictures. Call before any
/// thread is started.
void keepFreedMemory();
