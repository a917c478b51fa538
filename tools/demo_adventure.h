#pragma once

// The demo adventure "Die Quelle von Düsterwald", written with the editor's own
// adventure file writer.

#include <string>
#include <string_view>
#include <vector>

#include "adventure/typAbschnitt.h"

namespace demo {

struct DemoAdventure {
    std::string fileName;  // plain ASCII
    std::string name;      // Windows-1252, like every text below
    std::string description;
    std::vector<typAbschnitt> sections;
    std::string notes;
};

const DemoAdventure& demoAdventure();

// Problems of the adventure: links to missing sections, rewards that are no
// demo card, sections without a way on, text sections that lead on by Weiter.
std::vector<std::string> adventureProblems(const DemoAdventure& adventure);

// Writes the adventure into the given folder ("/" separated).
void writeDemoAdventure(std::string_view folder);

}  // namespace demo
