/*
 * Builds one guide row from a combination record: the name, then a copy of the card template for
 * each hero id in the record's comma-separated list. Each card's button pushes an event with its
 * hero and itself, so the row does not need to know who shows the tooltip.
 */
#include "screens/lobby/guide/UICollocationItem.h"

#include <memory>
#include <optional>
#include <string>

#include "config/ContentRecords.h"
#include "content/heroes/HeroInfo.h"
#include "core/codecs/DelimitedText.h"
#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/cards/HeroCardUI.h"

void UICollocationItem::Deserialize(const engine::Properties& p)
{
    p.Read("nameText", nameText);
    p.Read("heroes", heroes);
    p.Read("cardTemplate", cardTemplate);
}

// Cards are only added here, so each item should be filled once; a second call would append to the
// first call's cards.
void UICollocationItem::SetData(const Table::HeroesCombinationCfg& cfg)
{
    if (engine::Text* t = nameText.Get()) t->SetText(cfg.Name);
    engine::SceneObject* parent = heroes.Get();
    const engine::SceneObject* source = cardTemplate.Get();
    if (!parent || !source) return;
    for (std::string_view part : DelimitedText::Split(cfg.Hero, ',')) {
        const std::optional<int32_t> parsed = DelimitedText::ParseInt32(part);
        // A part that is not a number is skipped and the rest still get cards. An id listed twice
        // gets two.
        if (!parsed) continue;
        const int32_t heroId = *parsed;
        EngineUtils::InstantiateGameObject(*source, parent, [heroId](engine::SceneObject& card) {
            // The template is kept inactive, so its copy has to be switched on.
            card.SetActive(true);
            auto hero = std::make_shared<HeroInfo>(heroId);
            if (auto* ui = card.GetComponent<HeroCardUI>()) ui->SetCard(hero);
            engine::Handle<engine::SceneObject> at(&card);
            // The listener shares ownership of the hero, which keeps it alive until a tap, and
            // holds the card by handle. UIIntroductionPanel reads the hero as argument 0 and the
            // card as argument 1.
            if (auto* button = card.GetComponent<engine::Button>())
                button->onClick.AddListener(&card, [hero, at] {
                    EventMgr::Instance().PushEvent(EventEnum::ShowCollocationHeroInfo, engine::Args::Of(hero, at));
                });
        });
    }
}
