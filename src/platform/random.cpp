/*
 * Steps one 24-bit linear congruential state from a fixed start, so every run repeats the
 * sequence; dividing by 2^24 maps the state into 0 <= r < 1.
 */
#include "platform/random.h"

#include <cstdint>

namespace platform {

namespace {

constexpr uint32_t kStart = 0x50000;
constexpr uint32_t kMultiplier = 0x43FD43FD;
constexpr uint32_t kIncrement = 0xC39EC3;
constexpr uint32_t kModulusMask = 0xFFFFFF;  // the state has 24 bits

uint32_t state = kStart;

}  // namespace

float rnd() {
    state = (state * kMultiplier + kIncrement) & kModulusMask;
    return static_cast<float>(state) / 16777216.0f;
}

void resetRandom() {
    state = kStart;
}

}  // namespace platform
