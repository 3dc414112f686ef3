/*
 * Shows a hero through a temporary book entry, unlocked on the spot, so the book's own entries
 * stay unchanged.
 */
#include "screens/lobby/draw/DrawTiles.h"

#include <memory>

#include "screens/lobby/book/UIBookData.h"
#include "screens/lobby/book/UIBookHeroItem.h"

namespace DrawTiles {

void ShowHero(UIBookHeroItem& tile, int32_t heroId)
{
    auto entry = std::make_shared<UIBookData>(heroId, EBookType::Hero);
    entry->Unlock(false);
    tile.SetData(entry, false);
}

}  // namespace DrawTiles
