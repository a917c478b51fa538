#pragma once

// The adventure file (*.adv): name line, description line, lock line, one
// TAB-separated line of 30 columns per section, notes line; every line passes
// the line transform. Reading takes the whole file into memory and checks it
// before anyone uses it; writing replaces the file in one step when the new
// content is complete (platform/atomic_save.h).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/typAbschnitt.h"
#include "platform/textfile.h"

// No adventure file comes near this size; a larger file is refused unread.
inline constexpr platform::FileSizeBound kAdventureFileBound{64};

// The lock line of a locked adventure, and the one written for an open adventure.
inline constexpr std::string_view kLockMarker =
    "Nr.  Inhalt  Marke wird gesetzt von Auswahl eins fuehrt nach Auswahl zwei fuehrt nach "
    "Auswahl drei fuehrt nach Knopf 'Weiter' fuehrt nach  welches Icon?";
inline constexpr std::string_view kLockFiller =
    "askjda  lslk  akjs aklsdj aksda skd ake askjdet a lkjsdl da aae aslnela a casdlk as asd "
    "asdkjks x sdkjkw as asl asdjkjwd asdlke sk  asdlkea dslkle asdkj";

// An adventure file as the editor takes it over.
struct AdventureFileContent {
    std::string name;                    // the name line up to its first TAB, untrimmed
    std::string description;             // line breaks as CR LF
    bool locked = false;                 // the lock line is the lock marker
    std::vector<typAbschnitt> sections;  // in file order
    std::vector<std::string> rows;       // the section list row of each section
    std::string notes;                   // line breaks as CR LF
};

struct AdventureReadResult {
    AdventureFileContent content;
    // Empty when the file was read; otherwise a complete German sentence that
    // names the file and what is wrong with it (Windows-1252).
    std::string problem;
};

AdventureReadResult readAdventureFile(std::string_view path);

struct AdventureToSave {
    std::string_view name;  // as typed; trimmed of blanks when written
    std::string_view description;
    bool locked = false;
    std::span<const typAbschnitt> sections;
    std::string_view notes;  // as typed
};

// Writes the whole file, so that a failed save leaves the old file as it was.
// Raises the run-time error that stopped it. Returns true when the notes got
// an "a" in front (notesNeedMarker of the notes as the file holds them).
bool writeAdventureFile(std::string_view path, const AdventureToSave& adventure);

// True when the notes line begins with a number in its first four characters:
// such notes get an "a" in front when saved, and are dropped when loaded.
bool notesNeedMarker(std::string_view notesLine);

// The chosen path with ".adv" appended unless it already ends so (any case).
std::string withAdventureExtension(std::string_view path);
