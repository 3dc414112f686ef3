/*
 * Fills the deck viewer from a snapshot of the deck and manages the one raised card. Show runs
 * LoadCard, which rebuilds the card widgets and `counts` from GameCore's allCardDic, and then
 * ShowLeft. Both tabs go through SetTab, which only redraws from that snapshot and therefore needs
 * LoadCard before it. Taps arrive as CardPileOnClickForCard events in PileCardOnClick. currentRTF,
 * scdTF and the mask position together describe the raised card: PileCardOnClick sets them and
 * Lower puts them back, so at most one card stands raised.
 */
#include "screens/run/deck/CardPileInfoUI.h"

#include <algorithm>

#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "battle/run/CampManager.h"
#include "core/events/EventMgr.h"
#include "core/timer/Timer.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "screens/run/cards/SoldierCardDes.h"
#include "screens/run/cards/SoldierCardUI.h"
#include "screens/run/common/RunWidgets.h"
#include "ui/widgets/ClosePanel.h"

using RunWidgets::SetText;

namespace {

// Argument of the OnStartGuide event that Close pushes.
constexpr int32_t CloseGuideGroup = 7;
// Columns in their order on screen, by their index in DeckCounts::suits ("s", "h", "c", "d").
constexpr std::array<const char*, 4> Columns = {"S", "H", "D", "C"};
// The screen order S, H, D, C differs from the order of `suits` in its last two places, so column
// 2 ("D") reads suits[3] and column 3 ("C") reads suits[2]. Keep this in step with Columns.
constexpr std::array<int, 4> ColumnSuit = {0, 1, 3, 2};
// Indexed by suit as in DeckCounts, not by screen column: Color3 belongs to "c" and Color4 to "d".
constexpr std::array<const char*, 4> SuitStats = {"Area1/ColorStat/Color1/Num", "Area1/ColorStat/Color2/Num",
                                                  "Area1/ColorStat/Color3/Num", "Area1/ColorStat/Color4/Num"};

// A path that finds no object, or an object without a Text, is skipped silently and the label
// keeps its earlier text.
void SetPathText(engine::SceneObject& root, const std::string& path, const std::string& text)
{
    if (engine::SceneObject* o = root.Find(path))
        if (auto* label = o->GetComponent<engine::Text>()) label->SetText(text);
}

// Remaining comes first: 9 of 13 reads "9/13".
std::string Over(int32_t left, int32_t total)
{
    return std::to_string(left) + "/" + std::to_string(total);
}

// The move is relative, so each raise needs exactly one matching lower; an unpaired call leaves
// the card displaced by RaiseBy.
void MoveY(engine::SceneObject& o, float by)
{
    const engine::Vector2 at = o.Rect().AnchoredPosition();
    o.Rect().SetAnchoredPosition({at.x, at.y + by});
}

}  // namespace

void CardPileInfoUI::Deserialize(const engine::Properties& p)
{
    p.Read("btnClose", btnClose);
    p.Read("PileCardObj", PileCardObj);
    p.Read("SoldierCardDes1Obj", SoldierCardDes1Obj);
    p.Read("SoldierCardDes2Obj", SoldierCardDes2Obj);
    p.Read("SR", SR);
    p.Read("RtfPileMask", RtfPileMask);
    p.Read("RtfSR", RtfSR);
    p.Read("RtfContent", RtfContent);
    p.Read("spCurrent", spCurrent);
    p.Read("spLost", spLost);
    p.Read("btnLeft", btnLeft);
    p.Read("btnTotal", btnTotal);
    p.Read("campText", campText);
    p.Read("campDesc", campDesc);
    p.Read("closePanel", closePanel);
    p.Read("closeCardDes", closeCardDes);
    p.Read("close2CardDes", close2CardDes);
}

