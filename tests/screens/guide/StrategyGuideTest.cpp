/*
 * Opens the strategy guide and checks its two tabs, the list of hero combinations with its
 * tooltip, and what happens on closing. SetUp shows the panel before each test, so the tests begin
 * on the guide page and switch tabs by pressing them. A press on a card shows the tooltip, and the
 * first test then hides it in three ways, bringing it back each time so that every way is tested
 * on a visible tooltip. The closing test watches the log, since the ad call leaves its trace
 * there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "content/heroes/HeroInfo.h"
#include "core/events/EventMgr.h"
#include "core/shell/StandInCalls.h"
#include "engine/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/book/BookFixture.h"
#include "screens/lobby/guide/GuideComponents.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

const std::string Window = "Canvas/3/UIIntroductionPanel(Clone)/Window";
const std::string Rows = Window + "/Collocation/Scroll/Viewport/Content";
const std::string Tips = Window + "/Tips";

class StrategyGuideTest : public BookFixture {
protected:
    // The components are registered and the sink is set before the panel is shown, so the panel
    // can find its component types and calls made while it opens are recorded too.
    void SetUp() override
    {
        BookFixture::SetUp();
        RegisterGuideComponents();
        StandInCalls::SetSink([this](const std::string& call) { calls.push_back(call); });
        UIManager::Instance().Show(UIID::UIIntroductionPanel);
        driver->Seconds(0.4);
    }
    void TearDown() override
    {
        // The sink captures this fixture, so it is removed before the fixture goes away; a later
        // call would otherwise write into a destroyed vector.
        StandInCalls::SetSink(nullptr);
        BookFixture::TearDown();
    }
    // Returns null when the list is missing or has no rows yet, which the test checks before
    // pressing. Within "Heroes" it takes the child at index 1, the card of the combination's first
    // hero.
    engine::SceneObject* FirstCard() const
    {
        engine::SceneObject* rows = driver->Find(Rows);
        return rows && rows->ChildCount() > 0 ? rows->GetChild(0)->Find("Heroes")->GetChild(1) : nullptr;
    }
    std::vector<std::string> calls;
};

TEST_F(StrategyGuideTest, TheCombinationsAreBuiltOnceAndTheirCardsShowTheTooltip)
{
    EXPECT_TRUE(driver->IsActive(Window + "/YunYing"));
    EXPECT_FALSE(driver->IsActive(Window + "/Collocation"));
    EXPECT_FALSE(driver->IsActive(Tips));
    EXPECT_TRUE(driver->Screenshot(Shot("guide_page.png")));

    ASSERT_TRUE(driver->Press(Window + "/Tabs/Combos"));
    driver->Seconds(0.4);
    const size_t combinations = Table::Rows<Table::TbHeroesCombination>().size();
    ASSERT_EQ(ActiveChildren(Rows).size(), combinations);
    EXPECT_EQ(driver->Find(Rows)->GetChild(0)->Find("Name")->GetComponent<engine::Text>()->GetText(),
              Table::Rows<Table::TbHeroesCombination>().front().Name);
    ASSERT_TRUE(driver->Press(Window + "/Tabs/Guide"));
    ASSERT_TRUE(driver->Press(Window + "/Tabs/Combos"));
    driver->Seconds(0.3);
    // ChildCount includes hidden rows, so rows built again on returning to the tab would show up
    // here even if the old ones had been switched off.
    EXPECT_EQ(driver->Find(Rows)->ChildCount(), static_cast<int>(combinations)) << "built once per opening";

    engine::SceneObject* card = FirstCard();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(driver->Press(*card));
    driver->Seconds(0.2);
    ASSERT_TRUE(driver->IsActive(Tips));
    const Table::HeroCfg* hero = Table::Find<Table::TbHero>(52);  // the first hero of the first combination
    EXPECT_EQ(driver->TextOf(Tips + "/Box/Title"), hero->Name);
    EXPECT_EQ(driver->TextOf(Tips + "/Box/Des"), hero->MagicDes);
    EXPECT_EQ(driver->Find(Tips + "/Box")->GetComponent<engine::Image>()->SpriteName(), "tips_bg_gold")
        << "a six-star hero";
    EXPECT_TRUE(driver->Screenshot(Shot("guide_combinations.png")));

    // A tap on the list's background hides it; a drag does too, for as long as it lasts.
    driver->PressScreen(driver->ScreenPositionOf(Window + "/Collocation") - engine::Vector2{0.f, 300.f});
    driver->Frames(2);
    EXPECT_FALSE(driver->IsActive(Tips)) << "a tap on the background";
    ASSERT_TRUE(driver->Press(*card));
    driver->Seconds(0.2);
    ASSERT_TRUE(driver->IsActive(Tips));
    driver->Drag(Window + "/Collocation/Scroll/Viewport", {0.f, 200.f});
    EXPECT_FALSE(driver->IsActive(Tips)) << "a drag";

    // A hero id without a row hides the tooltip.
    ASSERT_TRUE(driver->Press(*card));
    driver->Seconds(0.2);
    // A default HeroInfo has no table row behind it, and the empty handle names no card. No frame
    // is stepped before the check, so the tooltip must be hidden while the event is being
    // delivered.
    EventMgr::Instance().PushEvent(
        EventEnum::ShowCollocationHeroInfo,
        engine::Args::Of(std::make_shared<HeroInfo>(), engine::Handle<engine::SceneObject>()));
    EXPECT_FALSE(driver->IsActive(Tips));
}

TEST_F(StrategyGuideTest, ClosingClosesTheBannerAd)
{
    int closed = 0;
    // The hook counts log messages containing the banner's closing text, so a second closing would
    // fail the test as well as none. It writes to a local variable by reference and is therefore
    // removed before the test returns.
    const int hook = engine::Log::AddHook([&](const std::string& message, const std::string&, engine::LogType) {
        if (message.find("关闭广告") != std::string::npos) ++closed;
    });
    ASSERT_TRUE(driver->Press(Window + "/Close"));
    driver->Seconds(0.3);
    engine::Log::RemoveHook(hook);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIIntroductionPanel));
    EXPECT_EQ(closed, 1) << "the ad manager closes its banner";
}

}  // namespace
