/*
 * Checks how a soldier card widget draws its card and answers taps, drags, long presses and its
 * closing animations. MakeCard builds the card data, the fixture turns it into a live widget from
 * the prefab, and the driver then advances frames and sends input to objects by their path.
 * Results are read back from the widget's parts, from the fight's card lists and from the events
 * recorded in the log. Cards are matched to the hide and weaken lists by CardValue, so these lists
 * are filled before SetCard runs. The last test lays many kinds of card on one screen and takes a
 * picture of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunScreenFixture.h"
#include "battle/cards/Card.h"
#include "battle/fight/GameControl.h"
#include "core/events/EventMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/CanvasGroup.h"
#include "screens/run/cards/SoldierCardUI.h"

namespace {

constexpr const char* CardTemplate = "UIPrefabs/UIBattlePanel/SoldierCard.prefab";

// Current and original colour and rank start out equal, so the card counts as unaltered. The value
// argument becomes CardValue, which the tests use as the card's id; give each card in a test its
// own.
CardPtr MakeCard(const std::string& color, int num, int value, StrengCardTypeEnum streng = StrengCardTypeEnum::Null,
                 EWaxSealType seal = EWaxSealType::None, int weapon = 0)
{
    auto card = std::make_shared<Card>();
    card->CardColor = color;
    card->OriginCardColor = color;
    card->CardNum = num;
    card->OriginCardNum = num;
    card->CardValue = value;
    card->score = Card::ChipsOfRank(num);
    card->statusEnum = streng;
    card->Weapon = weapon;
    card->waxSealType = seal;
    // Runs after waxSealType is stored, because the call takes no argument and has only the card's
    // own state to go by.
    card->RebuildWaxSeal();
    return card;
}

// The size test must come first. With a text of 4 characters and a tail of 9, the unsigned
// subtraction would wrap to a huge offset and compare would throw. An empty tail matches every
// text.
bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Reduces cards to their ids, so a failed comparison prints readable numbers such as 100, 103, 101
// instead of pointers.
std::vector<int32_t> Ids(const std::vector<CardPtr>& cards)
{
    std::vector<int32_t> ids;
    for (const CardPtr& c : cards) ids.push_back(c->CardValue);
    return ids;
}

// Each handler ignores its arguments and appends its own event, so the list keeps the order of
// arrival as well as the counts.
struct EventLog {
    std::vector<EventEnum> seen;
    void Info(const engine::Args&) { seen.push_back(EventEnum::ShowCardInfoInBattle); }
    void Clear(const engine::Args&) { seen.push_back(EventEnum::ClearCardInfoInBattle); }
    void Layout(const engine::Args&) { seen.push_back(EventEnum::RefreshSoldierShow); }
    // The cast gives a signed result that compares with plain int literals without a signedness
    // warning.
    int Count(EventEnum e) const { return static_cast<int>(std::count(seen.begin(), seen.end(), e)); }
};

class SoldierCardUITest : public RunScreenFixture {
protected:
    // Places the widget, binds the card and then runs two frames before handing it back. Inside
    // this fixture the name Card means this method and hides the type of that name.
    SoldierCardUI* Card(const CardPtr& card, engine::Vector2 at = {0, 0}, engine::SceneObject* parent = nullptr)
    {
        engine::SceneObject* made = Make(CardTemplate, parent);
        made->Rect().SetAnchoredPosition(at);
        auto* widget = made->GetComponent<SoldierCardUI>();
        widget->SetCard(card, false, false);
        // Kept equal to the anchored position set above, so the two agree before the first frame
        // runs.
        widget->startPint = at;
        driver->Frames(2);
        return widget;
    }
    // The path is built from the object's present name, so a string made before a rename no longer
    // fits.
    std::string P(const SoldierCardUI* w, const std::string& part) const { return w->Object().Path() + "/" + part; }

    // Seven cards of a hand, 160 apart, laid out as the fight plane lays out its hand.
    std::vector<SoldierCardUI*> Hand()
    {
        hand = engine::SceneObject::Create("Hand", layer);
        hand->Rect().SetSizeDelta({1080, 300});
        hand->Rect().SetAnchoredPosition({0, -500});
        std::vector<SoldierCardUI*> widgets;
        const char* colors[] = {"s", "h", "c", "d", "s", "h", "c"};
        for (int i = 0; i < 7; ++i) {
            CardPtr card = MakeCard(colors[i], 2 + i, 100 + i);
            // The fight and the widget share one CardPtr, which lets tests compare pointers
            // between the selection and the widgets.
            fight->playerCardList.push_back(card);
            // Card 0 sits at x -480, card 3 at 0 and card 6 at 480, relative to the hand. The drag
            // tests rely on these places.
            widgets.push_back(Card(card, {-480.f + 160.f * static_cast<float>(i), 0}, hand));
            widgets.back()->Object().SetName("Card" + std::to_string(i));  // a path of its own
        }
        return widgets;
    }

    // Tests call this after Hand(), so events raised while the cards are built are not counted.
    void Listen()
    {
        EventMgr& events = EventMgr::Instance();
        events.RegistEvent(EventEnum::ShowCardInfoInBattle, EventBinding(&log, &EventLog::Info));
        events.RegistEvent(EventEnum::ClearCardInfoInBattle, EventBinding(&log, &EventLog::Clear));
        events.RegistEvent(EventEnum::RefreshSoldierShow, EventBinding(&log, &EventLog::Layout));
    }

    // Null until Hand() runs.
    engine::SceneObject* hand = nullptr;
    EventLog log;
};

// What a card shows: one row per kind of card, checked by the parts shown and the pictures chosen.
struct DrawCase {
    // Names the row in the trace of a failed check.
    const char* name;
    CardPtr card;
    bool faceDown, weakened;
    // Expected visibility of each part, checked whether it is true or false.
    bool num, star, troop;
    const char* troopSprite;  // when shown
    // For this and the next two pictures, null means the part must be hidden. A null troopSprite
    // only skips the picture check, since troop already states the visibility.
    const char* strengSprite;
    const char* waxSprite;
    const char* weaponSprite;
    const char* background;
};

TEST_F(SoldierCardUITest, EveryKindOfCardShowsItsPartsAndPictures)
{
    using S = StrengCardTypeEnum;
    using W = EWaxSealType;
    // Ids run from 1 to 17 without repeats, because a hidden or weakened id would otherwise affect
    // a second row. The face down row carries an enhancement, a seal and a weapon on purpose, to
    // show that the back covers them all.
    const std::vector<DrawCase> cases = {
        {"plain", MakeCard("s", 7, 1), false, false, true, false, true, "troop_jian", nullptr, nullptr, nullptr,
         "card_face"},
        {"ace is elite", MakeCard("h", 1, 2), false, false, true, true, true, "troop_fu_elite", nullptr, nullptr,
         nullptr, "card_face"},
        {"king is elite", MakeCard("d", 13, 3), false, false, true, true, true, "troop_gong_elite", nullptr, nullptr,
         nullptr, "card_face"},
        {"ten is not", MakeCard("c", 10, 4), false, false, true, false, true, "troop_dun", nullptr, nullptr, nullptr,
         "card_face"},
        {"stone", MakeCard("c", 12, 5, S::ShiTou), false, false, false, false, false, nullptr, "streng_6", nullptr,
         nullptr, "card_face"},
        {"wild rank", MakeCard("d", 12, 6, S::BaiZhan), false, false, false, false, true, "troop_gong_elite",
         "streng_9", nullptr, nullptr, "card_face"},
        {"reward", MakeCard("s", 3, 7, S::JiangLi), false, false, true, false, true, "troop_jian", "streng_1", nullptr,
         nullptr, "card_face"},
        {"gold", MakeCard("h", 4, 8, S::HuangJin), false, false, true, false, true, "troop_fu", "streng_7", nullptr,
         nullptr, "card_face"},
        {"gold seal", MakeCard("s", 5, 9, S::Null, W::Gold), false, false, true, false, true, "troop_jian", nullptr,
         "wax_gold", nullptr, "card_face"},
        {"red seal", MakeCard("s", 5, 10, S::Null, W::Red), false, false, true, false, true, "troop_jian", nullptr,
         "wax_red", nullptr, "card_face"},
        {"blue seal", MakeCard("s", 5, 11, S::Null, W::Blue), false, false, true, false, true, "troop_jian", nullptr,
         "wax_blue", nullptr, "card_face"},
        {"purple seal", MakeCard("s", 5, 12, S::Null, W::Purple), false, false, true, false, true, "troop_jian",
         nullptr, "wax_purple", nullptr, "card_face"},
        {"spear", MakeCard("h", 6, 13, S::Null, W::None, 1), false, false, true, false, true, "troop_fu", nullptr,
         nullptr, "soldier_weapon_1", "card_face"},
        {"drum", MakeCard("h", 6, 14, S::Null, W::None, 2), false, false, true, false, true, "troop_fu", nullptr,
         nullptr, "soldier_weapon_2", "card_face"},
        {"crossbow", MakeCard("h", 6, 15, S::Null, W::None, 3), false, false, true, false, true, "troop_fu", nullptr,
         nullptr, "soldier_weapon_3", "card_face"},
        {"weakened", MakeCard("d", 8, 16), false, true, true, false, true, "troop_gong", nullptr, nullptr, nullptr,
         "card_face"},
        {"face down", MakeCard("h", 12, 17, S::JiangLi, W::Red, 1), true, false, false, false, false, nullptr, nullptr,
         nullptr, nullptr, "card_back"},
    };
    // Both lists are filled before the first widget is made, since a card's state is looked up by
    // id when it is drawn.
    for (const DrawCase& c : cases) {
        if (c.faceDown) fight->hideCardList.push_back(c.card->CardValue);
        if (c.weakened) fight->weakenCardList.push_back(c.card->CardValue);
    }
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        SoldierCardUI* w = Card(c.card);
        EXPECT_TRUE(w->Object().ActiveSelf());
        EXPECT_PRED2(EndsWith, driver->SpriteOf(P(w, "Root/CardBg")), c.background);
        EXPECT_EQ(driver->IsActive(P(w, "Root/Num")), c.num);
        if (c.num) {
            EXPECT_EQ(driver->TextOf(P(w, "Root/Num")), std::to_string(c.card->CardNum));
        }
        EXPECT_EQ(driver->IsActive(P(w, "Root/Star")), c.star);
        EXPECT_EQ(driver->IsActive(P(w, "Root/Troop")), c.troop);
        if (c.troopSprite) {
            // Matching the tail still tells the two troop pictures apart: "troop_fu_elite" does
            // not end with "troop_fu", so a plain card showing the elite picture fails.
            EXPECT_PRED2(EndsWith, driver->SpriteOf(P(w, "Root/Troop")), c.troopSprite);
        }
        EXPECT_EQ(driver->IsActive(P(w, "Root/Streng")), c.strengSprite != nullptr);
        if (c.strengSprite) {
            EXPECT_PRED2(EndsWith, driver->SpriteOf(P(w, "Root/Streng")), c.strengSprite);
        }
        EXPECT_EQ(driver->IsActive(P(w, "Root/Wax")), c.waxSprite != nullptr);
        if (c.waxSprite) {
            EXPECT_PRED2(EndsWith, driver->SpriteOf(P(w, "Root/Wax")), c.waxSprite);
        }
        EXPECT_EQ(driver->IsActive(P(w, "Root/Weapon")), c.weaponSprite != nullptr);
        if (c.weaponSprite) {
            EXPECT_PRED2(EndsWith, driver->SpriteOf(P(w, "Root/Weapon")), c.weaponSprite);
        }
        EXPECT_EQ(driver->IsActive(P(w, "Root/Weakened")), c.weakened);
        // These cards are not renamed as those of Hand() are, so each one is removed before the
        // next is made from the same template.
        engine::Destroy(&w->Object());
    }
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SoldierCardUITest, FaceDownCardsShowFaceUpInTheDeckViewerAndLostCardsNeverShow)
{
    CardPtr hidden = MakeCard("s", 9, 40);
    fight->hideCardList.push_back(40);
    SoldierCardUI* pile = Card(hidden);
    // Card 40 is still in the hide list; only the last argument differs from the call in Card(),
    // and that alone turns it face up.
    pile->SetCard(hidden, false, true);
    driver->Frames(2);
    EXPECT_PRED2(EndsWith, driver->SpriteOf(P(pile, "Root/CardBg")), "card_face");
    EXPECT_TRUE(driver->IsActive(P(pile, "Root/Num")));

    CardPtr lost = MakeCard("h", 3, 41);
    lost->IsLost = 1;
    pile->SetCard(lost, false, false);
    // No frame is run in between, so SetCard itself has to switch the object off.
    EXPECT_FALSE(pile->Object().ActiveSelf());
}

TEST_F(SoldierCardUITest, TapsRaiseAndLowerAndASixthCardIsNotRaised)
{
    std::vector<SoldierCardUI*> cards = Hand();
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(driver->Press(cards[static_cast<std::size_t>(i)]->Object().Path()));
        driver->Frames(10);
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(cards[static_cast<std::size_t>(i)]->clickState) << i;
        EXPECT_FLOAT_EQ(cards[static_cast<std::size_t>(i)]->Object().Rect().AnchoredPosition().y, 100.f) << i;
    }
    EXPECT_FALSE(cards[5]->clickState) << "a sixth card stays down";
    EXPECT_FLOAT_EQ(cards[5]->Object().Rect().AnchoredPosition().y, 0.f);
    // An assertion rather than an expectation, because the loop below indexes five entries. That
    // loop also fixes the order: selected cards are listed in the order they were tapped.
    ASSERT_EQ(fight->selectedCardList.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(fight->selectedCardList[i], cards[i]->GetCard());

    ASSERT_TRUE(driver->Press(cards[2]->Object().Path()));
    driver->Frames(10);
    EXPECT_FALSE(cards[2]->clickState);
    EXPECT_FLOAT_EQ(cards[2]->Object().Rect().AnchoredPosition().y, 0.f);
    EXPECT_EQ(fight->selectedCardList.size(), 4u);
}

TEST_F(SoldierCardUITest, DragsReorderTheHandByWhereTheCardIsLet_Go)
{
    std::vector<SoldierCardUI*> cards = Hand();
    Listen();
    // A copy, because the drag reorders the fight's own list.
    std::vector<CardPtr> before = fight->playerCardList;

    // The fourth card let go between the first and the second.
    ASSERT_TRUE(driver->Drag(cards[3]->Object().Path(), {-400, 0}, 40));
    driver->Frames(2);
    // Card 3 starts at x 0 and moves by -400, which lands between card 0 at -480 and card 1 at
    // -320, so it takes index 1.
    std::vector<CardPtr> expected = {before[0], before[3], before[1], before[2], before[4], before[5], before[6]};
    EXPECT_EQ(Ids(fight->playerCardList), Ids(expected));
    EXPECT_EQ(log.Count(EventEnum::RefreshSoldierShow), 1);

    // The first card dragged past the last is appended.
    fight->playerCardList = before;
    // The widgets go back to their places together with the list, so screen order and list order
    // agree before the second drag.
    for (int i = 0; i < 7; ++i)
        cards[static_cast<std::size_t>(i)]->Object().Rect().SetAnchoredPosition({-480.f + 160.f * i, 0});
    ASSERT_TRUE(driver->Drag(cards[0]->Object().Path(), {1000, 0}, 40));
    driver->Frames(2);
    // Card 0 goes from -480 to 520, beyond card 6 at 480, so it comes last.
    expected = {before[1], before[2], before[3], before[4], before[5], before[6], before[0]};
    EXPECT_EQ(Ids(fight->playerCardList), Ids(expected));
    EXPECT_TRUE(fight->selectedCardList.empty()) << "a drag selects nothing";
}

TEST_F(SoldierCardUITest, ADragHeldPastTheLongPressKeepsTheOrder)
{
    std::vector<SoldierCardUI*> cards = Hand();
    Listen();
    const std::vector<CardPtr> before = fight->playerCardList;
    // The move would take card 1 from -320 to 280, past three neighbours. The unchanged order
    // therefore comes from the longer hold, not from a short distance.
    ASSERT_TRUE(driver->Drag(cards[1]->Object().Path(), {600, 0}, 70));
    driver->Frames(2);
    EXPECT_EQ(Ids(fight->playerCardList), Ids(before));
    EXPECT_EQ(log.Count(EventEnum::RefreshSoldierShow), 1) << "the hand is laid out again";
}

TEST_F(SoldierCardUITest, ALongPressShowsTheDescriptionAndTheReleaseClosesIt)
{
    std::vector<SoldierCardUI*> cards = Hand();
    Listen();
    ASSERT_TRUE(driver->LongPress(cards[2]->Object().Path(), 1.1));
    driver->Frames(2);
    ASSERT_EQ(log.Count(EventEnum::ShowCardInfoInBattle), 1);
    // The clearing event may arrive more than once; what matters is that one of them comes last.
    ASSERT_GE(log.Count(EventEnum::ClearCardInfoInBattle), 1);
    EXPECT_EQ(log.seen.back(), EventEnum::ClearCardInfoInBattle) << "the release closes what the press opened";
    EXPECT_FALSE(cards[2]->clickState) << "a long press selects nothing";

    // A short tap opens nothing, even once the check of its press comes due.
    log.seen.clear();
    ASSERT_TRUE(driver->Press(cards[4]->Object().Path()));
    // Waits longer than the 1.1 seconds that opened the description above, so a check left over
    // from the tap would have shown itself.
    driver->Seconds(1.2);
    EXPECT_EQ(log.Count(EventEnum::ShowCardInfoInBattle), 0);
}

TEST_F(SoldierCardUITest, DestroyAnimationsEndHiddenAndResetForTheNextCard)
{
    CardPtr card = MakeCard("s", 8, 60);
    // The card has to be in the hand for the test to see PlayDestroy take it out.
    fight->playerCardList.push_back(card);
    SoldierCardUI* w = Card(card, {0, -300});
    w->PlayDestroy();
    driver->Seconds(0.75);
    EXPECT_FALSE(driver->IsActive(P(w, "Root")));
    EXPECT_TRUE(driver->IsActive(P(w, "Destroy")));
    driver->Seconds(0.4);
    EXPECT_FALSE(w->Object().ActiveSelf());
    // ActiveSelf reads the part's own flag, which is true here although the card object above it
    // is inactive.
    EXPECT_TRUE(w->root->ActiveSelf()) << "reset for the next card";
    EXPECT_FALSE(w->destroyObj->ActiveSelf());
    EXPECT_FLOAT_EQ(w->Object().GetComponent<engine::CanvasGroup>()->Alpha(), 1.f);
    EXPECT_EQ(card->IsLost, 1);
    EXPECT_TRUE(fight->playerCardList.empty());
    // Alpha is read again later because a fade still running would lower it only after the reset.
    driver->Seconds(0.6);
    EXPECT_FLOAT_EQ(w->Object().GetComponent<engine::CanvasGroup>()->Alpha(), 1.f) << "no fade runs on after the reset";
    EXPECT_FLOAT_EQ(driver->AnchoredPositionOf(P(w, "Destroy/Left")).x, SoldierCardUI::HalfRestLeftX);

    CardPtr next = MakeCard("h", 4, 61);
    // The same widget is bound again after its destruction, so leftovers of the first animation
    // would show up here.
    w->SetCard(next, false, false);
    w->MoveHideCardObj();
    driver->Seconds(0.3);
    EXPECT_FALSE(w->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(w->Object().Rect().LocalScale().x, 1.f);
}

TEST_F(SoldierCardUITest, SheetOfEveryCardKind)
{
    using S = StrengCardTypeEnum;
    using W = EWaxSealType;
    engine::SceneObject* backdrop = Make("UIPrefabs/UIBattlePanel/UIBattlePanel.prefab");
    // Must stop the test on null, as the loop below calls Find on the backdrop.
    ASSERT_NE(backdrop, nullptr);
    for (const char* hidden : {"Top", "LevelSelectPlane"})
        if (engine::SceneObject* part = backdrop->Find(hidden)) part->SetActive(false);
    std::vector<CardPtr> cards = {
        MakeCard("s", 1, 1),
        MakeCard("h", 13, 2),
        MakeCard("c", 12, 3),
        MakeCard("d", 11, 4),
        MakeCard("s", 7, 5),
        MakeCard("h", 2, 6, S::JiangLi),
        MakeCard("c", 3, 7, S::BeiLv),
        MakeCard("d", 4, 8, S::WanNeng),
        MakeCard("s", 5, 9, S::BoLi),
        MakeCard("h", 6, 10, S::GangTie),
        MakeCard("c", 8, 11, S::ShiTou),
        MakeCard("d", 9, 12, S::HuangJin),
        MakeCard("s", 10, 13, S::XingYun),
        MakeCard("h", 12, 14, S::BaiZhan),
        MakeCard("c", 5, 15, S::Null, W::Gold),
        MakeCard("d", 6, 16, S::Null, W::Red),
        MakeCard("s", 7, 17, S::Null, W::Blue),
        MakeCard("h", 8, 18, S::Null, W::Purple),
        MakeCard("c", 9, 19, S::Null, W::None, 1),
        MakeCard("d", 10, 20, S::Null, W::None, 2),
        MakeCard("s", 11, 21, S::Null, W::None, 3),
        MakeCard("h", 4, 22),
        MakeCard("c", 6, 23),
        MakeCard("d", 13, 24, S::HuangJin, W::Red, 3),
    };
    // Ids 22 and 23 are the two plain cards near the end of the list, shown weakened and face
    // down.
    fight->weakenCardList.push_back(22);
    fight->hideCardList.push_back(23);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Six cards to a row. Card 8 gives column 2 and row 1, so x is -84 and y is 390; the 24
        // cards fill four rows, from y 690 down to -210. The row needs the integer division, done
        // before the cast.
        const float x = -420.f + 168.f * static_cast<float>(i % 6);
        const float y = 690.f - 300.f * static_cast<float>(i / 6);
        Card(cards[i], {x, y});
    }
    driver->Frames(3);
    // Only the taking of the picture is checked; how the cards look is left to whoever views it.
    EXPECT_TRUE(driver->Screenshot(Shot("run_card_sheet.png")));
}

}  // namespace