void CardPileInfoUI::Init()
{
    buttons.Bind(this, btnClose, [this] { Close(); });
    buttons.Bind(this, btnLeft, [this] { ShowLeft(); });
    buttons.Bind(this, btnTotal, [this] { ShowTotal(); });
    // Guards against a second registration when Init runs again without Dispose: with two, a
    // single tap would raise the card and at once lower it.
    if (!registered) {
        EventMgr::Instance().RegistEvent(
            EventEnum::CardPileOnClickForCard,
            EventBinding(engine::Handle<CardPileInfoUI>(this), &CardPileInfoUI::PileCardOnClick));
        registered = true;
    }
    // The click handlers hold a handle instead of `this` and resolve it at each click, so a click
    // after the panel is gone does nothing.
    const engine::Handle<CardPileInfoUI> self(this);
    if (ClosePanel* c = closePanel.Get())
        c->SetOnPointerClickHandle([self](engine::PointerEventData&) {
            if (CardPileInfoUI* panel = self.Get()) panel->Close();
        });
    for (const auto* catcher : {&closeCardDes, &close2CardDes})
        if (ClosePanel* c = catcher->Get())
            c->SetOnPointerClickHandle([self](engine::PointerEventData&) {
                if (CardPileInfoUI* panel = self.Get()) panel->OnColseCardDes();
            });
}

void CardPileInfoUI::Show(const engine::Args&)
{
    // The order matters: ShowLeft writes out the counts and marks the widgets that LoadCard has
    // just made.
    LoadCard();
    ShowLeft();
    // With no entry for the current camp, both texts stay as they were.
    if (const Table::CampCfg* camp = CampManager::Instance().Item(BattleManager::Instance().CampId)) {
        SetText(campText, camp->Name);
        SetText(campDesc, camp->Description);
    }
}

void CardPileInfoUI::ClearCards()
{
    // Must come before the card is destroyed and firstCardArr is emptied. Lower also destroys the
    // bubble, which may by then hang under the content and would not go with its card.
    if (engine::SceneObject* raised = currentRTF.Get()) Lower(*raised);
    for (const auto& widget : list)
        if (SoldierCardUI* w = widget.Get()) engine::Destroy(&w->Object());
    list.clear();
    firstCardArr = {};
    // Repeated even though Lower may have done it: a raised card whose handle is already empty
    // never reaches Lower.
    SetMaskTop(false);
}

// Rebuilds everything from the deck: clears the old widgets, takes new counts, then makes one
// widget per card in each column. `list` and firstCardArr hold handles to these widgets, and the
// tap handling relies on both.
void CardPileInfoUI::LoadCard()
{
    ClearCards();
    engine::SceneObject& self = Object();
    tfContent = engine::Handle<engine::SceneObject>(self.Find("PileMask/ScrollRect/Content"));
    counts = DeckCounts::Of(GameCore::Instance().allCardDic);
    const engine::SceneObject* source = PileCardObj.Get();
    std::size_t longest = 0;
    for (std::size_t c = 0; c < Columns.size(); ++c) {
        engine::SceneObject* column = self.Find(std::string("PileMask/ScrollRect/Content/") + Columns[c]);
        const std::vector<CardPtr>& cards = counts.suits[static_cast<std::size_t>(ColumnSuit[c])];
        // Measured before the check below, so a column missing from the scene still counts towards
        // the content height.
        longest = std::max(longest, cards.size());
        if (!column || !source) continue;
        for (std::size_t k = 0; k < cards.size(); ++k) {
            engine::SceneObject* made = engine::Instantiate(*source, column);
            made->SetName(std::to_string(k));
            made->SetActive(true);
            made->Rect().SetLocalScale({CardScale, CardScale, 1.f});
            // Cards are laid downwards from FirstCardY: k = 0 sits at -80, k = 1 at -200, k = 2 at
            // -320.
            made->Rect().SetAnchoredPosition({0.f, -CardStep * static_cast<float>(k) + FirstCardY});
            SoldierCardUI* widget = made->GetComponent<SoldierCardUI>();
            if (!widget) continue;
            widget->SetCard(cards[k], false, true, SR);
            list.emplace_back(widget);
            // The top card of a column needs extra room when raised, so it is remembered by
            // column. An empty column leaves its handle empty.
            if (k == 0) firstCardArr[c] = engine::Handle<engine::SceneObject>(made);
        }
    }
    // The scroll height follows the longest column: 13 cards give 13 * 120 + 130 = 1690.
    if (engine::SceneObject* content = tfContent.Get()) {
        const engine::Vector2 size = content->Rect().SizeDelta();
        content->Rect().SetSizeDelta({size.x, static_cast<float>(longest) * CardStep + ContentMargin});
    }
}

