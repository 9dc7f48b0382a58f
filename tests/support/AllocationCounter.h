// Counts the allocations of the whole test program: the global allocation functions are replaced in
// AllocationCounter.cpp, which only the test programs that link tilvane_allocation_counter carry (every
// other program keeps the sanitizer's own checks of new and delete). Tests take the count before and after
// the code they measure.
#pragma once
#include <cstddef>

namespace tilvane::testing {

class AllocationCounter {
 public:
  static std::size_t Count();
};

}  // namespace tilvane::testing
