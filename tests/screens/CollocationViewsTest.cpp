// The hero combination views on the strategy guide's own template: a combination row with its hero
// cards in order and their taps, and the hero tooltip's stars, six-star look, arrows and placement
// beside the tapped card in both of its forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RunScreenFixture.h"
#include "config/ContentRecords.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "screens/run/collocation/UICollocationHeroItem.h"
#include "screens/run/collocation/UICollocationHeroPanel.h"
#include "screens/run/collocation/UICollocationItem.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

// Fills the strategy guide's row template with a combination, then checks the cards it makes, the
// event a tap pushes and the tooltip placed beside a card. Tests make the guide first, then the
// row, and read cards after a few frames have passed. The placement rule is also tested alone, as
// plain arithmetic without a scene, and once more through the starting-heroes panel. The tap log
// pairs the hero's table id, or 0 for a null hero, with the card object, so a test can tell which
// of several cards was pressed.
struct Taps {
    std::vector<std::pair<int32_t, engine::SceneObject*>> log;
    void Tapped(const engine::Args& args)
    {
        const auto hero = args.Get<HeroInfoPtr>(0);
        log.emplace_back(hero ? hero->tableId : 0, args.Get<engine::Handle<engine::SceneObject>>(1).Get());
    }
};

class CollocationViewsTest : public RunScreenFixture {
protected:
    void SetUp() override
    {
        RunScreenFixture::SetUp();
        EventMgr::Instance().RegistEvent(EventEnum::ShowCollocationHeroInfo, EventBinding(&taps, &Taps::Tapped));
    }
    // The strategy guide's template with its combination list showing.
    void MakeGuide()
    {
        guide = Make("UIPrefabs/UIIntroductionPanel/UIIntroductionPanel.prefab");
        ASSERT_NE(guide, nullptr);
        guide->Find("Window/Collocation")->SetActive(true);
    }
    // Builds the record from JSON with the heroes as one comma-separated string, so the splitting
    // into ids is left to the row under test.
    static Table::HeroesCombinationCfg Combination(const std::string& heroes)
    {
        return Table::HeroesCombinationCfg(nlohmann::json{{"id", 90}, {"name", "四将同心"}, {"hero", heroes}});
    }
    // A copy of the guide's row template under the guide's list, filled with the combination.
    engine::SceneObject* Row(const Table::HeroesCombinationCfg& cfg)
    {
        engine::SceneObject* source = guide->Find("Window/Templates/Row");
        engine::SceneObject* list = guide->Find("Window/Collocation/Scroll/Viewport/Content");
        engine::SceneObject* row = nullptr;
        // The copy is handed over through the callback, which has to run before this call returns
        // because it writes to a local variable. If it does not, the row stays null and the
        // caller's ASSERT reports it.
        EngineUtils::InstantiateGameObject(*source, list, [&](engine::SceneObject& made) { row = &made; });
        if (!row) return nullptr;
        row->SetActive(true);
        row->GetComponent<UICollocationItem>()->SetData(cfg);
        // Gives the row some frames to make and lay out its cards before anything looks for them.
        driver->Frames(3);
        return row;
    }
    UICollocationHeroPanel& Tips() const { return *guide->Find("Window/Tips")->GetComponent<UICollocationHeroPanel>(); }
    std::vector<engine::SceneObject*> Cards(engine::SceneObject& row) const
    {
        std::vector<engine::SceneObject*> cards;
        engine::SceneObject* heroes = row.Find("Heroes");
        // Inactive children are passed over, so the size of the result is the number of cards
        // shown; the order is that of the children.
        for (int i = 0; i < heroes->ChildCount(); ++i)
            if (heroes->GetChild(i)->ActiveSelf()) cards.push_back(heroes->GetChild(i));
        return cards;
    }

    engine::SceneObject* guide = nullptr;
    Taps taps;
};

