#pragma once

// The card catalogue (Kartendatei): every file of the catalogue folder, two
// header lines each, then one card line per line in the line transform.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/textfile.h"

// No catalogue file comes near this size; a larger one is skipped unread, as
// one that cannot be read.
inline constexpr platform::FileSizeBound kCatalogueFileBound{64};

// The catalogue folder below a program folder ("/" separated).
std::string catalogueFolder(std::string_view programFolder);

struct CatalogueFailure {
    std::string fileName;
    std::string description;  // the run-time error's own description
};

struct Catalogue {
    // Every card line after the transform, files in listing order, lines in
    // file order; empty and short lines included, header lines left out.
    std::vector<std::string> lines;
    // Files that could not be read; the lines of the other files are all there.
    std::vector<CatalogueFailure> unreadable;
};

// Reads every catalogue file of the folder. A missing folder gives no lines; a
// file of fewer than two lines gives no card line.
Catalogue readCatalogue(std::string_view folder);
// The same, handing each card line to `take` as soon as it is read, in the
// order of Catalogue::lines; gives the files that could not be read.
std::vector<CatalogueFailure> readCatalogue(std::string_view folder,
                                            const std::function<void(std::string line)>& take);

// One message box for each catalogue file that could not be read, naming it
// and the error; the windows that read the catalogue go on with the others.
void reportUnreadableCatalogueFiles(const std::vector<CatalogueFailure>& failures);

// The index of the first line whose card id (its first four characters, the
// whole line when shorter) equals the id exactly, or -1. An id of more than
// four characters matches no line.
int findCardLine(const std::vector<std::string>& lines, std::string_view id);
// findCardLine for many ids at once, in one walk over the lines.
std::vector<int> findCardLines(const std::vector<std::string>& lines,
                               const std::vector<std::string_view>& ids);