// Redraws labels, tab sprites and card states for one tab without reading the deck again, so a
// change in the deck appears only at the next Show.
void CardPileInfoUI::SetTab(bool left)
{
    auto sprite = [](const engine::Handle<engine::Button>& button, const std::string& name) {
        if (engine::Button* b = button.Get())
            RunWidgets::SetSprite(engine::Handle<engine::Image>(b->Object().GetComponent<engine::Image>()), name);
    };
    sprite(btnLeft, left ? spCurrent : spLost);
    sprite(btnTotal, left ? spLost : spCurrent);
    engine::SceneObject& self = Object();
    // Child i shows rank i + 1, so the aces come first. The limit of 13 keeps further children
    // from reading past the rank arrays.
    if (engine::SceneObject* stat = self.Find("CardStat"))
        for (int i = 0; i < stat->ChildCount() && i < 13; ++i)
            SetPathText(*stat->GetChild(i), "Text",
                        std::to_string(left ? counts.cardLeftArr[static_cast<std::size_t>(i)]
                                            : counts.cardTotalArr[static_cast<std::size_t>(i)]));
    for (const auto& widget : list)
        if (SoldierCardUI* w = widget.Get()) w->ShowPlayOutState(left);
    for (std::size_t s = 0; s < SuitStats.size(); ++s)
        SetPathText(self, SuitStats[s],
                    left ? Over(counts.cardColorLeftArr[s], counts.cardColorTotalArr[s])
                         : std::to_string(counts.cardColorTotalArr[s]));
    if (left) {
        SetPathText(self, "CardType1/Text", Over(counts.cardConmonLeft, counts.cardConmonCount));
        // Aces are added to J, Q and K here and shown again alone in CardType3, so the three
        // groups overlap. With 12 court cards and 4 aces, CardType2 shows a total of 16 and
        // CardType3 a total of 4.
        SetPathText(self, "CardType2/Text",
                    Over(counts.cardJQKLeft + counts.cardALeft, counts.cardJQKCount + counts.cardACount));
        SetPathText(self, "CardType3/Text", Over(counts.cardALeft, counts.cardACount));
    } else {
        SetPathText(self, "CardType1/Text", std::to_string(counts.cardConmonCount));
        SetPathText(self, "CardType2/Text", std::to_string(counts.cardJQKCount + counts.cardACount));
        SetPathText(self, "CardType3/Text", std::to_string(counts.cardACount));
    }
}

void CardPileInfoUI::ShowLeft()
{
    SetTab(true);
}

void CardPileInfoUI::ShowTotal()
{
    SetTab(false);
}

// Compares addresses; the handle of an empty column resolves to null and can't match a real card.
bool CardPileInfoUI::IsFirstOfColumn(const engine::SceneObject& card) const
{
    return std::any_of(firstCardArr.begin(), firstCardArr.end(),
                       [&](const engine::Handle<engine::SceneObject>& first) { return first.Get() == &card; });
}

// Makes room above the columns for a raised top card. The mask goes up from -400 to -350 while the
// scroll area's upper edge is inset by the same 50; passing false restores both.
void CardPileInfoUI::SetMaskTop(bool firstRaised)
{
    if (engine::SceneObject* sr = RtfSR.Get()) {
        const engine::Vector2 top = sr->Rect().OffsetMax();
        sr->Rect().SetOffsetMax({top.x, firstRaised ? -RaiseBy : 0.f});
    }
    // Scrolls back to the top, where the raised first card is. Lowering leaves the scroll position
    // alone.
    if (firstRaised)
        if (engine::SceneObject* content = RtfContent.Get()) {
            const engine::Vector2 at = content->Rect().AnchoredPosition();
            content->Rect().SetAnchoredPosition({at.x, 0.f});
        }
    if (engine::SceneObject* mask = RtfPileMask.Get()) {
        const engine::Vector2 at = mask->Rect().AnchoredPosition();
        mask->Rect().SetAnchoredPosition({at.x, firstRaised ? MaskYFirstRaised : MaskY});
    }
}

