#pragma once

// The cards that the editor's reward lists offer, read from the card catalogue.

#include <string_view>
#include <vector>

#include "common/sorted_rows.h"
#include "gamedata/card_catalogue.h"

struct RewardCards {
    std::vector<ListRow> cards;
    std::vector<CatalogueFailure> unreadable;  // the files skipped
};

// One row per usable card line of every catalogue file in the folder ("/"
// separated), files in listing order: the card's name (field 4) with its
// number (field 0) as item data. Each file's two header lines are dropped.
// A file that cannot be read is skipped and named in unreadable.
// Skipped without a word: files of fewer than two lines, card lines of four
// characters or fewer, lines of fewer than five fields, and lines whose field 0
// is no number or lies outside the 32-bit range.
RewardCards readRewardCards(std::string_view catalogueFolder);
