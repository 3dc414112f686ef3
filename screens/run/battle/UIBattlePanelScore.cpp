// The run screen's score display: the pop-up of one to four lines over a scored card, a held card, a
// hero or a formation chart, the "again" marker, the hand-type panel with its flames, and the queue
// of hand-type level-ups played one after the other.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "battle/fight/BattleEvents.h"
#include "battle/fight/GameControl.h"
#include "battle/fight/RoundData.h"
#include "battle/hands/GameCore.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "core/events/EventMgr.h"
#include "core/helpers/GameUtils.h"
#include "core/log/RyxDebug.h"
#include "core/settings/Global.h"
#include "engine/scene/Properties.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "screens/run/battle/UIBattlePanel.h"
#include "screens/run/cards/HeroCardUI.h"
#include "screens/run/cards/SoldierCardUI.h"
#include "screens/run/common/EventArgs.h"
#include "screens/run/common/RunWidgets.h"
#include "screens/run/fight/BeginBattleUI.h"
#include "screens/run/popups/UIBagItem.h"
#include "ui/widgets/UIFrameAnim.h"

using RunWidgets::SetActive;
using RunWidgets::SetText;

namespace {

// Each value is an index into scoreSprite, so the order here must match the order of the sprites
// set on the panel.
enum Icon { Chips = 0, Multiplier = 1, Gold = 2 };
// ZhenFaUpLevel starts the level-up routine under this name and ZhenFaClose stops it by the same
// name, so both must use this constant.
constexpr const char* UpLevelAni = "ZhenFaUpLevelAni";
constexpr const char* AllTypesUp = "所有<color=#ffa500ff>阵型</color>升<color=#ffa500ff>1</color>级";
const engine::Color AllTypesColour{1.f, 0.9607843f, 0.35686275f, 1.f};

// The shortest text that reads back as the same number: 1.5 as "1.5", 2 as "2".
template <class F>
std::string Decimal(F value)
{
    // to_chars writes no terminating zero, so the string is built from the start and end pointers.
    // The shortest form of a double needs at most 24 characters, which leaves room to spare in 64.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Divides the waits of the score pop-ups: at speed 2 a 0.2 s wait lasts 0.1 s. Zero or a negative
// setting counts as 1, which keeps the division valid. Tween lengths are not divided by it.
double Speed()
{
    return Global::playCaedSpeed > 0 ? Global::playCaedSpeed : 1.0;
}

// Looks through the direct children of the row in order and returns the first active one that has
// a C accepted by match. A null row, or no match, gives nullptr, so callers have to test the
// result.
template <class C>
C* ShownWith(engine::SceneObject* row, const std::function<bool(C&)>& match)
{
    for (int i = 0; row && i < row->ChildCount(); ++i) {
        engine::SceneObject* child = row->GetChild(i);
        if (!child->ActiveSelf()) continue;
        if (C* widget = child->GetComponent<C>(); widget && match(*widget)) return widget;
    }
    return nullptr;
}

// Matches on CardValue and not on the pointer, so a widget holding another CardPtr with the same
// value is found too.
SoldierCardUI* CardWidget(engine::SceneObject* row, int32_t cardValue)
{
    return ShownWith<SoldierCardUI>(row, [cardValue](SoldierCardUI& widget) {
        return widget.GetCard() && widget.GetCard()->CardValue == cardValue;
    });
}

// The two yoyo loops are one swing up to 1.2 and one swing back, so seconds is the length of half
// the pulse: 0.1 makes it last 0.2 s in all.
void Pulse(engine::Handle<engine::SceneObject> object, float seconds)
{
    engine::Tween::Scale(object, 1.2f, seconds).SetLoops(2, engine::LoopType::Yoyo);
}

// Unlike Pulse, this ends at scale 1 whatever the scale was at the start. The callback captures
// the handle by value because it runs after this function has returned, when the reference may no
// longer be valid.
void ScaleThenBack(const engine::Handle<engine::SceneObject>& object)
{
    engine::Tween::Scale(object, 1.2f, 0.05f).OnComplete([object] { engine::Tween::Scale(object, 1.f, 0.05f); });
}

// The object is made active before its animation is started, and a flame that goes out is both
// hidden and stopped. The reverse flag matters only when the flame is lit.
void SetFlame(const engine::Handle<UIFrameAnim>& flame, bool on, bool reverse)
{
    UIFrameAnim* anim = flame.Get();
    if (!anim) return;
    anim->Object().SetActive(on);
    if (!on)
        anim->Stop();
    else if (reverse)
        anim->PlayReverse();
    else
        anim->Play();
}

// Tweens work on scene objects while the panel holds text handles. A text that is gone gives an
// empty handle instead of a null dereference.
engine::Handle<engine::SceneObject> ObjectOf(const engine::Handle<engine::Text>& text)
{
    engine::Text* t = text.Get();
    return t ? engine::Handle<engine::SceneObject>(&t->Object()) : engine::Handle<engine::SceneObject>();
}

// RefreshZhenFa and SetZhanFaFire do nothing unless this holds. The level-up animation does not
// ask, so it can also play on the other planes.
bool OnFightPlane()
{
    return BattleManager::Instance().battlePlaneType == BattlePlaneType::Battle;
}

}  // namespace

// The keys are looked up in the stored scene data, so renaming a field must not change its string.
void UIBattlePanel::ReadScoreShow(const engine::Properties& p)
{
    p.Read("cardScoreShowUI", cardScoreShowUI);
    p.Read("scoreTxts", scoreTxts);
    p.Read("scoreSprite", scoreSprite);
    p.Read("againShow", againShow);
    p.Read("zhenFa", zhenFa);
    p.Read("zhenFaName", zhenFaName);
    p.Read("zhenFaBaseNumTxt", zhenFaBaseNumTxt);
    p.Read("zhenFaRateTxt", zhenFaRateTxt);
    p.Read("zhenFaBtn", zhenFaBtn);
    p.Read("zhenFaBlueFire", zhenFaBlueFire);
    p.Read("zhenFaBlueFire2", zhenFaBlueFire2);
    p.Read("zhenFaRedFire", zhenFaRedFire);
    p.Read("zhenFaRedFire2", zhenFaRedFire2);
    p.Read("zhenFaParent1", zhenFaParent1);
    p.Read("zhenFaParent2", zhenFaParent2);
    p.Read("zhenFaBg", zhenFaBg);
    p.Read("zhenFaClose", zhenFaClose);
}

void UIBattlePanel::InitScoreShow()
{
    // One entry is added for each child, even for a child without an Image, so index i stays child
    // i and lines up with scoreTxts[i].
    cardScoreImgs.clear();
    for (int i = 0; cardScoreShowUI && i < cardScoreShowUI->ChildCount(); ++i)
        cardScoreImgs.emplace_back(cardScoreShowUI->GetChild(i)->GetComponent<engine::Image>());
    if (engine::Button* b = zhenFaBtn.Get()) b->onClick.AddListener(this, [this] { BattleInfoBtn(); });
    if (engine::Button* b = zhenFaClose.Get()) b->onClick.AddListener(this, [this] { ZhenFaClose(); });
    // The panel is hidden by scale and not by SetActive, which is why ZhenFaUpLevelAni tests the
    // scale as well as the active flag.
    if (engine::SceneObject* panel = zhenFa.Get()) panel->Rect().SetLocalScale({0, 0, 0});
    SetActive(zhenFaBg, false);
    // Has to follow the filling of cardScoreImgs, since HideLines walks that list.
    CloseScoreShow();
    RegisterScoreShow(true);
}

// Adding and removing walk the same table, so an event entered there is registered and removed
// alike. Removal builds a new EventBinding from the same handle and handler, and so relies on the
// two bindings comparing equal.
void UIBattlePanel::RegisterScoreShow(bool add)
{
    struct Entry {
        EventEnum event;
        Handler handler;
    };
    static const Entry entries[] = {
        {EventEnum::SoldierCardScoreShow, &UIBattlePanel::SoldierCardScoreShow},
        {EventEnum::RefreshOutSoldierCard, &UIBattlePanel::RefreshOutSoldierCard},
        {EventEnum::SoldierCardScoreClose, &UIBattlePanel::SoldierCardScoreClose},
        {EventEnum::StrengSoldierScoreShow, &UIBattlePanel::StrengSoldierScoreShow},
        {EventEnum::HeroCardScoreShow, &UIBattlePanel::HeroCardScoreShow},
        {EventEnum::ZhengLingEffect, &UIBattlePanel::OnZhengLingEffect},
        {EventEnum::AgainShow, &UIBattlePanel::OnAgainShow},
        {EventEnum::RefreshZhenFa, &UIBattlePanel::RefreshZhenFa},
        {EventEnum::SetZhanFaFire, &UIBattlePanel::SetZhanFaFire},
        {EventEnum::RefreshBaseNumText, &UIBattlePanel::RefreshBaseNumText},
        {EventEnum::RefreshRateNumText, &UIBattlePanel::RefreshRateNumText},
        {EventEnum::ZhenFaUpLevel, &UIBattlePanel::ZhenFaUpLevel},
    };
    EventMgr& events = EventMgr::Instance();
    engine::Handle<UIBattlePanel> self(this);
    for (const Entry& entry : entries) {
        if (add)
            events.RegistEvent(entry.event, EventBinding(self, entry.handler));
        else
            events.RemoveEvent(entry.event, EventBinding(self, entry.handler));
    }
}

// Moves the score pop-up and the "again" marker together, so AgainSequence can show the marker
// without placing it: it appears at the last scored target. The offset is added after the world
// position is set, because it is measured in each object's local units.
void UIBattlePanel::SetCardScorePoint(const engine::SceneObject& target, float offset)
{
    const engine::Vector3 world = engine::WorldPosition(target);
    for (engine::SceneObject* shown : {cardScoreShowUI.Get(), againShow.Get()}) {
        if (!shown) continue;
        engine::SetWorldPosition(*shown, world);
        engine::Vector3 local = engine::LocalPosition(*shown);
        local.y += offset;
        engine::SetLocalPosition(*shown, local);
    }
}

// Text and image are bounds-checked separately, and a negative index turns into a huge unsigned
// one that fails both checks. An icon outside scoreSprite leaves the former sprite in place. After
// HideLines the line is active but still transparent; RevealLines fades it in.
void UIBattlePanel::SetLine(int index, const std::string& text, int icon)
{
    const auto i = static_cast<std::size_t>(index);
    if (i < scoreTxts.size()) SetText(scoreTxts[i], text);
    if (i >= cardScoreImgs.size()) return;
    if (icon >= 0 && icon < static_cast<int>(scoreSprite.size()))
        RunWidgets::SetSprite(cardScoreImgs[i], scoreSprite[static_cast<std::size_t>(icon)]);
    SetActive(cardScoreImgs[i], true);
}

// Besides being deactivated, each image gets alpha 0, so that the next fade in RevealLines starts
// from nothing instead of from a line that is already visible.
void UIBattlePanel::HideLines()
{
    for (const auto& image : cardScoreImgs) {
        if (engine::Image* shown = image.Get()) {
            shown->Object().SetActive(false);
            shown->SetColor({1, 1, 1, 0});
        }
    }
}

void UIBattlePanel::CloseScoreShow()
{
    SetActive(cardScoreShowUI, false);
    HideLines();
}

// Fades in the first showTxtCount lines, so the lines and the count must be set beforehand. The
// count is capped by the number of images.
void UIBattlePanel::RevealLines()
{
    SetActive(cardScoreShowUI, true);
    for (int i = 0; i < showTxtCount && i < static_cast<int>(cardScoreImgs.size()); ++i)
        engine::Tween::Fade(engine::Handle<engine::Graphic>(cardScoreImgs[static_cast<std::size_t>(i)].Get()), 1.f,
                            0.05f);
}

// At speed 1 the lines start to fade in after 0.05 s and the pop-up closes at 0.25 s; at speed 2
// it closes at 0.125 s.
engine::Routine UIBattlePanel::ScoreReveal()
{
    co_await engine::WaitSeconds(0.05 / Speed());
    RevealLines();
    co_await engine::WaitSeconds(0.2 / Speed());
    CloseScoreShow();
}

// Shows the score of one played card and raises its widget. The widget and its resting place are
// kept in outOneCardTar and outCardBeginPos, which RefreshOutSoldierCard and SoldierCardScoreClose
// use later without being told which card is meant. If no widget is found, both keep their former
// values.
void UIBattlePanel::SoldierCardScoreShow(const engine::Args& args)
{
    const SoldierScoreShown* shownScore =
        HasEventPayload<EventEnum::SoldierCardScoreShow>(args, "UIBattlePanel.SoldierCardScoreShow");
    if (!shownScore) return;
    const CardPtr& card = shownScore->card;
    const BeginBattleUI* fight = battlePlane.Get();
    SoldierCardUI* widget = card && fight ? CardWidget(fight->outCord.Get(), card->CardValue) : nullptr;
    if (!widget) return;
    engine::SceneObject& target = widget->Object();
    outOneCardTar = engine::Handle<engine::SceneObject>(&target);
    // Must be read before the tween below starts, since SoldierCardScoreClose lowers the card to
    // this height.
    outCardBeginPos = target.Rect().AnchoredPosition();
    engine::Tween::AnchorPosY(outOneCardTar, outCardBeginPos.y + SoldierCardUI::RaiseHeight, 0.05f)
        .SetEase(engine::Ease::InOutSine);
    if (auto* grid = cardScoreShowUI ? cardScoreShowUI->GetComponent<engine::GridLayoutGroup>() : nullptr)
        grid->SetChildAlignment(engine::TextAnchor::LowerCenter);
    HideLines();
    SetLine(0, "+" + std::to_string(shownScore->chips), Chips);
    showTxtCount = 1;
    // There is at most one multiplier line, and the added rate wins over the multiplying one. With
    // 10 chips, armsBaseRate 4 and armsMultipliRate 1.5 the pop-up reads "+10" and "+4"; with
    // armsBaseRate 0 it reads "+10" and "×1.5".
    if (shownScore->armsBaseRate > 0) {
        SetLine(1, "+" + std::to_string(shownScore->armsBaseRate), Multiplier);
        showTxtCount = 2;
    } else if (shownScore->armsMultipliRate > 0) {
        SetLine(1, "×" + Decimal(shownScore->armsMultipliRate), Multiplier);
        showTxtCount = 2;
    }
    SetCardScorePoint(target, PlayedCardOffset);
    StartRoutine(ScoreReveal(), "ScoreReveal");
}

// Pulses the card last shown by SoldierCardScoreShow and redraws its face once the pulse is over.
// Each half takes 0.1 s divided by CardScoreTime, so a value of 2 gives 0.05 s; zero or less
// counts as 1.
void UIBattlePanel::RefreshOutSoldierCard(const engine::Args&)
{
    engine::SceneObject* card = outOneCardTar.Get();
    if (!card) return;
    const float loop = 0.1f / static_cast<float>(Global::CardScoreTime > 0 ? Global::CardScoreTime : 1);
    engine::Handle<engine::SceneObject> target = outOneCardTar;
    engine::Tween::Scale(target, 1.2f, loop).SetLoops(2, engine::LoopType::Yoyo).OnComplete([target] {
        // The widget is looked up again through the handle, because the card may have been
        // destroyed while the tween was running.
        if (engine::SceneObject* o = target.Get())
            if (SoldierCardUI* widget = o->GetComponent<SoldierCardUI>()) widget->RefreshCard();
    });
}

// Lowers the raised card to its stored height. outOneCardTar stays set, so a later refresh still
// reaches this card.
void UIBattlePanel::SoldierCardScoreClose(const engine::Args&)
{
    if (!outOneCardTar) return;
    engine::Tween::AnchorPosY(outOneCardTar, outCardBeginPos.y, 0.05f).SetEase(engine::Ease::InOutSine);
}

// The counterpart of SoldierCardScoreShow for a held card: it searches soldierS instead of outCord
// and enlarges the card instead of raising it, so outOneCardTar is left alone.
void UIBattlePanel::StrengSoldierScoreShow(const engine::Args& args)
{
    if (!HasEventArgs(args, 1, "UIBattlePanel.StrengSoldierScoreShow")) return;
    const auto card = args.Get<CardPtr>(0);
    const BeginBattleUI* fight = battlePlane.Get();
    SoldierCardUI* widget = card && fight ? CardWidget(fight->soldierS.Get(), card->CardValue) : nullptr;
    if (!widget) return;
    ScaleThenBack(engine::Handle<engine::SceneObject>(&widget->Object()));
    if (auto* grid = cardScoreShowUI ? cardScoreShowUI->GetComponent<engine::GridLayoutGroup>() : nullptr)
        grid->SetChildAlignment(engine::TextAnchor::LowerCenter);
    HideLines();
    // The amounts are fixed texts and are not taken from the event, so a change to the value of
    // either effect has to be repeated here. Every status other than HuangJin gets the multiplier
    // line.
    if (card->statusEnum == StrengCardTypeEnum::HuangJin)
        SetLine(0, "+3", Gold);
    else
        SetLine(0, "×1.5", Multiplier);
    showTxtCount = 1;
    SetCardScorePoint(widget->Object(), HeldCardOffset);
    StartRoutine(ScoreReveal(), "ScoreReveal");
}

// Only prepares the lines and showTxtCount; HeroScoreSequence places and reveals them later. For
// multipliRate 2, addScore 30 and no gold the lines are "X2" and "+30", and the count is 2.
void UIBattlePanel::RefreshCardScoreShowUI(const RoundData& data)
{
    if (auto* grid = cardScoreShowUI ? cardScoreShowUI->GetComponent<engine::GridLayoutGroup>() : nullptr)
        grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
    HideLines();
    const int lines = static_cast<int>(cardScoreImgs.size());
    int n = 0;
    // Fills lines from the top without gaps and drops what no longer fits, so n never exceeds the
    // number of images.
    auto add = [&](const std::string& text, int icon) {
        if (n >= lines) return;
        SetLine(n, text, icon);
        ++n;
    };
    // A multiplying rate takes the place of the hand-type gains, and the chip gain of the hand
    // type appears only below its rate gain.
    if (data.multipliRate > 0) {
        add("X" + Decimal(data.multipliRate), Multiplier);
    } else if (data.CardTypeBaseRateGain.Sign() > 0) {
        add("+" + data.CardTypeBaseRateGain.ToString(), Multiplier);
        if (data.CardTypeBaseScoreGain > 0) add("+" + GameUtils::GetNumFormatChina(data.CardTypeBaseScoreGain), Chips);
    }
    // The fraction is cut off and not rounded, so 12.9 is shown as "+12".
    if (data.addScore > 0)
        add("+" + GameUtils::GetNumFormatChina(engine::BigInteger::FromDouble(std::trunc(data.addScore))), Chips);
    if (data.GoldGain > 0) add("+" + GameUtils::GetNumFormatChina(data.GoldGain), Gold);
    showTxtCount = n;
}

void UIBattlePanel::RunHeroSequence(engine::SceneObject& widget)
{
    StartRoutine(HeroScoreSequence(engine::Handle<engine::SceneObject>(&widget)), "HeroScoreSequence");
}

// The handle is taken by value so that it lives as long as the routine does. The position is read
// after the first wait, so a widget that has moved in the meantime still gets the pop-up at its
// new place.
engine::Routine UIBattlePanel::HeroScoreSequence(engine::Handle<engine::SceneObject> widget)
{
    co_await engine::WaitSeconds(0.05 / Speed());
    if (engine::SceneObject* target = widget.Get()) SetCardScorePoint(*target, HeroOffset);
    RevealLines();
    ScaleThenBack(widget);
    co_await engine::WaitSeconds(0.2 / Speed());
    CloseScoreShow();
}

// The hero's widget is found by comparing hero pointers, so it must hold the very object named in
// the event. Without a hero or a matching card no sequence starts. Inactive children are searched
// too, unlike in ShownWith.
void UIBattlePanel::HeroCardScoreShow(const engine::Args& args)
{
    const HeroEffectShown* shown =
        HasEventPayload<EventEnum::HeroCardScoreShow>(args, "UIBattlePanel.HeroCardScoreShow");
    if (!shown || !shown->data) return;
    RefreshCardScoreShowUI(*shown->data);
    const HeroInfoPtr* hero = &shown->hero;
    if (!*hero) return;
    HeroCardUI* card = nullptr;
    for (int i = 0; heroCards && i < heroCards->ChildCount() && !card; ++i) {
        HeroCardUI* candidate = heroCards->GetChild(i)->GetComponent<HeroCardUI>();
        if (candidate && candidate->GetHero() == *hero) card = candidate;
    }
    if (card) RunHeroSequence(card->Object());
}

void UIBattlePanel::OnZhengLingEffect(const engine::Args& args)
{
    const ChartMultiplied* multiplied =
        HasEventPayload<EventEnum::ZhengLingEffect>(args, "UIBattlePanel.OnZhengLingEffect");
    if (!multiplied || !multiplied->data) return;
    RefreshCardScoreShowUI(*multiplied->data);
    const int32_t type = multiplied->cardType;
    // A chart is found by its item id, which must equal the number of the hand type. The item type
    // is checked as well, because an item of another kind could carry the same id.
    UIBagItem* chart = ShownWith<UIBagItem>(otherCard.Get(), [type](UIBagItem& item) {
        return item.item && item.item->ItemType() == EItemType::ZhenTu && item.item->ItemId() == type;
    });
    if (chart) RunHeroSequence(chart->Object());
}

void UIBattlePanel::OnAgainShow(const engine::Args&)
{
    RyxDebug::Log("AgainShow : ");
    StartRoutine(AgainSequence(), "AgainShow");
}

engine::Routine UIBattlePanel::AgainSequence()
{
    SetActive(againShow, true);
    co_await engine::WaitSeconds(0.2 / Speed());
    SetActive(againShow, false);
}

// Shows a hand type with its level and base values, or shrinks the panel away for Null. It is
// called by event, also from CloseZhenFaUpLevel to bring the panel back into step with the
// selection.
void UIBattlePanel::RefreshZhenFa(const engine::Args& args)
{
    if (!HasEventArgs(args, 1, "UIBattlePanel.RefreshZhenFa") || !OnFightPlane()) return;
    const auto type = args.Get<PlayCardTypeEnum>(0);
    if (type == PlayCardTypeEnum::Null) {
        // The panel is shrunk to nothing but stays active, so its active flag alone does not tell
        // whether it can be seen.
        engine::Tween::Scale(zhenFa, 0.f, 0.05f);
        return;
    }
    SetActive(zhenFa, true);
    engine::Tween::Scale(zhenFa, 1.f, 0.05f);
    // An earlier pulse or level-up may have been cut short, leaving a text enlarged.
    for (const auto* text : {&zhenFaName, &zhenFaBaseNumTxt, &zhenFaRateTxt})
        if (engine::Text* t = text->Get()) t->Object().Rect().SetLocalScale({1, 1, 1});
    const int32_t level = BattleManager::Instance().GetPlayCardTypeInfo(type).PlayCardLevel;
    SetText(zhenFaName, GameCore::CardTypeMap(type) + " 等级" + std::to_string(level));
    if (engine::Text* name = zhenFaName.Get()) name->SetColor(GameUtils::SetColor(level));
    SetText(zhenFaBaseNumTxt, std::to_string(LevelConfig::CardTypeScore(type)));
    SetText(zhenFaRateTxt, std::to_string(LevelConfig::CardTypeRate(type)));
    RyxDebug::Log("阵型 " + RunWidgets::TextOf(zhenFaBaseNumTxt) + " x " + RunWidgets::TextOf(zhenFaRateTxt));
    // Passing true judges the flames by the base values of this type instead of the running totals
    // of the fight.
    SetZhanFaFire(engine::Args::Of(true, type));
}

// Lights the flames when the hand would be enough to beat the boss. The first argument picks the
// source of the numbers: true takes the base values of the given type, false takes the totals of
// the current fight and ignores the type.
void UIBattlePanel::SetZhanFaFire(const engine::Args& args)
{
    if (!HasEventArgs(args, 2, "UIBattlePanel.SetZhanFaFire") || !OnFightPlane()) return;
    const bool fromType = args.Get<bool>(0);
    const auto type = args.Get<PlayCardTypeEnum>(1);
    const GameControl* fight = GameControl::Current();
    engine::BigInteger chips, rate;
    if (fromType) {
        chips = LevelConfig::CardTypeScore(type);
        rate = LevelConfig::CardTypeRate(type);
    } else if (fight) {
        chips = fight->PlayScoreTotal();
        rate = fight->PlayRateTotal();
    }
    // Both factors are halved as whole numbers and lifted to at least 1, so the product cannot
    // drop to zero: 5 chips and rate 1 become 2 and 1.
    if (fight && fight->cardTypeBaseRate) {
        chips /= 2;
        rate /= 2;
        if (chips.IsZero()) chips = 1;
        if (rate.IsZero()) rate = 1;
    }
    const BattleManager& run = BattleManager::Instance();
    // Compares with the score still needed, and an exact hit counts: with a defence of 300 and 100
    // already scored, 20 chips at rate 10 light the flames.
    const bool wanted = chips * rate >= run.bossDefense - run.CurrentTotalScore;
    const UIFrameAnim* first = zhenFaBlueFire.Get();
    // The first flame stands for all four, which are switched together. Returning when nothing
    // changes keeps burning flames from starting their animation again.
    if (!first || first->Object().ActiveSelf() == wanted) return;
    SetFlame(zhenFaBlueFire, wanted, false);
    SetFlame(zhenFaBlueFire2, wanted, true);
    SetFlame(zhenFaRedFire, wanted, false);
    SetFlame(zhenFaRedFire2, wanted, true);
}

void UIBattlePanel::RefreshBaseNumText(const engine::Args&)
{
    const GameControl* fight = GameControl::Current();
    if (!fight || RunWidgets::TextOf(zhenFaBaseNumTxt) == fight->PlayScoreTotal().ToString()) return;
    // The totals have changed, so the flames must be judged again. The Null type is only a filler,
    // since false makes SetZhanFaFire ignore it.
    EventMgr::Instance().PushEvent(EventEnum::SetZhanFaFire, engine::Args::Of(false, PlayCardTypeEnum::Null));
    SetText(zhenFaBaseNumTxt, GameUtils::GetNumFormatChina(fight->PlayScoreTotal()));
    Pulse(ObjectOf(zhenFaBaseNumTxt), 0.1f / static_cast<float>(Global::CardScoreTime > 0 ? Global::CardScoreTime : 1));
    RyxDebug::Log("阵型基础分 " + RunWidgets::TextOf(zhenFaBaseNumTxt));
}

void UIBattlePanel::RefreshRateNumText(const engine::Args&)
{
    const GameControl* fight = GameControl::Current();
    // The rate is written below with the same ToString it is compared with here, so an unchanged
    // rate causes no second pulse.
    if (!fight || RunWidgets::TextOf(zhenFaRateTxt) == fight->PlayRateTotal().ToString()) return;
    EventMgr::Instance().PushEvent(EventEnum::SetZhanFaFire, engine::Args::Of(false, PlayCardTypeEnum::Null));
    SetText(zhenFaRateTxt, fight->PlayRateTotal().ToString());
    Pulse(ObjectOf(zhenFaRateTxt), 0.1f / static_cast<float>(Global::CardScoreTime > 0 ? Global::CardScoreTime : 1));
    RyxDebug::Log("阵型倍率 " + RunWidgets::TextOf(zhenFaRateTxt));
}

// Queues a level-up and starts the routine only if none is open; a running routine fetches later
// entries itself. The entry has to be in the queue before the start, because the routine removes
// the front one.
void UIBattlePanel::ZhenFaUpLevel(const engine::Args& args)
{
    if (!HasEventArgs(args, 3, "UIBattlePanel.ZhenFaUpLevel")) return;
    zhenFaUps.push_back({args.Get<PlayCardTypeEnum>(0), args.Get<int32_t>(1), args.Get<int32_t>(2)});
    if (zhenFaUpOpen) return;
    if (engine::SceneObject* panel = zhenFa.Get()) panel->SetParent(zhenFaParent2.Get(), false);
    StartRoutine(ZhenFaUpLevelAni(zhenFaUps.front()), UpLevelAni);
    SetActive(zhenFaBg, true);
}

// Takes its entry by value, because the first step removes it from the queue and a reference to
// the front would then dangle.
engine::Routine UIBattlePanel::ZhenFaUpLevelAni(ZhenFaUpClass entry)
{
    if (!zhenFaUps.empty()) zhenFaUps.pop_front();
    SetActive(zhenFaBtn, false);
    for (const auto* flame : {&zhenFaBlueFire, &zhenFaBlueFire2, &zhenFaRedFire, &zhenFaRedFire2})
        SetActive(*flame, false);
    zhenFaUpOpen = true;
    // Count serves as the mark for "all types at once", which has its own texts and no single
    // level to look up.
    const bool all = entry.cardType == PlayCardTypeEnum::Count;
    const engine::Handle<engine::SceneObject> name = ObjectOf(zhenFaName), chips = ObjectOf(zhenFaBaseNumTxt),
                                              rate = ObjectOf(zhenFaRateTxt);
    // Capturing entry by reference works because it is a parameter of the coroutine and stays
    // alive across the waits.
    auto named = [this, &entry](int32_t level) {
        SetText(zhenFaName, GameCore::CardTypeMap(entry.cardType) + " 等级" + std::to_string(level));
        if (engine::Text* t = zhenFaName.Get()) t->SetColor(GameUtils::SetColor(level));
    };
    if (all) {
        SetText(zhenFaName, "使用皇旗阵成功");
        if (engine::Text* t = zhenFaName.Get()) t->SetColor(AllTypesColour);
        SetText(zhenFaBaseNumTxt, "");
        SetText(zhenFaRateTxt, "");
    } else {
        named(entry.oldLevel);
        SetText(zhenFaBaseNumTxt, std::to_string(LevelConfig::CardTypeLevelScore(entry.cardType, entry.oldLevel)));
        SetText(zhenFaRateTxt, std::to_string(LevelConfig::CardTypeLevelRate(entry.cardType, entry.oldLevel)));
    }
    engine::SceneObject* panel = zhenFa.Get();
    // The panel can be hidden in two ways, inactive or shrunk, and either one needs the short
    // opening tween. The waits in this routine are not divided by Speed, so level-ups keep one
    // pace.
    if (panel && (!panel->ActiveSelf() || panel->Rect().LocalScale().x < 0.1f)) {
        panel->SetActive(true);
        engine::Tween::Scale(zhenFa, 1.f, 0.05f);
        co_await engine::WaitSeconds(0.05);
    }
    co_await engine::WaitSeconds(0.4);

    if (all) {
        engine::Tween::Scale(name, 2.f, 0.2f);
        co_await engine::WaitSeconds(0.2);
        SetText(zhenFaName, AllTypesUp);
        engine::Tween::Scale(name, 1.f, 0.08f);
        co_await engine::WaitSeconds(0.5);
        co_await engine::WaitSeconds(0.2);
    } else {
        engine::Tween::Scale(name, 1.4f, 0.1f);
        co_await engine::WaitSeconds(0.1);
        named(entry.newLevel);
        engine::Tween::Scale(name, 1.f, 0.03f);
        co_await engine::WaitSeconds(0.2);
        struct Step {
            engine::Handle<engine::SceneObject> object;
            engine::Handle<engine::Text> text;
            int32_t (*value)(PlayCardTypeEnum, int32_t);
        };
        const Step steps[] = {{chips, zhenFaBaseNumTxt, &LevelConfig::CardTypeLevelScore},
                              {rate, zhenFaRateTxt, &LevelConfig::CardTypeLevelRate}};
        // Chips first, then rate: each text shows the gain and then the new value. Going from 10
        // to 25 it reads "+15" and then "25".
        for (const Step& step : steps) {
            const int32_t before = step.value(entry.cardType, entry.oldLevel);
            const int32_t after = step.value(entry.cardType, entry.newLevel);
            engine::Tween::Scale(step.object, 1.2f, 0.1f);
            co_await engine::WaitSeconds(0.1);
            // The subtraction is done in 64 bits, since the difference of two 32-bit values may
            // not fit in 32.
            SetText(step.text, "+" + std::to_string(static_cast<int64_t>(after) - before));
            engine::Tween::Scale(step.object, 1.f, 0.05f);
            co_await engine::WaitSeconds(0.2);
            engine::Tween::Scale(step.object, 1.2f, 0.1f);
            co_await engine::WaitSeconds(0.1);
            SetText(step.text, std::to_string(after));
            engine::Tween::Scale(step.object, 1.f, 0.05f);
            co_await engine::WaitSeconds(0.2);
        }
        co_await engine::WaitSeconds(0.2);
    }

    // The next entry runs as a nested call that removes itself from the queue. Returning
    // afterwards without closing leaves that to the innermost call, so the panel stays open
    // between entries and closes once.
    if (!zhenFaUps.empty()) {
        co_await ZhenFaUpLevelAni(zhenFaUps.front());
        co_return;
    }
    engine::Tween::Scale(zhenFa, 0.f, 0.05f);
    co_await engine::WaitSeconds(0.05);
    CloseZhenFaUpLevel();
}

// The common ending for a finished queue and for ZhenFaClose. Clearing zhenFaUpOpen lets the next
// level-up start a routine again, and the panel goes back to its usual parent.
void UIBattlePanel::CloseZhenFaUpLevel()
{
    zhenFaUpOpen = false;
    SetActive(zhenFa, false);
    SetActive(zhenFaBg, false);
    if (engine::SceneObject* panel = zhenFa.Get()) panel->SetParent(zhenFaParent1.Get(), false);
    SetActive(zhenFaBtn, true);
    PlayCardTypeEnum type = PlayCardTypeEnum::Null;
    if (GameControl* fight = GameControl::Current(); fight && !fight->selectedCardList.empty()) {
        // Sorting works on a copy, so the order of the player's selection is left as it was.
        std::vector<CardPtr> cards = fight->selectedCardList;
        GameCore::SortByNum(cards);
        type = GameCore::Instance().CalculateAndIsScoring(cards, false);
    }
    // With no cards selected the type is still Null, and RefreshZhenFa keeps the panel shrunk.
    // Otherwise, during a fight, it shows the selected hand with its new level.
    EventMgr::Instance().PushEvent(EventEnum::RefreshZhenFa, engine::Args::Of(type));
}

void UIBattlePanel::ZhenFaClose()
{
    // The routine is stopped first, or it would go on writing texts and scales after the panel has
    // closed. The scales are then reset by hand, since it may have been cut off with a text
    // enlarged.
    StopRoutines(UpLevelAni);
    if (engine::SceneObject* panel = zhenFa.Get()) panel->Rect().SetLocalScale({0, 0, 0});
    for (const auto* text : {&zhenFaName, &zhenFaBaseNumTxt, &zhenFaRateTxt})
        if (engine::Text* t = text->Get()) t->Object().Rect().SetLocalScale({1, 1, 1});
    CloseZhenFaUpLevel();
}