TEST_F(CollocationViewsTest, ARowShowsOneCardPerHeroInItsOrderAndATapNamesTheHeroAndTheCard)
{
    MakeGuide();
    const std::vector<int32_t> heroes = {52, 3, 17, 8};
    // The ids are neither rising nor falling, so a row that sorted them would put the wrong hero
    // on a card.
    engine::SceneObject* row = Row(Combination("52,3,17,8"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(driver->TextOf(row->Path() + "/Name"), "四将同心");
    const std::vector<engine::SceneObject*> cards = Cards(*row);
    ASSERT_EQ(cards.size(), heroes.size());
    for (size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(heroes[i]);
        const UICollocationHeroItem* item = cards[i]->GetComponent<UICollocationHeroItem>();
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->heroInfo, nullptr);
        EXPECT_EQ(item->heroInfo->tableId, heroes[i]);
        const Table::HeroCfg* hero = Table::Find<Table::TbHero>(heroes[i]);
        ASSERT_NE(hero, nullptr);
        const engine::Image* frame = cards[i]->Find("Frame")->GetComponent<engine::Image>();
        EXPECT_EQ(frame->SpriteName(), "hero_card_" + std::to_string(hero->Star));
    }
    // The third card, index 2, belongs to hero 17. The log is then compared with this very object,
    // not just with its hero id.
    ASSERT_TRUE(driver->Press(*cards[2]));
    driver->Frames(1);
    ASSERT_EQ(taps.log.size(), 1u);
    EXPECT_EQ(taps.log[0].first, 17);
    EXPECT_EQ(taps.log[0].second, cards[2]);
}

TEST_F(CollocationViewsTest, TheTooltipPlacesBesideTheCardByEachFormsRule)
{
    const engine::Vector2 bg{420.f, 300.f};
    // Half the tooltip's width plus a gap of 53: 210 + 53 = 263, the distance between the card's x
    // and the tooltip's centre.
    const float h = bg.x * 0.5f + 53.f;
    struct Case {
        float x;
        bool rank;
        float placedX;
        bool leftArrow;
    };
    // The guide form first limits the card's x to 317 on either side, the rank form takes it as it
    // is: 400 gives 317 - 263 = 54 in the guide and 400 - 263 = 137 in the rank form. A card at x
    // 0 counts as the right half, so its tooltip goes left, to -263.
    for (const Case& c :
         {Case{400.f, false, 317.f - h, false}, Case{400.f, true, 400.f - h, false},
          Case{-500.f, false, -317.f + h, true}, Case{-120.f, true, -120.f + h, true}, Case{0.f, false, -h, false}}) {
        SCOPED_TRACE(std::to_string(c.x) + (c.rank ? " rank" : " guide"));
        const UICollocationHeroPanel::Placement p = UICollocationHeroPanel::Place({c.x, 50.f}, bg, c.rank);
        EXPECT_FLOAT_EQ(p.at.x, c.placedX);
        EXPECT_EQ(p.leftArrow, c.leftArrow);
        // With the card at y 50 and a height of 300, the rank form stands at 50 + 150 + 100 = 300
        // and the guide form at 50 + 222 / 2 = 161.
        EXPECT_FLOAT_EQ(p.at.y, c.rank ? 50.f + 150.f + 100.f : 50.f + (300.f - 78.f) * 0.5f);
    }
}

TEST_F(CollocationViewsTest, TheTooltipShowsTheStarsAndTheSixStarLookAndPointsAtTheCard)
{
    MakeGuide();
    engine::SceneObject* row = Row(Combination("52,3,17,8"));
    ASSERT_NE(row, nullptr);
    const std::vector<engine::SceneObject*> cards = Cards(*row);
    ASSERT_EQ(cards.size(), 4u);
    engine::SceneObject* tips = guide->Find("Window/Tips");
    tips->SetActive(true);
    engine::SceneObject* stars = tips->Find("Box/Stars");
    // Counts the star objects that are switched on; unused ones remain as inactive children.
    auto shownStars = [stars] {
        int n = 0;
        for (int i = 0; i < stars->ChildCount(); ++i) n += stars->GetChild(i)->ActiveSelf() ? 1 : 0;
        return n;
    };
    // The order matters: going from 6 down to 3 on the same tooltip shows that the gold background
    // is taken back and the surplus stars are hidden again.
    for (int star : {5, 6, 3}) {
        SCOPED_TRACE(star);
        // The leftmost card: the tooltip goes to its right with the left arrow.
        Tips().Init("名", "描述", star, engine::Handle<engine::SceneObject>(cards[0]));
        driver->Seconds(0.1);
        EXPECT_EQ(shownStars(), star);
        EXPECT_EQ(tips->Find("Box")->GetComponent<engine::Image>()->SpriteName(),
                  star == 6 ? "tips_bg_gold" : "tips_bg");
        EXPECT_TRUE(tips->Find("Box/Left")->ActiveSelf());
        EXPECT_FALSE(tips->Find("Box/Right")->ActiveSelf());
        // Card and box have different parents, so the card's world position is converted to the
        // tooltip's coordinates before the two x values are compared.
        EXPECT_GT(tips->Find("Box")->Rect().AnchoredPosition().x,
                  EngineUtils::Screen2UIPos(*tips, engine::WorldPosition(*cards[0])).x);
    }
    Tips().Init(Table::Find<Table::TbHero>(8)->Name, Table::Find<Table::TbHero>(8)->MagicDes, 4,
                engine::Handle<engine::SceneObject>(cards[3]));
    driver->Seconds(0.1);
    EXPECT_TRUE(tips->Find("Box/Right")->ActiveSelf()) << "a card on the right half";
    EXPECT_FALSE(tips->Find("Box/Left")->ActiveSelf());
}

// The starting-heroes panel shows the tooltip in its RankInit form: above the tapped card.
TEST_F(CollocationViewsTest, TheStartingHeroesTooltipStandsAboveTheTappedCard)
{
    UIManager::Instance().Show(UIID::UINewbiePanel);
    driver->Seconds(0.5);
    ASSERT_TRUE(UIManager::Instance().IsOpening(UIID::UINewbiePanel));
    const std::string panel = "Canvas/3/UINewbiePanel(Clone)";
    engine::SceneObject* heroes = driver->Find(panel + "/Sets/Set0/Heroes");
    ASSERT_NE(heroes, nullptr);
    engine::SceneObject* card = nullptr;
    // The first active child is taken, since inactive ones cannot be pressed.
    for (int i = 0; i < heroes->ChildCount() && !card; ++i)
        if (heroes->GetChild(i)->ActiveSelf()) card = heroes->GetChild(i);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(driver->Press(*card));
    driver->Seconds(0.1);
    const std::string tip = panel + "/Tip";
    ASSERT_TRUE(driver->IsActive(tip));
    engine::SceneObject* shown = driver->Find(tip);
    // Converted into the space of the tooltip's parent, the one its anchored position is measured
    // in.
    const engine::Vector2 at = EngineUtils::Screen2UIPos(*shown->Parent(), engine::WorldPosition(*card));
    const engine::Vector2 size = shown->Rect().SizeDelta();
    // The tooltip's centre is half its own height plus 100 above the card, the same rule that the
    // rank form of Place follows.
    EXPECT_NEAR(shown->Rect().AnchoredPosition().y, at.y + size.y * 0.5f + 100.f, 0.5f);
    // Which arrow is due depends on where the first card happens to lie, so it is worked out from
    // the card's x; exactly 0 belongs to the right arrow.
    EXPECT_EQ(driver->IsActive(tip + "/Left"), at.x < 0);
    EXPECT_EQ(driver->IsActive(tip + "/Right"), at.x >= 0);
    EXPECT_TRUE(driver->Screenshot(Shot("run_newbie_hero_tooltip.png")));
}

}  // namespace
