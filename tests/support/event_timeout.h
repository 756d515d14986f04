#pragma once

namespace test_support {

// How long a test waits for something the program is to do (a window shown,
// a timer fired): long enough that only a real fault runs out of it, on a
// slow machine busy building, under the sanitizers too.  A test that
// measures how long something took checks its own bound instead.
inline constexpr int eventTimeoutMs = 60'000;

}  // namespace test_support
