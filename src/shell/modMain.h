#pragma once

#include <string>
#include <string_view>

// The line transform of the adventure files and the card catalogue: ROT13 on
// the letters A-Z and a-z, every other byte unchanged. Its own inverse.
std::string fctZeileUmwandeln(std::string_view strZeile);
