#pragma once
// A hero of the lucky draw on a book hero tile: shown as collected and without the new mark.
#include <cstdint>

class UIBookHeroItem;

namespace DrawTiles {

void ShowHero(UIBookHeroItem& tile, int32_t heroId);

}  // namespace DrawTiles
