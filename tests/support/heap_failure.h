// A C++ heap that fails one chosen allocation, for the programs that link heap_failure.cpp.
//
//   FailAllocation(3);              // the third allocation from now on fails, and only that one
//   const HRESULT result = Call();
//   const AllocationCount made = EndFailure();
//
// A failure is what running out of memory gives: `operator new` throws std::bad_alloc, and its nothrow forms, and
// so the XML library's and the compressor's heaps, answer null. Every allocation of the process counts, those of
// the libraries included.
#pragma once

#include <cstdint>

struct AllocationCount {
  std::uint64_t made = 0;  ///< allocations asked for since `FailAllocation`
  bool reached = false;    ///< whether the one that was to fail was asked for
};

/// From now on, the `nth` allocation (1 is the next) fails.
void FailAllocation(std::uint64_t nth);
/// Ends the failure: allocations no longer fail.
AllocationCount EndFailure();
