/*
 * Plays the showing of cards added to the deck: they grow in one after another, stay for a moment,
 * fly to the pile in reverse order, and the panel closes itself. Show first lays out the row
 * through RefreshSoldierPackShow and then starts SelectedCardMove, which works on the row's active
 * children. BgCloseBtn cuts this short by stopping that routine and closing at once.
 */
#include "screens/run/deck/UIAddSoldierCard.h"

#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/cards/SoldierCardUI.h"
#include "screens/run/common/CardRow.h"
#include "screens/run/common/RunWidgets.h"

void UIAddSoldierCard::Deserialize(const engine::Properties& p)
{
    p.Read("soldierCardS", soldierCardS);
    p.Read("soldierCardAsset", soldierCardAsset);
    p.Read("soldierObj", soldierObj);
    p.Read("soldierTxt", soldierTxt);
    p.Read("bgCloseBtn", bgCloseBtn);
}

void UIAddSoldierCard::Init()
{
    buttons.Bind(this, bgCloseBtn, [this] { BgCloseBtn(); });
}

void UIAddSoldierCard::Show(const engine::Args& args)
{
    // A missing or differently typed argument counts as an empty list: no card appears, and the
    // routine still runs through and closes the panel.
    const std::vector<CardPtr> cards =
        args.Is<std::vector<CardPtr>>(0) ? args.Get<std::vector<CardPtr>>(0) : std::vector<CardPtr>();
    RefreshSoldierPackShow(cards);
    // Stops a routine left from an earlier Show, which would otherwise animate the same row and
    // close the panel too early.
    StopRoutines("SelectedCardMove");
    StartRoutine(SelectedCardMove(), "SelectedCardMove");
}

// Reuses the row's children, hides the surplus and instantiates only what is lacking. With 3
// children and 5 cards, 3 are refilled and 2 are made; with 2 cards, the third child is switched
// off.
void UIAddSoldierCard::RefreshSoldierPackShow(const std::vector<CardPtr>& cards)
{
    const std::string deck = std::to_string(GameCore::Instance().SoldierCardNum());
    // Both halves are the same number, so a deck of 54 reads "54/54".
    RunWidgets::SetText(soldierTxt, deck + "/" + deck);
    engine::SceneObject* row = soldierCardS.Get();
    if (!row) return;
    const int n = static_cast<int>(cards.size());
    // Start and step both depend on the number of cards, so reused children are placed anew each
    // time; card i sits at start + step * i.
    soldierStartPoint = CardRow::StartX(n);
    const float step = CardRow::Step(n);
    auto show = [&](engine::SceneObject& child, int i) {
        SoldierCardUI* widget = child.GetComponent<SoldierCardUI>();
        if (!widget) return;
        const CardPtr& card = cards[static_cast<std::size_t>(i)];
        child.Rect().SetAnchoredPosition({step * static_cast<float>(i) + soldierStartPoint, 0.f});
        widget->SetCard(card, false, false);
        widget->Back(true, true);
        widget->isPack = false;
        widget->notDrag = true;
        if (card && card->IsStrength) widget->CardLeftRightMove();
        child.SetActive(true);
        // Cards start at zero scale, because SelectedCardMove grows them to 1.
        child.Rect().SetLocalScale({0.f, 0.f, 1.f});
    };
    // Read once before anything is instantiated, since each new card adds a child to the row.
    const int existing = row->ChildCount();
    for (int i = 0; i < existing; ++i) {
        engine::SceneObject* child = row->GetChild(i);
        if (i < n) {
            show(*child, i);
            continue;
        }
        // Switching the child off is what keeps it out of ShownCards, and so out of the animation.
        child->SetActive(false);
        child->Rect().SetLocalScale({0.f, 0.f, 1.f});
        if (SoldierCardUI* widget = child->GetComponent<SoldierCardUI>()) widget->Back(true, true);
    }
    const engine::SceneObject* asset = soldierCardAsset.Get();
    for (int i = existing; asset && i < n; ++i) show(*engine::Instantiate(*asset, row), i);
    if (GameControl* fight = GameControl::Current()) fight->selectedCardList.clear();
}

std::vector<SoldierCardUI*> UIAddSoldierCard::ShownCards() const
{
    std::vector<SoldierCardUI*> shown;
    const engine::SceneObject* row = soldierCardS.Get();
    for (int i = 0; row && i < row->ChildCount(); ++i) {
        engine::SceneObject* child = row->GetChild(i);
        if (!child->ActiveSelf()) continue;
        if (SoldierCardUI* widget = child->GetComponent<SoldierCardUI>()) shown.push_back(widget);
    }
    return shown;
}

engine::Routine UIAddSoldierCard::SelectedCardMove()
{
    // Handles rather than raw pointers, because a card may be destroyed while the routine is
    // suspended; such a card is skipped, but its pause still runs.
    std::vector<engine::Handle<SoldierCardUI>> shown;
    for (SoldierCardUI* widget : ShownCards()) shown.emplace_back(widget);
    for (const auto& widget : shown) {
        if (SoldierCardUI* w = widget.Get())
            engine::Tween::Scale(engine::Handle<engine::SceneObject>(&w->Object()), 1.f, GrowSeconds);
        co_await engine::WaitSeconds(Stagger);
    }
    co_await engine::WaitSeconds(WaitSeconds);
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        SoldierCardUI* w = it->Get();
        const engine::SceneObject* pile = soldierObj.Get();
        if (w && pile) w->MoveAndReduce(*pile);
        co_await engine::WaitSeconds(Stagger);
    }
    // The final wait grows with the number of cards, giving the flights time before the panel
    // closes.
    co_await engine::WaitSeconds(PerCardSeconds * static_cast<double>(shown.size()));
    CloseUI(true);
}

void UIAddSoldierCard::BgCloseBtn()
{
    // Must come first: a routine left running would go on moving the cards and call CloseUI again.
    StopRoutines("SelectedCardMove");
    const std::vector<SoldierCardUI*> shown = ShownCards();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) (*it)->DestroyMoveAndReduce();
    CloseUI(true);
}
