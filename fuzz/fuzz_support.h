#pragma once

// What the fuzz targets share: a failed check stops the run with a message,
// and a temporary program folder lives as long as the process.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/temp_program_folder.h"

namespace fuzz {

// Stops the run as a finding when something that must hold does not.
inline void check(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "\nFUZZ CHECK FAILED: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

inline std::string_view bytes(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The program folder of the run, made once.
inline harness::TempProgramFolder& programFolder() {
    static harness::TempProgramFolder folder;
    return folder;
}

}  // namespace fuzz
