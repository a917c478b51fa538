#pragma once

// The never-seeded random sequence: the same numbers on every run.

namespace platform {

float rnd();         // next number, 0 <= r < 1
void resetRandom();  // back to the start of the sequence (tests)

}  // namespace platform
