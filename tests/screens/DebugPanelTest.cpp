// The debug panel of test builds on a seeded run, driven as a tester drives it: typing into its
// fields, choosing in its lists and pressing its buttons through the real hit test. Each action's
// effect on the run, its refusals and their messages, and whether the panel closes. A Release build
// has no panel and no template.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "RunScreenFixture.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/run/RunComponents.h"

#if KINGDOMS_TEST_BUILD
#include "LobbyServerFixture.h"
#include "battle/cards/Card.h"
#include "battle/hands/GameCore.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "content/decrees/ZhengLingCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/EItemType.h"
#include "content/shop/ShopItem.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "engine/DebugConsole.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/InputField.h"
#include "screens/run/debug/UITestPanel.h"
#endif

namespace {

#if KINGDOMS_TEST_BUILD

// Makes the debug panel on a seeded run, enters values through its fields and lists, presses a
// button and compares the run, the pushed events, the message and the panel's visibility with what
// the action should do. The main test runs a table of cases in order on one run, so a later case
// builds on what earlier ones left, while the panel's own choices are reset by reopening it.
// Further tests cover hints, hero weapons, the console and the scene button, and one uses a game
// server. A build without the test switch compiles just the check that the panel is absent.
const std::string Root = "Canvas/UITestPanel(Clone)";
const std::string Rows = Root + "/Window/Rows";
// The one message shared by the refusals of several rows, whether the input is too high, zero,
// empty or not a number.
constexpr const char* OutOfRange = "请输入取值范围内的数字!";

// Writes the arguments into the text of each push, so a case can check the kind, the values and
// the number of events in a single comparison.
struct Pushes {
    std::vector<std::string> log;
    void Pack(const engine::Args& args)
    {
        log.push_back("RefreshPackagePlane " + std::to_string(args.Get<int32_t>(0)) + " " +
                      std::to_string(args.Get<int32_t>(1)) + " " +
                      std::to_string(static_cast<int>(args.Get<ESourceType>(2))));
    }
    void Levels(const engine::Args&) { log.push_back("RefreshLevelSelectPlane"); }
};

class DebugPanelTest : public RunScreenFixture {
protected:
    void SetUp() override
    {
        RunScreenFixture::SetUp();
        StartSeededRun(7, 1);
        EventMgr& events = EventMgr::Instance();
        events.RegistEvent(EventEnum::RefreshPackagePlane, EventBinding(&pushes, &Pushes::Pack));
        events.RegistEvent(EventEnum::RefreshLevelSelectPlane, EventBinding(&pushes, &Pushes::Levels));
        made = Make(UITestPanel::TemplateAddress, uiRoot);
        ASSERT_NE(made, nullptr);
        panel = made->GetComponent<UITestPanel>();
        ASSERT_NE(panel, nullptr);
        // Drops pushes that came while the panel was being made, after the handlers were
        // registered.
        pushes.log.clear();
    }
    // Hiding first matters after a refusal, which leaves the panel open: showing it again must
    // count as a new opening to reset its lists.
    void Reopen()
    {
        panel->Show(false);
        panel->Show(true);
        driver->Frames(1);
    }
    void TypeInto(const std::string& field, const std::string& text)
    {
        // The press gives the field the focus; the typed text then goes to whatever is focused,
        // not to a field named in the call.
        ASSERT_TRUE(driver->Press(Rows + "/" + field)) << field;
        driver->Type(text);
    }
    void Choose(const std::string& list, int index)
    {
        ASSERT_TRUE(driver->Press(Rows + "/" + list)) << list;
        driver->Frames(1);
        // The open list hangs directly under the canvas, not under the dropdown that was pressed,
        // so it is looked up there.
        engine::SceneObject* shown = driver->Find("Canvas/Dropdown List");
        ASSERT_NE(shown, nullptr) << list << " did not open";
        engine::SceneObject* item = nullptr;
        // The colon belongs to the prefix: without it, item 1 would also match "Item 10".
        const std::string prefix = "Item " + std::to_string(index) + ": ";
        // Searches depth first and returns the first match. It is a std::function because the
        // lambda has to call itself by name.
        std::function<engine::SceneObject*(engine::SceneObject*)> find = [&](engine::SceneObject* at) {
            for (int i = 0; i < at->ChildCount(); ++i) {
                engine::SceneObject* child = at->GetChild(i);
                if (child->Name().rfind(prefix, 0) == 0) return child;
                if (engine::SceneObject* deeper = find(child)) return deeper;
            }
            // The cast gives this return the same type as the others; a bare nullptr would stop
            // the lambda's return type from being deduced.
            return static_cast<engine::SceneObject*>(nullptr);
        };
        item = find(shown);
        ASSERT_NE(item, nullptr) << list << " has no item " << index;
        ASSERT_TRUE(driver->Press(*item));
        driver->Frames(1);
    }
    bool Open() const { return made->ActiveSelf(); }
    static std::vector<CardPtr> Deck()
    {
        std::vector<CardPtr> cards;
        // Empty slots are skipped, so that tests on the deck can follow each pointer.
        for (const CardPtr& card : GameCore::Instance().allCardDic)
            if (card) cards.push_back(card);
        return cards;
    }
    static bool Every(const std::function<bool(const Card&)>& test)
    {
        const std::vector<CardPtr> cards = Deck();
        // all_of is true for an empty range, so an empty deck is ruled out first; otherwise a case
        // could pass without a single card changed.
        return !cards.empty() && std::all_of(cards.begin(), cards.end(), [&](const CardPtr& c) { return test(*c); });
    }
    std::string TipsOf(const std::string& row) const { return driver->TextOf(Rows + "/" + row + "/Tips"); }