// The exact reverse of the raise in PileCardOnClick; call it only for the card in currentRTF,
// since the move down is unconditional.
void CardPileInfoUI::Lower(engine::SceneObject& card)
{
    MoveY(card, -RaiseBy);
    if (auto* widget = card.GetComponent<SoldierCardUI>()) widget->ShowLight(false);
    if (engine::SceneObject* bubble = scdTF.Get()) engine::Destroy(bubble);
    scdTF = {};
    currentRTF = {};
    if (IsFirstOfColumn(card)) SetMaskTop(false);
}

// Toggles on the tapped card: the raised one goes down, another card of this viewer replaces it,
// and anything else is ignored.
void CardPileInfoUI::PileCardOnClick(const engine::Args& args)
{
    if (!args.Is<engine::Handle<engine::SceneObject>>(0)) return;
    engine::SceneObject* card = args.Get<engine::Handle<engine::SceneObject>>(0).Get();
    if (!card) return;
    if (card == currentRTF.Get()) {
        Lower(*card);
        return;
    }
    // The event can carry a card object that isn't in this viewer's list; such a card must not be
    // moved.
    const bool ours = std::any_of(list.begin(), list.end(), [&](const engine::Handle<SoldierCardUI>& w) {
        return w.Get() && &w->Object() == card;
    });
    if (!ours) return;
    // Lower the old card before raising the new one, because Lower empties currentRTF and scdTF,
    // which are set again below.
    if (engine::SceneObject* raised = currentRTF.Get()) Lower(*raised);
    MoveY(*card, RaiseBy);
    currentRTF = engine::Handle<engine::SceneObject>(card);
    SoldierCardUI* widget = card->GetComponent<SoldierCardUI>();
    if (widget) widget->ShowLight(true);
    const CardPtr& shown = widget ? widget->GetCard() : CardPtr();
    // "s" and "h" fill the two left columns and take the first bubble template; the others, and a
    // card without data, take the second.
    const bool leftSide = shown && (shown->CardColor == "s" || shown->CardColor == "h");
    if (const engine::SceneObject* source = (leftSide ? SoldierCardDes1Obj : SoldierCardDes2Obj).Get()) {
        engine::SceneObject* bubble = engine::Instantiate(*source, card);
        bubble->SetActive(true);
        bubble->Rect().SetLocalScale({1.f, 1.f, 1.f});
        bubble->Rect().SetAnchoredPosition({0.f, 0.f});
        if (auto* text = bubble->GetComponent<SoldierCardDes>(); text && shown) text->Init(*shown);
        scdTF = engine::Handle<engine::SceneObject>(bubble);
        // The bubble is created under the card so that {0, 0} means the card's own position, and
        // is then handed over to be placed under the scroll content after ReparentMs.
        RunWidgets::MoveUnderLater(scdTF, tfContent, ReparentMs, engine::Handle<CardPileInfoUI>(this));
    }
    // Set last and in both directions, so moving from a top card to a lower one leaves the mask in
    // its normal place.
    SetMaskTop(IsFirstOfColumn(*card));
}

void CardPileInfoUI::OnColseCardDes()
{
    if (engine::SceneObject* raised = currentRTF.Get()) Lower(*raised);
}

void CardPileInfoUI::Close()
{
    CloseUI(true);
    // The delayed callback captures nothing, so it doesn't depend on the panel still existing 200
    // ms later.
    Timer::Instance().AddOnce(GuideDelayMs, [] {
        EventMgr::Instance().PushEvent(EventEnum::OnStartGuide, engine::Args::Of(CloseGuideGroup));
    });
}

void CardPileInfoUI::Dispose()
{
    // The binding is built from the same handle and method as in Init so that it names the same
    // registration. Clearing the flag lets a later Init register again.
    if (registered)
        EventMgr::Instance().RemoveEvent(
            EventEnum::CardPileOnClickForCard,
            EventBinding(engine::Handle<CardPileInfoUI>(this), &CardPileInfoUI::PileCardOnClick));
    registered = false;
    buttons.UnbindAll();
    for (auto& column : counts.suits) column.clear();
    list.clear();
}
