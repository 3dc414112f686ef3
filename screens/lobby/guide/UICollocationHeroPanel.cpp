/*
 * Fills the hero tooltip and puts it beside the card it belongs to. Init sets the texts and stars
 * at once and leaves the sizing and placing to Place, which a timer runs a little later. RankInit
 * and ShowHero both end in Init, so they share that path.
 */
#include "screens/lobby/guide/UICollocationHeroPanel.h"

#include <algorithm>

#include "config/Tables.h"
#include "content/helpers/GameUtilsContent.h"
#include "content/heroes/HeroCollect.h"
#include "core/helpers/EngineUtils.h"
#include "core/timer/Timer.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"

void UICollocationHeroPanel::Deserialize(const engine::Properties& p)
{
    p.Read("title", title);
    p.Read("description", description);
    p.Read("starRow", starRow);
    p.Read("sixStarFrame", sixStarFrame);
    p.Read("box", box);
}

void UICollocationHeroPanel::Init(const std::string& titleText, const std::string& descriptionText, int star,
                                  engine::Handle<engine::SceneObject> target)
{
    if (engine::Text* t = title.Get()) t->SetText(titleText);
    if (engine::Text* d = description.Get()) d->SetText(descriptionText);
    // Cell i is lit when i < star: a star of 4 lights cells 0 to 3.
    if (engine::SceneObject* row = starRow.Get())
        for (int i = 0; i < row->ChildCount(); ++i) row->GetChild(i)->SetActive(i < star);
    if (engine::SceneObject* frame = sixStarFrame.Get()) frame->SetActive(star == 6);
    // The timer holds handles, not pointers, because the tooltip or the card may be destroyed
    // during the delay; Place then does not run.
    engine::Handle<UICollocationHeroPanel> self(this);
    Timer::Instance().AddOnce(
        LayoutDelayMs,
        [self, target] {
            UICollocationHeroPanel* tips = self.Get();
            if (tips && target) tips->Place(*target);
        },
        self);
}

// Wraps the card in a handle, since the reference would not be checked when the delayed placing
// runs.
void UICollocationHeroPanel::RankInit(const std::string& titleText, const std::string& descriptionText, int star,
                                      engine::SceneObject& target)
{
    Init(titleText, descriptionText, star, engine::Handle<engine::SceneObject>(&target));
}

void UICollocationHeroPanel::ShowHero(int32_t heroId, engine::SceneObject& card)
{
    const Table::HeroCfg* hero = HeroCollect::Instance().GetHero(heroId);
    Object().SetActive(hero != nullptr);
    if (hero) RankInit(GameUtils::GetHeroQualityName(*hero), hero->MagicDes, hero->Star, card);
}

// A card at x 200 with half width 60 and a box 300 wide gives beside = 60 + 20 + 150 = 230, so the
// box goes to -30; a card at -100 puts it at 130. A card at exactly 0 gets the box on its right.
// The clamp limits the box's centre, not its edges.
float UICollocationHeroPanel::BoxX(float targetX, float targetHalfWidth, float boxWidth)
{
    const float beside = targetHalfWidth + Gap + boxWidth / 2;
    const float x = targetX > 0 ? targetX - beside : targetX + beside;
    return std::clamp(x, -MaxX, MaxX);
}

void UICollocationHeroPanel::Place(const engine::SceneObject& target)
{
    engine::SceneObject* shown = box.Get();
    if (!shown) return;
    // The box grows with its text: the description's height plus the title and star rows.
    if (engine::Text* d = description.Get()) {
        // The height follows the text but never drops below 220: a text 50 high gives 220, one 100
        // high gives 250. The width stays as it was.
        const float textHeight = d->PreferredHeight();
        const engine::Vector2 size = shown->Rect().SizeDelta();
        shown->Rect().SetSizeDelta({size.x, std::max(220.f, textHeight + 150.f)});
    }
    // The anchored position is relative to the parent, so the card's world position is converted
    // into the parent's space; a box without a parent uses its own.
    const engine::SceneObject* parent = shown->Parent() ? shown->Parent() : shown;
    const engine::Vector2 at = EngineUtils::Screen2UIPos(*parent, engine::WorldPosition(target));
    const float halfWidth = target.Rect().SizeDelta().x / 2;
    shown->Rect().SetAnchoredPosition({BoxX(at.x, halfWidth, shown->Rect().SizeDelta().x), at.y});
}
