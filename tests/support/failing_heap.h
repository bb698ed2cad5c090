// A C heap whose n-th allocation fails. It serves the objects of a program linked with the options of the target
// failing_heap: ours and the tests', not those of the C++ library, which keeps its own.
#pragma once

#include <gtest/gtest.h>

namespace failing_heap {

// Counts the allocations from now on and fails the one numbered `victim`, from 1, and every one after it: the memory
// has run out. With 0 none fails.
void arm(long victim);

// Lets the allocations after the victim succeed again, as when a shortage has passed.
void relieve();

// Stops counting, and tells whether the victim was reached.
bool disarm();

// The blocks allocated since `arm` that are not yet freed.
long outstanding();

}  // namespace failing_heap

// Runs `scenario` once unhindered, and then with its first allocation failing, then its second, and so on, until a run
// reaches no victim. Every run must leave nothing allocated, and `agrees(unhindered, hindered)` must hold of what it
// gave. The scenario asserts on its own what a failed call must say.
template <typename Scenario, typename Agrees>
void failEachAllocation(Scenario scenario, Agrees agrees) {
  failing_heap::arm(0);
  const auto unhindered = scenario();
  failing_heap::disarm();
  ASSERT_EQ(failing_heap::outstanding(), 0) << "the scenario leaks with all the memory it wants";
  if (testing::Test::HasFailure()) return;

  for (long victim = 1;; ++victim) {
    failing_heap::arm(victim);
    const auto hindered = scenario();
    const bool reached = failing_heap::disarm();
    EXPECT_EQ(failing_heap::outstanding(), 0) << "when allocation " << victim << " failed";
    EXPECT_TRUE(agrees(unhindered, hindered)) << "when allocation " << victim << " failed";
    if (!reached || testing::Test::HasFailure()) return;
  }
}
