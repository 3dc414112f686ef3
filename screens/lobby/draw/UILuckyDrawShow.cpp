/*
 * Prepares all slots in a hidden state and then lets a coroutine uncover them in order. Show
 * stores the usable ids in heroIds, fills the tiles and resets what an earlier reveal left behind,
 * so it has to finish before OpenPanelAni starts. The three parents are matched by index: tile,
 * background and effect of one hero share the same child number. Dispose stops the coroutine and
 * the tween it started last.
 */
#include "screens/lobby/draw/UILuckyDrawShow.h"

#include <algorithm>

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/lobby/book/UIBookHeroItem.h"
#include "screens/lobby/draw/DrawTiles.h"
#include "screens/lobby/draw/DrawWallet.h"
#include "ui/widgets/UIFrameAnim.h"

namespace {

// Gives null for a missing parent or an index past its children, so parents with fewer children
// than remainHeroS are tolerated. Only the upper bound is tested; i must not be negative.
engine::SceneObject* Slot(const engine::Handle<engine::SceneObject>& parent, int i)
{
    engine::SceneObject* p = parent.Get();
    return p && i < p->ChildCount() ? p->GetChild(i) : nullptr;
}

int SlotCount(const engine::Handle<engine::SceneObject>& parent)
{
    const engine::SceneObject* p = parent.Get();
    return p ? p->ChildCount() : 0;
}

}  // namespace

void UILuckyDrawShow::Deserialize(const engine::Properties& p)
{
    p.Read("bgBtn", bgBtn);
    p.Read("goldText", goldText);
    p.Read("diamondText", diamondText);
    p.Read("lanXingFuText", lanXingFuText);
    p.Read("highStarBg", highStarBg);
    p.Read("remainHeroS", remainHeroS);
    p.Read("boxEffectS", boxEffectS);
}

void UILuckyDrawShow::Init()
{
    if (engine::Button* b = bgBtn.Get()) b->onClick.AddListener(this, [this] { CloseBtn(); });
}

void UILuckyDrawShow::Show(const engine::Args& args)
{
    DrawWallet::Show(goldText, diamondText, lanXingFuText);
    heroIds.clear();
    // Ids without a hero row are dropped here, so the layout and the reveal count only known
    // heroes: two ids of which one is unknown are laid out as a single hero.
    if (args.Is<std::vector<int32_t>>(0))
        for (int32_t id : args.Get<std::vector<int32_t>>(0))
            if (Table::Find<Table::TbHero>(id)) heroIds.push_back(id);
    for (int i = 0; i < SlotCount(remainHeroS); ++i) {
        engine::SceneObject* tile = Slot(remainHeroS, i);
        if (auto* hero = tile->GetComponent<UIBookHeroItem>(); hero && i < static_cast<int>(heroIds.size()))
            DrawTiles::ShowHero(*hero, heroIds[static_cast<size_t>(i)]);
        tile->SetActive(false);
        // Zero scale is the start of the growth to 1 in OpenPanelAni; without the reset a tile
        // shown before would already have its full size.
        tile->Rect().SetLocalScale({0.f, 0.f, 0.f});
        if (engine::SceneObject* background = Slot(highStarBg, i)) background->SetActive(false);
    }
    for (int i = 0; i < SlotCount(boxEffectS); ++i) Slot(boxEffectS, i)->SetActive(false);
    const engine::Vector2 first = heroIds.size() < 2 ? SinglePosition : FirstOfManyPosition;
    // Only slot 0 is moved, in all three parents alike so that tile, background and effect stay
    // together. The other slots keep their positions.
    for (const auto* parent : {&remainHeroS, &highStarBg, &boxEffectS})
        if (engine::SceneObject* slot = Slot(*parent, 0)) slot->Rect().SetAnchoredPosition(first);
    reveal = StartRoutine(OpenPanelAni());
}

engine::Routine UILuckyDrawShow::OpenPanelAni()
{
    openAni = true;
    // Ids beyond the tiles are left out: 12 ids on 10 tiles reveal 10.
    const int slots = std::min(SlotCount(remainHeroS), static_cast<int>(heroIds.size()));
    for (int i = 0; i < slots; ++i) {
        // Handles instead of raw pointers, because the objects are used again after the wait and
        // may be gone by then.
        engine::Handle<engine::SceneObject> tile(Slot(remainHeroS, i));
        engine::Handle<engine::SceneObject> effect(Slot(boxEffectS, i));
        tweener = engine::Tween::Scale(tile, 1.f, 0.3f);
        if (engine::SceneObject* e = effect.Get()) {
            e->SetActive(true);
            if (auto* frames = e->GetComponent<UIFrameAnim>()) frames->FramePlay(0);
        }
        const Table::HeroCfg* row = Table::Find<Table::TbHero>(heroIds[static_cast<size_t>(i)]);
        if (engine::SceneObject* background = Slot(highStarBg, i); background && row && row->Star >= 6)
            background->SetActive(true);
        // The wait is as long as the tween, 0.3 s, so the tile is switched on at about full size,
        // just as its effect is switched off. Ten heroes take about 3 s.
        co_await engine::WaitSeconds(RevealSeconds);
        if (engine::SceneObject* t = tile.Get()) t->SetActive(true);
        if (engine::SceneObject* e = effect.Get()) e->SetActive(false);
    }
}

void UILuckyDrawShow::Dispose()
{
    // openAni stays false until a reveal has begun, so a panel disposed before that has no routine
    // to stop.
    if (openAni) StopRoutine(reveal);
    tweener.Kill();
}
