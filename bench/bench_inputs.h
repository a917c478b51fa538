#pragma once

// Inputs shared by the benchmarks, made once per run.

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

// Plain card lines (Windows-1252, no line ends) adding up to at least the given bytes.
const std::vector<std::string>& textLines(std::size_t totalBytes);
std::size_t totalBytes(const std::vector<std::string>& lines);

// Card names with their numbers, from a random catalogue in its (random) order.
const std::vector<std::string>& listRows(int count);

// A catalogue file of count random cards in a temporary folder, written by the
// demo data generator; the folder goes away when the run ends.
const std::string& catalogueFile(int count);

}  // namespace bench
