/*
 * Draws one hero entry on a reusable tile. SetData sets at once what the entry and its table row
 * give, then starts picture requests tied to a draw number from the stamp. A later SetData or
 * Dispose outdates that number, so a late picture can't land on a tile that has moved on to
 * another hero. The star and new-mark helpers at the top stand apart from the tile; the hero tips
 * panel draws its stars with them too.
 */
#include "screens/lobby/book/UIBookHeroItem.h"

#include <algorithm>
#include <utility>

#include "config/Tables.h"
#include "content/helpers/GameUtilsContent.h"
#include "core/assets/AaMgr.h"
#include "core/helpers/EngineUtils.h"
#include "core/helpers/GameUtils.h"
#include "core/save/PlayerDataManager.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace BookHeroLook {

// The two rows exclude each other. In a normal row of five cells, star 4 turns cells 0 to 3 on and
// cell 4 off; cells are written both ways because a reused tile still carries the stars of its
// last hero.
void ShowStars(engine::SceneObject* sixRow, engine::SceneObject* normalRow, int star)
{
    const bool six = star == 6;
    if (sixRow) sixRow->SetActive(six);
    if (!normalRow) return;
    normalRow->SetActive(!six);
    if (six) return;
    for (int i = 0; i < normalRow->ChildCount(); ++i) normalRow->GetChild(i)->SetActive(i < star);
}

int FrameIndex(int star)
{
    if (star >= 6) return 3;
    if (star == 5) return 2;
    if (star == 4) return 1;
    return 0;
}

// False both when there is no list of new heroes and when the list lacks the id.
bool IsNew(int heroId)
{
    const auto& marked = PlayerDataManager::Instance().PlayerUnlockNewHero();
    return marked && std::find(marked->begin(), marked->end(), heroId) != marked->end();
}

}  // namespace BookHeroLook

void UIBookHeroItem::Deserialize(const engine::Properties& p)
{
    p.Read("lockObj", lockObj);
    p.Read("starLv6Root", starLv6Root);
    p.Read("starNormalRoot", starNormalRoot);
    p.Read("redPoint", redPoint);
    p.Read("heroName", heroName);
    p.Read("heroDi", heroDi);
    p.Read("hero", hero);
    p.Read("itemDi", itemDi);
    p.Read("btn", btn);
    p.Read("images", images);
}

void UIBookHeroItem::SetData(UIBookDataPtr data, bool showRedPoint)
{
    bookData = std::move(data);
    mShowRedPoint = showRedPoint;
    // Taken before the null check, so that setting an empty entry also drops the pictures
    // requested for the previous one.
    const int draw = stamp.Next();
    if (!bookData) return;
    const bool locked = bookData->LockItem();
    if (engine::SceneObject* l = lockObj.Get()) l->SetActive(locked);
    if (engine::SceneObject* r = redPoint.Get()) r->SetActive(showRedPoint && BookHeroLook::IsNew(bookData->Id()));
    for (const auto& image : {heroDi, hero})
        if (engine::Image* i = image.Get()) EngineUtils::SetGray(*i, locked);
    if (engine::Button* b = btn.Get()) {
        // A tile drawn again without Dispose would otherwise gather listeners and open the tips
        // several times on one tap.
        if (clickBinding >= 0) b->onClick.RemoveListener(clickBinding);
        clickBinding = b->onClick.AddListener(this, [this] { OnClickBtn(); });
    }
    // The cast passes on the null that Cfg gives for a table not yet loaded. Lock, greying, red
    // point and tap are set above because they need no row.
    const auto* table = dynamic_cast<const Table::TbHero*>(bookData->Cfg());
    const Table::HeroCfg* row = table ? table->GetOrDefault(bookData->Id()) : nullptr;
    if (!row) return;
    if (engine::Text* name = heroName.Get()) name->SetText(GameUtils::GetHeroQualityName(*row));
    BookHeroLook::ShowStars(starLv6Root.Get(), starNormalRoot.Get(), row->Star);

    AaMgr::Instance().LoadSpriteAsync("Hero/" + row->MagicName, stamp.Into(draw, hero));
    AaMgr::Instance().LoadSpriteAsync(std::string(GameUtils::GetHeroQualityBg(row->Star)), stamp.Into(draw, heroDi));
    // The frame is resolved by name and not through Into, so the callback checks the draw itself.
    // It captures the image handle and a copy of the name, not the tile.
    const std::string frame = GetHeroBgQualityBg(row->Star);
    if (!frame.empty())
        engine::SpriteSource::Resolve(frame,
                                      [latest = stamp.Guard(draw), image = itemDi, frame](engine::SpritePtr sprite) {
                                          if (latest()) BookPicture::Show(image.Get(), sprite, frame);
                                      });
}

std::string UIBookHeroItem::GetHeroBgQualityBg(int star) const
{
    // Five stars give index 2, the third frame; with only two frames listed the result is empty
    // and SetData requests none.
    const int index = BookHeroLook::FrameIndex(star);
    return index < static_cast<int>(images.size()) ? images[static_cast<size_t>(index)] : std::string();
}

// Reads the mark again without redrawing the tile, so no picture is loaded.
void UIBookHeroItem::RefreshRedPoint()
{
    if (engine::SceneObject* r = redPoint.Get()) r->SetActive(bookData && BookHeroLook::IsNew(bookData->Id()));
}

void UIBookHeroItem::OnClickBtn()
{
    // The tips panel reads the second argument as its flag for clearing the new mark, so a tile
    // set to show red points also gives up the mark when tapped.
    UIManager::Instance().Show(UIID::UIBookHeroTipsPanel, engine::Args::Of(bookData, mShowRedPoint));
}

void UIBookHeroItem::Dispose()
{
    if (engine::Button* b = btn.Get(); b && clickBinding >= 0) b->onClick.RemoveListener(clickBinding);
    // With -1 a second Dispose removes nothing and the next SetData simply binds afresh.
    clickBinding = -1;
    stamp.Invalidate();
}