    engine::SceneObject* made = nullptr;
    UITestPanel* panel = nullptr;
    Pushes pushes;
};

// Each action typed and pressed as a tester would: what it changes, the message it shows and whether
// the panel stays open.
TEST_F(DebugPanelTest, EachActionChecksItsInputThenActsAndCloses)
{
    // The steps may be null, which stands for pressing the button on untouched fields. A refusal
    // is a case whose check finds the run as it was.
    struct Case {
        const char* name;
        std::function<void()> steps;  // typing and choosing, before the button
        std::string button;
        std::function<bool()> done;  // the run changed as the action says (or, refused, did not)
        std::string toast;           // empty: no message to wait for
        bool closes;
    };
    // The tables' sizes are the upper limits of the ranges, so size + 1 is the first number to be
    // refused, however many rows the content has.
    const int32_t heroes = static_cast<int32_t>(Table::Rows<Table::TbHero>().size());
    const int32_t decrees = static_cast<int32_t>(Table::Rows<Table::TbZhengLing>().size());
    const int32_t cards = static_cast<int32_t>(Table::Rows<Table::TbJinNang>().size());
    // Returns the list by value, so each call takes a fresh copy and the loop below runs over one
    // that nothing else changes.
    auto roster = [] { return HeroCollect::Instance().HeroCardList(); };
    auto owns = [roster](int32_t id, EHeroType type) {
        for (const HeroInfoPtr& h : roster())
            if (h->tableId == id && h->HeroType == static_cast<int32_t>(type)) return true;
        return false;
    };
    // Taken once, ahead of all cases. The cases that compare with these values therefore have to
    // come before the ones that add a hero or gold successfully.
    const size_t rosterBefore = roster().size();
    const int32_t goldBefore = BattleManager::Instance().CurrentTotalGold;
    auto bagHas = [](int32_t id) {
        const auto& bag = BattleManager::Instance().LtBag;
        return std::any_of(bag.begin(), bag.end(), [id](const ShopItemPtr& item) {
            return item->ItemType() == EItemType::JinNang && item->ItemId() == id;
        });
    };
    // The order is part of the test. Decree 1 must be unbought when the refusal is checked,
    // clearing the enhancements follows the case that made the cards steel, and the jump refusals
    // expect level 1, so they come before the jump to 25.
    const std::vector<Case> cases = {
        {"hero 0 refused", [this] { TypeInto("Hero/Input", "0"); }, "Hero/AddBtn",
         [&] { return roster().size() == rosterBefore; }, OutOfRange, false},
        {"hero past the table refused", [&] { TypeInto("Hero/Input", std::to_string(heroes + 1)); }, "Hero/AddBtn",
         [&] { return roster().size() == rosterBefore; }, OutOfRange, false},
        {"hero not a number refused", [this] { TypeInto("Hero/Input", "关羽"); }, "Hero/AddBtn",
         [&] { return roster().size() == rosterBefore; }, OutOfRange, false},
        {"hero added", [this] { TypeInto("Hero/Input", "3"); }, "Hero/AddBtn",
         [&] { return owns(3, EHeroType::Normal); }, "", true},
        {"hero added for ever",
         [this] {
             TypeInto("Hero/Input", "5");
             ASSERT_TRUE(driver->Press(Rows + "/Hero/Forever"));
         },
         "Hero/AddBtn", [&] { return owns(5, EHeroType::Forever); }, "", true},
        {"gold empty refused", nullptr, "Coin/AddBtn",
         [&] { return BattleManager::Instance().CurrentTotalGold == goldBefore; }, "请输入金币数!", false},
        {"gold added", [this] { TypeInto("Coin/Input", "50"); }, "Coin/AddBtn",
         [&] { return BattleManager::Instance().CurrentTotalGold == goldBefore + 50; }, "", true},
        {"decree past the table refused", [&] { TypeInto("ZhengLing/Input", std::to_string(decrees + 1)); },
         "ZhengLing/AddBtn", [] { return !ZhengLingCollect::Instance().HadBuyZhengLing(1); }, OutOfRange, false},
        {"decree bought", [this] { TypeInto("ZhengLing/Input", "1"); }, "ZhengLing/AddBtn",
         [] { return ZhengLingCollect::Instance().HadBuyZhengLing(1); }, "", true},
        {"strategy card past the table refused", [&] { TypeInto("JinNang/Input", std::to_string(cards + 1)); },
         "JinNang/AddBtn", [&] { return !bagHas(cards + 1); }, OutOfRange, false},
        {"strategy card into the bag", [this] { TypeInto("JinNang/Input", "2"); }, "JinNang/AddBtn",
         [&] { return bagHas(2); }, "", true},
        {"unknown pack content refused", [&] { TypeInto("Package/Input", std::to_string(cards + 1)); },
         "Package/AddBtn", [this] { return pushes.log.empty(); }, OutOfRange, false},
        {"pack ids not numbers refused", [this] { TypeInto("Package/Input", "1,x"); }, "Package/AddBtn",
         [this] { return pushes.log.empty(); }, OutOfRange, false},
        {"hero pack of four, two to keep",
         [this] {
             // The kind goes first: choosing it sets pack 11, the first size of that kind, and
             // size index 3 then moves on to pack 14, the number expected in the push.
             Choose("Package/TypeDropdown", 1);
             Choose("Package/SizeDropdown", 3);
             TypeInto("Package/Input", "1,2");
         },
         "Package/AddBtn",
         [this] {
             // The typed "1,2" must arrive as two separate ids, and the pack must be announced
             // exactly once.
             return pushes.log == std::vector<std::string>{"RefreshPackagePlane 14 0 6"} &&
                    UITestPanel::heroIds == std::vector<int32_t>{1, 2};
         },
         "", true},
        {"purple seals", [this] { Choose("WaxSeal/Dropdown", 2); }, "WaxSeal/AddBtn",
         [] { return Every([](const Card& c) { return c.waxSealType == EWaxSealType::Purple; }); }, "蜡封添加成功!",
         true},
        {"steel cards", [this] { Choose("Strength/Dropdown", 5); }, "Strength/AddBtn",
         [] { return Every([](const Card& c) { return c.statusEnum == StrengCardTypeEnum::GangTie; }); },
         "添加钢铁牌成功!", true},
        {"enhancements cleared", nullptr, "Strength/AddBtn",
         [] { return Every([](const Card& c) { return c.statusEnum == StrengCardTypeEnum::Null; }); }, "移除成功!",
         true},
        {"strong drink for every soldier", [this] { Choose("SoliderWeapon/Dropdown", 2); }, "SoliderWeapon/AddBtn",
         [] { return Every([](const Card& c) { return c.Weapon == 3; }); }, "武器添加成功!", true},
        {"level jump empty refused", nullptr, "Jump/AddBtn", [] { return BattleManager::Instance().Level == 1; },
         OutOfRange, false},
        {"level beyond 25 refused", [this] { TypeInto("Jump/Input", "26"); }, "Jump/AddBtn",
         [] { return BattleManager::Instance().Level == 1; }, "跳转失败!", false},
        {"level 25", [this] { TypeInto("Jump/Input", "25"); }, "Jump/AddBtn",
         [this] {
             // Both halves are needed: the run must stand at the new level, and the level select
             // must have been told once.
             return BattleManager::Instance().Level == 25 &&
                    pushes.log == std::vector<std::string>{"RefreshLevelSelectPlane"};
         },
         "", true},
        {"tribute 25 refused", [this] { TypeInto("GongPin/Input1", "25"); }, "GongPin/AddBtn1",
         [this] { return pushes.log.empty(); }, "输入1-24", false},
        {"tributes of the current level", [this] { TypeInto("GongPin/Input2", "9"); }, "GongPin/AddBtn2",
         [] {
             // The jump case before this one left the run at level 25, so the row is index 24. The
             // second input field fills the second tribute of that row, index 1.
             const int32_t level = BattleManager::Instance().Level;
             return LevelConfig::gongPinArr[static_cast<size_t>(level - 1)][1] == 9;
         },
         "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts lists back to their first entry, which the case that clears enhancements relies on,
        // as it presses the button without choosing.
        Reopen();
        // Cleared after the reopening, so that the log holds just what this case pushes; several
        // refusals expect it to be empty.
        pushes.log.clear();
        if (c.steps) c.steps();
        ASSERT_TRUE(driver->Press(Rows + "/" + c.button));
        driver->Frames(1);
        // EXPECT lets the remaining cases run after a wrong result, whereas a button that cannot
        // be pressed ends the test.
        EXPECT_TRUE(c.done());
        if (!c.toast.empty()) {
            EXPECT_TRUE(Toasted(c.toast));
        }
        EXPECT_EQ(Open(), !c.closes);
    }
    // The last case typed 9 into this field and closed the panel, so it is looked up from the
    // panel's object, which still exists while hidden.
    engine::SceneObject* tributeField = made->Find("Window/Rows/GongPin/Input2");
    ASSERT_NE(tributeField, nullptr);
    EXPECT_EQ(tributeField->GetComponent<engine::InputField>()->GetText(), "") << "a tribute set empties its field";
}

TEST_F(DebugPanelTest, ListsAndHintsFollowTheChoices)
{
    Reopen();
    const int32_t heroes = static_cast<int32_t>(Table::Rows<Table::TbHero>().size());
    const int32_t cards = static_cast<int32_t>(Table::Rows<Table::TbJinNang>().size());
    // The limits are computed from the tables, so the hints are checked against the content in use
    // and not against fixed numbers.
    EXPECT_EQ(TipsOf("Hero"), "英雄取值范围（1-" + std::to_string(heroes) + "）");
    EXPECT_EQ(TipsOf("Package"), "锦囊取值范围（1-" + std::to_string(cards) + "）");
    EXPECT_EQ(TipsOf("WaxSeal"), "添加一手蓝色蜡封牌");
    EXPECT_EQ(TipsOf("Strength"), "清除手上所有强化");
    EXPECT_EQ(TipsOf("SoliderWeapon"), "添加一手拳套武器");

    Choose("Package/TypeDropdown", 1);
    EXPECT_EQ(panel->packageId, 11) << "a kind alone starts at its first size";
    EXPECT_EQ(TipsOf("Package"), "英雄包取值范围（1-" + std::to_string(heroes) + "）");
    // The size list counts from 0, so index 3 is the fourth size: 11 + 3 = 14.
    Choose("Package/SizeDropdown", 3);
    EXPECT_EQ(panel->packageId, 14);
    EXPECT_EQ(driver->TextOf(Rows + "/Package/SizeDropdown/Label"), "4选2");
    Choose("WaxSeal/Dropdown", 3);
    EXPECT_EQ(TipsOf("WaxSeal"), "添加一手红色蜡封牌");
    Choose("Strength/Dropdown", 7);
    EXPECT_EQ(TipsOf("Strength"), "添加一手黄金牌");
    Choose("SoliderWeapon/Dropdown", 1);
    EXPECT_EQ(TipsOf("SoliderWeapon"), "添加一手铠甲武器");

    // Opened again, every list and the choices it drives start over.
    Reopen();
    // The lists were left at other entries above, so these values show that opening resets the
    // fields behind the lists as well as their labels.
    EXPECT_EQ(panel->packageId, 1);
    EXPECT_EQ(panel->packageTypeIdx, 0);
    EXPECT_EQ(panel->strengthIdx, 0);
    EXPECT_EQ(driver->TextOf(Rows + "/Package/SizeDropdown/Label"), "3选1");
    EXPECT_EQ(driver->TextOf(Rows + "/Strength/Dropdown/Label"), "清除");
}

TEST_F(DebugPanelTest, TheHeroWeaponGoesToTheChosenHeroAndWithoutHeroesNothingHappens)
{
    HeroCollect& roster = HeroCollect::Instance();
    while (!roster.HeroCardList().empty()) roster.RemoveHeroListId(roster.HeroCardList().front());
    Reopen();
    // With an empty roster there is no valid index, and -1 marks that; pressing the button must
    // then neither fail nor close the panel.
    EXPECT_EQ(panel->heroIdx, -1);
    EXPECT_TRUE(panel->heroOptions.empty());
    ASSERT_TRUE(driver->Press(Rows + "/HeroWeapon/AddBtn"));
    driver->Frames(1);
    EXPECT_TRUE(Open()) << "no hero, nothing to arm";

    // Two heroes are needed to see that the weapon goes to the chosen one and not simply to the
    // first.
    for (int32_t id : {3, 7}) roster.AddHeroListId(std::make_shared<HeroInfo>(id), true);
    Reopen();
    ASSERT_EQ(panel->heroOptions.size(), 2u);
    EXPECT_EQ(panel->heroOptions[1], Table::Find<Table::TbHero>(7)->Name);
    EXPECT_EQ(panel->heroIdx, 0);
    // Index 1 is the hero with id 7, the second one added.
    Choose("HeroWeapon/HeroDropdown", 1);
    Choose("HeroWeapon/WeaponDropdown", 3);
    EXPECT_TRUE(driver->Screenshot(Shot("run_debug_panel.png")));
    ASSERT_TRUE(driver->Press(Rows + "/HeroWeapon/AddBtn"));
    driver->Frames(1);
    // The position in the list is not the weapon's id: entry 3 has to arrive as weapon 8, which
    // shows that the panel translates it.
    EXPECT_EQ(roster.HeroCardList()[1]->weaponId, 8) << "开山斧 is hero weapon 8";
    EXPECT_EQ(roster.HeroCardList()[0]->weaponId, 0);
    EXPECT_TRUE(Toasted("武器添加成功!"));
    EXPECT_FALSE(Open());
}

TEST_F(DebugPanelTest, TheConsoleShowsTheLatestLogLines)
{
    // Started before the line is logged, so that the console is already collecting when it
    // arrives.
    engine::DebugConsole::Start();
    Reopen();
    RyxDebug::Log("调试行 42");
    driver->Frames(1);
    EXPECT_NE(driver->TextOf(Root + "/Window/Console/Text").find("调试行 42"), std::string::npos);
}

TEST_F(DebugPanelTest, ATestBuildsSceneButtonMakesThePanelOnceThenShowsItAgain)
{
    // Removes the panel made by the set-up, so that the copies counted below come from the scene
    // button alone. From here on the fixture's pointers to it are dead, and the test goes by paths
    // instead.
    engine::Destroy(made);
    driver->Frames(1);
    UITestPanel::PlaceInScene(*uiRoot);
    const auto copies = [this] {
        int n = 0;
        // Hidden children are counted too, so a second panel made beside a closed first one would
        // be noticed.
        for (int i = 0; i < uiRoot->ChildCount(); ++i) n += uiRoot->GetChild(i)->Name() == "UITestPanel(Clone)" ? 1 : 0;
        return n;
    };
    // The first round makes the panel, the second has to show that same one again: the count stays
    // at 1 both times.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(driver->Press("Canvas/DebugEntry"));
        driver->Frames(3);
        ASSERT_TRUE(driver->IsActive(Root)) << "the button shows the panel";
        EXPECT_EQ(copies(), 1);
        ASSERT_TRUE(driver->Press(Root + "/Window/CloseBtn"));
        driver->Frames(1);
        EXPECT_FALSE(driver->IsActive(Root));
    }
}

// The sign-in reset goes to the game server, its answer to the log the console shows, and the panel
// stays open.
class DebugPanelServerTest : public LobbyServerFixture {};

TEST_F(DebugPanelServerTest, TheSignInResetClearsTodaysSignInAndLogsTheAnswer)
{
    const Player player = NewPlayer("调试员");
    LogIn(player);
    // Signs in and confirms that the server now refuses another one. Without this, the later
    // answer would prove nothing, as a new player can sign in anyway.
    ASSERT_NE(server.Call("/api/task/checkin/add", "{}", player.token).find("\"code\":0"), std::string::npos);
    ASSERT_NE(server.Call("/api/task/checkin/get", "{}", player.token).find("\"canCheckIn\":false"), std::string::npos);
    // Has to run before the button is pressed, because the answer is awaited by searching the
    // collected lines.
    engine::DebugConsole::Start();
    engine::SceneObject* made = Make(UITestPanel::TemplateAddress, uiRoot);
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(driver->Press(Rows + "/Tools/ResetSignInBtn"));
    const auto answered = [] {
        for (const std::string& line : engine::DebugConsole::Lines())
            if (line.find("canCheckIn") != std::string::npos) return true;
        return false;
    };
    // The answer comes over the network at no fixed frame, so the test runs frames until the line
    // shows up.
    ASSERT_TRUE(FramesUntil(answered)) << "the answer reaches the log";
    // Asks the server directly, so the reset is proved by its state and not just by the logged
    // text.
    EXPECT_NE(server.Call("/api/task/checkin/get", "{}", player.token).find("\"canCheckIn\":true"), std::string::npos);
    driver->Frames(1);
    EXPECT_NE(driver->TextOf(Root + "/Window/Console/Text").find("canCheckIn"), std::string::npos);
    EXPECT_TRUE(made->ActiveSelf()) << "the reset leaves the panel open";
}

#else

TEST(DebugPanelRelease, AReleaseBuildHasNeitherThePanelNorItsTemplate)
{
    RegisterRunComponents();
    // Proves that the registration really ran; the absence checked next would otherwise hold for
    // an empty registry as well.
    ASSERT_TRUE(engine::IsComponentRegistered("UIBossEnterPanel")) << "the run's components are registered";
    EXPECT_FALSE(engine::IsComponentRegistered("UITestPanel"));
    // Not registering the component is not enough: the template's folder must be missing from the
    // built assets too.
    EXPECT_FALSE(std::filesystem::exists(std::string(KINGDOMS_BIN_DIR) + "/assets/UIPrefabs/UITestPanel"));
}

#endif

}  // namespace
