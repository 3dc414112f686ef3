/*
 * Fills a tooltip and, after a short delay, sizes it and puts it beside the card it describes.
 * Init, RankInit and ShowHero go through Fill, which writes the texts and stars and hides both
 * arrows, and then PlaceLater, whose timer calls PlaceBeside. PlaceBeside measures the texts,
 * converts the card's position and leaves the arithmetic to Place, which touches no state. The
 * rank flag travels along this path and selects one of two placement rules.
 */
#include "screens/run/collocation/UICollocationHeroPanel.h"

#include <algorithm>

#include "config/Tables.h"
#include "content/helpers/GameUtilsContent.h"
#include "content/heroes/HeroCollect.h"
#include "core/helpers/EngineUtils.h"
#include "core/timer/Timer.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/LayoutRebuilder.h"
#include "screens/run/common/RunWidgets.h"
#include "ui/widgets/UIImageList.h"

void UICollocationHeroPanel::Deserialize(const engine::Properties& p)
{
    p.Read("txtTitle", txtTitle);
    p.Read("txtDes", txtDes);
    p.Read("left", left);
    p.Read("right", right);
    p.Read("rect", rect);
    p.Read("bg", bg);
    p.Read("starRoot", starRoot);
    p.Read("imageLists", imageLists);
}

void UICollocationHeroPanel::Init(const std::string& title, const std::string& des, int star,
                                  engine::Handle<engine::SceneObject> target)
{
    Fill(title, des, star);
    PlaceLater(target, false);
}

void UICollocationHeroPanel::RankInit(const std::string& title, const std::string& des, int star,
                                      engine::SceneObject& target)
{
    Fill(title, des, star);
    PlaceLater(engine::Handle<engine::SceneObject>(&target), true);
}

void UICollocationHeroPanel::ShowHero(int32_t heroId, engine::SceneObject& card)
{
    const Table::HeroCfg* hero = HeroCollect::Instance().GetHero(heroId);
    // Init and RankInit leave the object's visibility to the caller; here it follows from whether
    // the hero was found.
    Object().SetActive(hero != nullptr);
    if (hero) RankInit(GameUtils::GetHeroQualityName(*hero), hero->MagicDes, hero->Star, card);
}

void UICollocationHeroPanel::Fill(const std::string& title, const std::string& des, int star)
{
    // Both arrows stay hidden until PlaceBeside knows which side the card is on.
    RunWidgets::SetActive(left, false);
    RunWidgets::SetActive(right, false);
    RunWidgets::SetText(txtTitle, title);
    RunWidgets::SetText(txtDes, des);
    if (engine::SceneObject* stars = starRoot.Get()) {
        for (int i = 0; i < stars->ChildCount(); ++i) stars->GetChild(i)->SetActive(false);
        // The smaller count wins, so more stars than images lights them all and zero lights none.
        for (int i = 0; i < std::min(star, stars->ChildCount()); ++i) stars->GetChild(i)->SetActive(true);
    }
    for (const auto& list : imageLists)
        if (UITools::UIImageList* l = list.Get()) l->SetData(star == 6 ? 1 : 0, false);
}

void UICollocationHeroPanel::PlaceLater(engine::Handle<engine::SceneObject> target, bool rank)
{
    engine::Handle<UICollocationHeroPanel> self(this);
    Timer::Instance().AddOnce(
        LayoutDelayMs,
        [self, target, rank] {
            // Panel and card may both be destroyed during the delay, so the timer holds handles
            // and checks them; without a target the tooltip keeps its place and shows no arrow.
            UICollocationHeroPanel* tips = self.Get();
            if (tips && target) tips->PlaceBeside(*target, rank);
        },
        self);
}

// For a 300 by 200 background and a card at x 400, the rule without rank clamps x to 317 and goes
// left by 150 + 53, to 114, with y raised by 61. Under the rank rule a card at x -100 gives 103
// with the left arrow and y raised by 200. An x of exactly 0 counts as the right half.
UICollocationHeroPanel::Placement UICollocationHeroPanel::Place(engine::Vector2 target, engine::Vector2 bgSize,
                                                                bool rank)
{
    const float x = rank ? target.x : std::clamp(target.x, -MaxX, MaxX);
    const float h = bgSize.x * 0.5f + ArrowReach;
    Placement placement;
    placement.leftArrow = x < 0;
    placement.at.x = x < 0 ? x + h : x - h;
    placement.at.y = rank ? target.y + bgSize.y * 0.5f + 100.f : target.y + (bgSize.y - 78.f) * 0.5f;
    return placement;
}

void UICollocationHeroPanel::PlaceBeside(const engine::SceneObject& target, bool rank)
{
    engine::SceneObject* shown = rect.Get();
    engine::Image* background = bg.Get();
    if (!shown || !background) return;
    // The background grows with its texts, its width unchanged.
    float height = TextPadding;
    if (engine::Text* t = txtTitle.Get()) height += t->PreferredHeight();
    if (engine::Text* d = txtDes.Get()) height += d->PreferredHeight();
    engine::SceneObject& back = background->Object();
    // The size has to be final before Place runs, because y depends on half the height. Texts 30
    // and 90 high give 130 + 30 + 90 = 250.
    back.Rect().SetSizeDelta({back.Rect().SizeDelta().x, height});
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*shown);
    const engine::SceneObject* parent = shown->Parent() ? shown->Parent() : shown;
    const engine::Vector2 at = EngineUtils::Screen2UIPos(*parent, engine::WorldPosition(target));
    const Placement placement = Place(at, {back.Rect().SizeDelta().x, height}, rank);
    RunWidgets::SetActive(left, placement.leftArrow);
    RunWidgets::SetActive(right, !placement.leftArrow);
    shown->Rect().SetAnchoredPosition(placement.at);
}
