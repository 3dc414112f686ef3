/*
 * Fills the panel each time it is shown: the wallet texts first, then the child tiles of
 * remainHeroS, which are reused by index. Existing children take the ids in list order and the
 * surplus ones are hidden; only when the list is longer than the children are further tiles cloned
 * from remainHeroAssets. Both buttons lead to the same close.
 */
#include "screens/lobby/draw/UILuckyDrawLock.h"

#include <cstdint>
#include <vector>

#include "core/helpers/EngineUtils.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/lobby/book/UIBookHeroItem.h"
#include "screens/lobby/draw/DrawTiles.h"
#include "screens/lobby/draw/DrawWallet.h"

void UILuckyDrawLock::Deserialize(const engine::Properties& p)
{
    p.Read("closeBtn", closeBtn);
    p.Read("bgBtn", bgBtn);
    p.Read("goldText", goldText);
    p.Read("diamondText", diamondText);
    p.Read("lanXingFuText", lanXingFuText);
    p.Read("remainHeroS", remainHeroS);
    p.Read("remainHeroAssets", remainHeroAssets);
}

void UILuckyDrawLock::Init()
{
    for (const auto& button : {closeBtn, bgBtn})
        if (engine::Button* b = button.Get()) b->onClick.AddListener(this, [this] { CloseBtn(); });
}

void UILuckyDrawLock::Show(const engine::Args& args)
{
    DrawWallet::Show(goldText, diamondText, lanXingFuText);
    // A missing or differently typed first argument counts as an empty list, which hides every
    // existing tile.
    const std::vector<int32_t> ids =
        args.Is<std::vector<int32_t>>(0) ? args.Get<std::vector<int32_t>>(0) : std::vector<int32_t>{};
    engine::SceneObject* parent = remainHeroS.Get();
    if (!parent) return;
    // Counted before any cloning, because the second loop starts at this index. With 3 children
    // and 5 ids, tiles 0 to 2 are refilled and 3 and 4 are made; a later list of 2 then hides
    // tiles 2 to 4.
    const int children = parent->ChildCount();
    for (int i = 0; i < children; ++i) {
        engine::SceneObject* child = parent->GetChild(i);
        const bool shown = i < static_cast<int>(ids.size());
        if (auto* tile = child->GetComponent<UIBookHeroItem>(); tile && shown)
            DrawTiles::ShowHero(*tile, ids[static_cast<size_t>(i)]);
        child->SetActive(shown);
    }
    const engine::SceneObject* source = remainHeroAssets.Get();
    if (!source) return;
    for (size_t i = static_cast<size_t>(children); i < ids.size(); ++i) {
        EngineUtils::InstantiateGameObject(*source, parent, [&](engine::SceneObject& made) {
            if (auto* tile = made.GetComponent<UIBookHeroItem>()) DrawTiles::ShowHero(*tile, ids[i]);
        });
    }
}
