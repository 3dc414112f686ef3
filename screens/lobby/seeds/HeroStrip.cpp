#include "screens/lobby/seeds/HeroStrip.h"

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/helpers/EngineUtils.h"
#include "core/helpers/GameUtils.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "screens/lobby/rank/LoadRow.h"
#include "ui/widgets/UICommonHeroCardItem.h"

void HeroStrip::Build(const std::vector<int32_t>& heroes, engine::Component* owner)
{
    ltItems.clear();
    engine::SceneObject* root = heroRoot.Get();
    if (!root) return;
    root->SetActive(!heroes.empty());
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
    for (auto it = ltItems.rbegin(); it != ltItems.rend(); ++it)
        if (UICommonHeroCardItem* card = it->Get()) engine::Destroy(&card->Object());
    ltItems.clear();
}

void ShowHeroTip(engine::SceneObject& tips, engine::Text* title, engine::Text* description, int32_t heroId,
                 engine::SceneObject& card, float side, float up)
{
    const Table::HeroCfg* hero = Table::Find<Table::TbHero>(heroId);
    if (!hero) {
        tips.SetActive(false);
        return;
    }
    tips.SetActive(true);
    if (title) title->SetText(GameUtils::GetHeroQualityName(hero->Star, hero->Name));
    if (description) description->SetText(hero->MagicDes);
    if (engine::SceneObject* parent = tips.Parent()) {
        const engine::Vector2 at = EngineUtils::Screen2UIPos(*parent, engine::WorldPosition(card));
        tips.Rect().SetAnchoredPosition({at.x + (at.x > 0 ? -side : side), at.y + up});
    }
}

void HeroStrip::ShowTip(int32_t heroId, engine::SceneObject& card)
{
    if (engine::SceneObject* tips = tipsPanel.Get())
        ShowHeroTip(*tips, tipsTitle.Get(), tipsDes.Get(), heroId, card, 300.f, 40.f);
}

void HeroStrip::HideTip()
{
    if (engine::SceneObject* tips = tipsPanel.Get()) tips->SetActive(false);
}
