/*
 * Builds hero cards from their prefab inside a row and checks what they draw, what a tap opens and
 * how a drag reorders the hero list. Hero makes the data, and Card makes the object, hands it the
 * hero and lets a few frames pass before anything is read. The drawing tests look parts up by path
 * under the card, while the drag test compares the shared hero list, which it must fill with the
 * same heroes the cards hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunScreenFixture.h"
#include "battle/fight/GameControl.h"
#include "config/TableLookup.h"
#include "content/heroes/HeroCollect.h"
#include "core/events/EventMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "screens/run/cards/HeroCardUI.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr const char* CardTemplate = "UIPrefabs/UIBattlePanel/HeroCard.prefab";

// The length test has to come first: the sizes are unsigned, so a text shorter than its tail would
// give a huge start position and compare would throw.
bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Zero stands for no weapon and no kind; the card then hides the matching badge.
HeroInfoPtr Hero(int tableId, int weapon = 0, int kind = 0)
{
    auto hero = std::make_shared<HeroInfo>();
    hero->tableId = tableId;
    hero->weaponId = weapon;
    hero->HeroType = kind;
    return hero;
}

class HeroCardUITest : public RunScreenFixture {
protected:
    HeroCardUI* Card(const HeroInfoPtr& hero, float x = 0, const std::string& name = "Hero")
    {
        // The row is made on first use and shared by the later cards of a test, so that they are
        // siblings. Give each its own name, or their paths are the same.
        if (!row) {
            row = engine::SceneObject::Create("Row", layer);
            row->Rect().SetSizeDelta({900, 200});
        }
        engine::SceneObject* made = Make(CardTemplate, row);
        made->SetName(name);
        made->Rect().SetAnchoredPosition({x, 0});
        auto* card = made->GetComponent<HeroCardUI>();
        card->SetCard(hero);
        driver->Frames(3);
        return card;
    }
    std::string P(const HeroCardUI* c, const std::string& part) const { return c->Object().Path() + "/" + part; }
    engine::SceneObject* row = nullptr;
};

TEST_F(HeroCardUITest, AStarCountOutsideTheFramesShowsTheNearestFrame)
{
    HeroCardUI* card = Card(Hero(1));
    ASSERT_EQ(card->bgSprites.size(), 4u) << "frames for 3 to 6 stars";
    // The frame is the star count less 3, held to 0 to 3: 5 stars give frame 2, 9 stop at 3, and
    // -4 ends at 0.
    const std::vector<std::pair<int, int>> cases = {{1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 2}, {6, 3}, {9, 3}, {-4, 0}};
    for (auto [star, frame] : cases) EXPECT_EQ(card->FrameIndex(star), frame) << star;
    // Zero means not found yet, so the first six-star hero in the table is kept. The loop's row
    // hides the fixture's member of the same name.
    int sixStar = 0;
    for (const Table::HeroCfg& row : Table::Rows<Table::TbHero>())
        if (row.Star == 6 && !sixStar) sixStar = row.Id;
    ASSERT_NE(sixStar, 0);
    card->SetCard(Hero(sixStar));
    driver->Frames(3);
    EXPECT_PRED2(EndsWith, driver->SpriteOf(P(card, "Frame")), "hero_card_6");
}

TEST_F(HeroCardUITest, TheCardDrawsItsHeroWithItsBadges)
{
    HeroCardUI* zhangFei = Card(Hero(1, 7, 1), 0, "A");  // "2:4": the multiplier badge
    EXPECT_TRUE(zhangFei->Object().ActiveSelf());
    EXPECT_PRED2(EndsWith, driver->SpriteOf(P(zhangFei, "Picture")), "hero_1.png");
    EXPECT_EQ(driver->TextOf(P(zhangFei, "Name")), "张飞");
    EXPECT_TRUE(driver->IsActive(P(zhangFei, "Addition")));
    EXPECT_FALSE(driver->IsActive(P(zhangFei, "Addition/Attack")));
    // Of the pair "2:4" the second number is the one shown, and the attack part stays hidden.
    EXPECT_EQ(driver->TextOf(P(zhangFei, "Addition/Morale")), "+4");
    EXPECT_PRED2(EndsWith, driver->SpriteOf(P(zhangFei, "Addition")), "addition_1");
    EXPECT_PRED2(EndsWith, driver->SpriteOf(P(zhangFei, "Weapon")), "hero_weapon_7");
    EXPECT_TRUE(driver->IsActive(P(zhangFei, "Type")));
    EXPECT_PRED2(EndsWith, driver->SpriteOf(P(zhangFei, "Type")), "hero_type_1");

    HeroCardUI* plain = Card(Hero(2), 200, "B");  // no addition row, no weapon, no kind
    EXPECT_FALSE(driver->IsActive(P(plain, "Addition")));
    // The weapon object stays active with its image disabled, whereas the addition and type badges
    // are switched off as objects.
    EXPECT_FALSE(driver->Find(P(plain, "Weapon"))->GetComponent<engine::Image>()->Enabled());
    EXPECT_FALSE(driver->IsActive(P(plain, "Type")));
}

TEST_F(HeroCardUITest, FaceDownHeroesShowTheBackAndATapOpensNothing)
{
    // Set before the card is made, because the card is drawn when it gets its hero. Clearing the
    // flag below is likewise followed by a new SetCard.
    fight->reversalHeroCard = true;
    HeroCardUI* card = Card(Hero(6));
    EXPECT_PRED2(EndsWith, driver->SpriteOf(P(card, "Picture")), "img_beimian.png");
    EXPECT_FALSE(driver->Find(P(card, "Frame"))->GetComponent<engine::Image>()->Enabled());
    EXPECT_FALSE(driver->IsActive(P(card, "Addition")));
    ASSERT_TRUE(driver->Press(card->Object().Path()));
    driver->Frames(3);
    // A panel that is still loading is not open yet, so both states are checked; otherwise a slow
    // load would pass for no reaction.
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIItemTipsPanel) ||
                 UIManager::Instance().IsLoading(UIID::UIItemTipsPanel))
        << "nothing was opened";

    fight->reversalHeroCard = false;
    card->SetCard(card->GetHero());
    driver->Frames(3);
    ASSERT_TRUE(driver->Press(card->Object().Path()));
    driver->Frames(3);
    EXPECT_TRUE(UIManager::Instance().IsOpening(UIID::UIItemTipsPanel)) << "a tap opens the hero's tips";
}

TEST_F(HeroCardUITest, DragsReorderTheHeroRow)
{
    std::vector<HeroInfoPtr> heroes = {Hero(1), Hero(6), Hero(11), Hero(16)};
    // The list holds the same pointers as the cards, and the comparisons below go by pointer, so
    // equal copies of the heroes would not match.
    HeroCollect::Instance().heroCardList = heroes;
    std::vector<HeroCardUI*> cards;
    // Cards stand 150 apart around the row's centre, at -225, -75, 75 and 225.
    for (int i = 0; i < 4; ++i)
        cards.push_back(Card(heroes[static_cast<std::size_t>(i)], -225.f + 150.f * i, "H" + std::to_string(i)));
    int arranged = 0;
    struct Count {
        int* n;
        void On(const engine::Args&) { ++*n; }
    } counter{&arranged};
    EventMgr::Instance().RegistEvent(EventEnum::RefreshHeroCardArrange, EventBinding(&counter, &Count::On));

    // Takes the last card past the left end: it becomes the first and the others each move one
    // place on.
    ASSERT_TRUE(driver->Drag(cards[3]->Object().Path(), {-500, 0}, 40));
    driver->Frames(2);
    EXPECT_EQ(HeroCollect::Instance().heroCardList,
              (std::vector<HeroInfoPtr>{heroes[3], heroes[0], heroes[1], heroes[2]}));
    // One event for the whole drag, however many places the card crossed.
    EXPECT_EQ(arranged, 1);

    HeroCollect::Instance().heroCardList = heroes;
    // The first drag changed the layout as well as the list, so both go back before the opposite
    // move is tried.
    for (int i = 0; i < 4; ++i)
        cards[static_cast<std::size_t>(i)]->Object().Rect().SetAnchoredPosition({-225.f + 150.f * i, 0});
    ASSERT_TRUE(driver->Drag(cards[0]->Object().Path(), {600, 0}, 40));
    driver->Frames(2);
    EXPECT_EQ(HeroCollect::Instance().heroCardList,
              (std::vector<HeroInfoPtr>{heroes[1], heroes[2], heroes[3], heroes[0]}));
}

}  // namespace
