/*
 * Builds hero cards under a parent object and drives the one tooltip they share. Cards load
 * through callbacks, so ltItems fills as they arrive, and DestroyCards reaches only those that
 * have arrived.
 */
#include "screens/lobby/seeds/HeroStrip.h"

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "screens/lobby/rank/LoadRow.h"
#include "screens/run/collocation/UICollocationHeroPanel.h"
#include "ui/widgets/UICommonHeroCardItem.h"

void HeroStrip::Build(const std::vector<int32_t>& heroes, engine::Component* owner)
{
    ltItems.clear();
    engine::SceneObject* root = heroRoot.Get();
    if (!root) return;
    root->SetActive(!heroes.empty());
    // The callbacks also capture this strip, which has no handle of its own. The owner's handle
    // stands in for it, so the strip must live exactly as long as the owner, for instance as its
    // member.
    engine::Handle<engine::Component> alive(owner);
    for (int32_t heroId : heroes) {
        if (!Table::Find<Table::TbHero>(heroId)) continue;
        LoadRow<UICommonHeroCardItem>(UICommonHeroCardItem::AssetPath, root,
                                      [this, alive, heroId](UICommonHeroCardItem* item) {
                                          if (!alive.Get()) return;
                                          item->SetCardOf(heroId, [this, alive, heroId](engine::SceneObject& card) {
                                              if (alive.Get()) ShowTip(heroId, card);
                                          });
                                          ltItems.emplace_back(item);
                                      });
    }
}

void HeroStrip::DestroyCards()
{
    // Cards already destroyed elsewhere have empty handles and are skipped; clearing the list
    // makes a second call harmless.
    for (auto it = ltItems.rbegin(); it != ltItems.rend(); ++it)
        if (UICommonHeroCardItem* card = it->Get()) engine::Destroy(&card->Object());
    ltItems.clear();
}

void HeroStrip::ShowTip(int32_t heroId, engine::SceneObject& card)
{
    if (UICollocationHeroPanel* tips = tipsPanel.Get()) tips->ShowHero(heroId, card);
}

void HeroStrip::HideTip()
{
    if (UICollocationHeroPanel* tips = tipsPanel.Get()) tips->Object().SetActive(false);
}
