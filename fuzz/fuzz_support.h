#pragma once

// What the fuzz targets share: a failed check stops the run with a message,
// a temporary program folder lives as long as the process, and a list's rows
// are read as texts.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/list_controls.h"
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

// The list's rows, in its order.
inline std::vector<std::string> rowsOf(const platform::ListControl& list) {
    std::vector<std::string> rows;
    for (int row = 0; row < list.listCount(); ++row) rows.push_back(list.list(row));
    return rows;
}

}  // namespace fuzz
