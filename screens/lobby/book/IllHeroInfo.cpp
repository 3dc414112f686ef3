/*
 * Fills a detail panel from one hero's table row, found by the id in the panel's arguments. Init
 * binds the two ways to close it, and Show then writes the texts, hands the card a HeroInfo and
 * lays out the star row. Star sprites are resolved through callbacks, so they may appear after the
 * texts.
 */
#include "screens/lobby/book/IllHeroInfo.h"

#include <memory>

#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroInfo.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "screens/lobby/book/BookPicture.h"
#include "screens/run/cards/HeroCardUI.h"

namespace {

void SetText(const engine::Handle<engine::Text>& label, const std::string& text)
{
    if (engine::Text* t = label.Get()) t->SetText(text);
}

std::string Filled(std::string text, const std::string& value)
{
    // Only the first "{0}" is replaced, 3 being its length; a text without the mark comes back
    // unchanged.
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

void IllHeroInfo::Deserialize(const engine::Properties& p)
{
    p.Read("heroNameTxt", heroNameTxt);
    p.Read("skillNameTxt", skillNameTxt);
    p.Read("skillDesTxt", skillDesTxt);
    p.Read("countryTxt", countryTxt);
    p.Read("piceTxt", piceTxt);
    p.Read("star", star);
    p.Read("closePlane", closePlane);
    p.Read("sprites", sprites);
    p.Read("heroObj", heroObj);
}

void IllHeroInfo::Init()
{
    if (engine::Button* b = closePlane.Get()) b->onClick.AddListener(this, [this] { ClosePlane(); });
    // The backdrop is a Button on the panel's own object, so it is looked up here and not read
    // from the template.
    if (auto* backdrop = Object().GetComponent<engine::Button>())
        backdrop->onClick.AddListener(this, [this] { ClosePlane(); });
}

void IllHeroInfo::ClosePlane()
{
    CloseUI(true);
}

void IllHeroInfo::Show(const engine::Args& args)
{
    // A missing or non-int argument, or an id without a table row, returns before anything is
    // written, so the panel keeps its earlier contents.
    if (!args.Is<int>(0)) return;
    const int heroId = args.Get<int>(0);
    const Table::HeroCfg* row = HeroCollect::Instance().GetHero(heroId);
    if (!row) return;
    SetText(heroNameTxt, row->Name);
    if (engine::SceneObject* holder = heroObj.Get())
        if (auto* card = holder->GetComponentInChildren<HeroCardUI>(true))
            card->SetCard(std::make_shared<HeroInfo>(heroId));

    if (engine::SceneObject* cells = star.Get()) {
        const bool six = row->Star == 6;
        // Six stars use sprites[1], fewer use sprites[0].
        const size_t look = six ? 1 : 0;
        for (int i = 0; i < cells->ChildCount(); ++i) {
            engine::SceneObject* cell = cells->GetChild(i);
            // The row's existing cells are switched on or off, none are added: with 4 stars, cells
            // 0 to 3 show and the rest are hidden.
            const bool on = i < row->Star;
            cell->SetActive(on);
            auto* image = cell->GetComponent<engine::Image>();
            if (!on || !image || look >= sprites.size()) continue;
            const std::string name = sprites[look];
            engine::SpriteSource::Resolve(name, [shown = engine::Handle<engine::Image>(image), name](
                                                    engine::SpritePtr s) { BookPicture::Show(shown.Get(), s, name); });
        }
        // The spacing is written in both cases, so a hero with fewer stars does not inherit the
        // tighter six-star row from an earlier Show.
        if (auto* grid = cells->GetComponent<engine::GridLayoutGroup>())
            grid->SetSpacing(six ? SixStarSpacing : engine::Vector2{0.f, 0.f});
    }
    SetText(skillNameTxt, "技能：" + row->SkillName);
    // The skill text in the table holds a placeholder; the value for it is worked out from a fresh
    // HeroInfo of this hero.
    const std::string shown = HeroCollect::Instance().HeroShowSkill(std::make_shared<HeroInfo>(heroId));
    SetText(skillDesTxt, "技能描述：" + Filled(row->MagicDes, shown));
    SetText(piceTxt, std::to_string(row->Buy));
    SetText(countryTxt, row->Country);
}
