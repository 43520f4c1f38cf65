// Counts every allocation of a test program, so a test can show that a span of code made none
// (a simulated day allocates nothing).
#pragma once

namespace verda::test {

long AllocationCount();
// False in builds whose sanitizer owns the allocation operators: the count then stays 0.
bool AllocationsCounted();

}  // namespace verda::test
