/*
 * Builds a row from a combination record: SetData writes the name, then splits the comma-separated
 * hero list and clones the template under root once per readable id, handing each clone its own
 * HeroInfo.
 */
#include "screens/run/collocation/UICollocationItem.h"

#include <memory>
#include <optional>
#include <string>

#include "config/ContentRecords.h"
#include "content/heroes/HeroInfo.h"
#include "core/codecs/DelimitedText.h"
#include "core/helpers/EngineUtils.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "screens/run/collocation/UICollocationHeroItem.h"

void UICollocationItem::Deserialize(const engine::Properties& p)
{
    p.Read("deckName", deckName);
    p.Read("root", root);
    p.Read("heroCardTemplate", heroCardTemplate);
}

void UICollocationItem::SetData(const Table::HeroesCombinationCfg& cfg)
{
    if (engine::Text* t = deckName.Get()) t->SetText(cfg.Name);
    engine::SceneObject* parent = root.Get();
    const engine::SceneObject* source = heroCardTemplate.Get();
    if (!parent || !source) return;
    // Cards are added to those root already holds, so fill a row once.
    for (std::string_view part : DelimitedText::Split(cfg.Hero, ',')) {
        const std::optional<int32_t> parsed = DelimitedText::ParseInt32(part);
        // A part that is no number is skipped and the rest still get cards: 12,x,15 gives two.
        if (!parsed) continue;
        const int32_t heroId = *parsed;
        EngineUtils::InstantiateGameObject(*source, parent, [heroId](engine::SceneObject& card) {
            card.SetActive(true);
            if (auto* item = card.GetComponent<UICollocationHeroItem>())
                item->SetCard(std::make_shared<HeroInfo>(heroId));
        });
    }
}
