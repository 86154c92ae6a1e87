// The heap that the platform's libraries draw on, and the count of allocations that failed on this thread.
//
// The XML library and the compressor allocate through `ZEKHeapAllocate`, so that running out of memory in their
// buffers is noted like a failure of the object modeler's allocator, and a host that fails the C++ heap fails theirs
// too.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/foundation/export.h"

/// Notes that an allocation failed on this thread. The allocators note their own failures; code that allocates
/// otherwise and carries on without the object notes them here.
ZEK_PLATFORM_API void ZEKNoteAllocationFailure() noexcept;

/// How many allocations have failed on this thread so far.
ZEK_PLATFORM_API std::uint64_t ZEKAllocationFailureCount() noexcept;

/// Behaves as malloc over the C++ heap: null, noted, when memory runs out.
void* ZEKHeapAllocate(std::size_t size) noexcept;
/// Frees what `ZEKHeapAllocate` gave; null is allowed.
void ZEKHeapFree(void* block) noexcept;
