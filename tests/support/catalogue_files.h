#pragma once

// Card catalogue files in a temporary program folder.

#include <string>
#include <string_view>
#include <vector>

#include "support/temp_program_folder.h"

namespace harness {

// Writes "Spieldaten/Karten/<fileName>" below the program folder: two plain
// header lines, then the card lines in the line transform, each ended by CR LF.
void writeCatalogue(const TempProgramFolder& folder, std::string_view fileName,
                    const std::vector<std::string>& cardLines);

}  // namespace harness
