// Counts every allocation of a test program, so a test can show that a span of code made none
// (a simulated day allocates nothing).
#pragma once

namespace verda::test {

long AllocationCount();

}  // namespace verda::test
