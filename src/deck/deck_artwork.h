#pragma once

// The deck windows' pictures, drawn by code.

#include "platform/forms/types.h"

inline constexpr int kCardPictureWidth = 190;
inline constexpr int kCardPictureHeight = 265;

// The back of a Quelmark card, which the card panel shows until a card's own
// picture is loaded: a deep blue card in a gold frame with a four-pointed star
// in a ring. Drawn once per run.
platform::PicturePtr cardBackPicture();
