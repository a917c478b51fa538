#pragma once

// The editor's pictures, drawn by code: the parchment behind its page panel
// and the button pictures of the six link images.

#include "platform/forms/types.h"

enum class LinkButton { Weiter, A, B, C, Duell, Beenden };

// A parchment page with a double frame, corner marks and a faint compass emblem.
platform::PicturePtr parchmentPicture(int width, int height);

// A rounded button in the link's own colour with its glyph: a double arrow
// (Weiter), the letters A, B and C, crossed swords (Duell), a door with an
// arrow (Beenden). The corners outside the button are transparent. Each link's
// picture is drawn when it is first shown, once per run, and shared by every
// window that shows it at that size; another size draws it anew.
platform::LazyPicturePtr linkButtonPicture(LinkButton link, int width, int height);
