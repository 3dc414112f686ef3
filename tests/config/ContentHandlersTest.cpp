// The run content of the shipped tables against the handlers the families define: every handler name a
// row names is one of them, every one of them is reached by a row whose moments let it act, the ids the
// code hard-wires hold the rows it expects, and the texts the code formats carry their placeholders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ShippedTables.h"
#include "config/DataManager.h"
#include "config/HandlerNames.h"

namespace {

using namespace Table;
using ShippedTables::Ids;
using ShippedTables::Split;
using ShippedTables::Tb;

template <size_t N>
std::set<std::string> NameSet(const std::array<std::string_view, N>& names)
{
    return {names.begin(), names.end()};
}

bool HasPlaceholder(const std::string& text)
{
    return text.find("{0}") != std::string::npos;
}

int32_t Bits(MagicEventEnum e)
{
    return static_cast<int32_t>(e);
}

// Moments the callers hand to hero effects (the removal handler runs by its own call).
constexpr int32_t HeroMoments =
    2 | 4 | 8 | 64 | 128 | 256 | 1024 | 4096 | 8192 | 16384 | 32768 | 65536 | 131072 | 262144 | 524288;
constexpr int32_t CardScoring = 2, PlayCardEnd = 4, IntoShop = 8, Buy = 64, Sell = 128, RoundStart = 256;
constexpr int32_t SettlementFront = 1024, GameBegin = 2048, AddSoldier = 4096, RemoveSoldier = 8192;
constexpr int32_t UseZhenTu = 16384, UseJinNang = 32768, FoldCard = 65536, SkipGongPin = 131072;
constexpr int32_t SkipPackage = 262144, EnterPackage = 524288;
// The scoring passes hand PlayCardEnd to handlers in both, so either bit reaches a scoring handler.
constexpr int32_t Scoring = PlayCardEnd | SettlementFront;

class ContentHandlersTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ShippedTables::Load(); }
};

TEST_F(ContentHandlersTest, EveryHeroHandlerIsDefinedPairedAndReachedByAMaskThatLetsItAct)
{
    const auto effects = NameSet(HandlerNames::HeroSkills);
    const auto shows = NameSet(HandlerNames::HeroShowSkills);
    std::set<std::string> reached;
    for (const auto& hero : Tb<TbHero>().DataList()) {
        SCOPED_TRACE("hero " + std::to_string(hero.Id) + " " + hero.Skill);
        EXPECT_TRUE(effects.count(hero.Skill));
        EXPECT_NE(hero.Skill.rfind("Invalid", 0), 0u) << "a removal handler as the effect";
        // A hero's removal and display handlers are its own effect's, whenever the family has them.
        const std::string removal = "Invalid" + hero.Skill, display = "Show" + hero.Skill;
        EXPECT_EQ(hero.InvalidSkill, effects.count(removal) ? removal : "");
        EXPECT_EQ(hero.ShowSkill, shows.count(display) ? display : "");
        const int32_t mask = Bits(hero.EventType);
        EXPECT_NE(mask & HeroMoments, 0) << "no moment that reaches hero effects";
        EXPECT_EQ(mask & ~HeroMoments, 0) << "a moment never handed to heroes";
        if (mask & HeroMoments) reached.insert(hero.Skill);
        if (!hero.InvalidSkill.empty()) reached.insert(hero.InvalidSkill);
        if (!hero.ShowSkill.empty()) reached.insert(hero.ShowSkill);
    }
    for (const auto& name : effects) EXPECT_TRUE(reached.count(name)) << "no hero reaches " << name;
    for (const auto& name : shows) EXPECT_TRUE(reached.count(name)) << "no hero reaches " << name;
}

// Handlers that test moments themselves act only when the row names them (the "moment tested" of each
// handler); the others act at whatever moment the row names.
TEST_F(ContentHandlersTest, HeroesNameTheMomentsTheirHandlersTest)
{
    const std::map<std::string, std::vector<int32_t>> needs = {
        {"ScoreAll", {SettlementFront}},
        {"ScoreAdd", {CardScoring, Scoring}},
        {"GetBaseScore", {CardScoring}},
        {"OneGold", {CardScoring}},
        {"EarnMoney", {CardScoring}},
        {"EliteToMoney", {CardScoring}},
        {"TwoAgain", {Buy, CardScoring}},
        {"EliteAgain", {Buy, CardScoring}},
        {"JinNangRate", {Scoring, UseJinNang}},
        {"UseZhenTuRate", {PlayCardEnd, UseZhenTu}},
        {"RemoveToRate", {CardScoring, PlayCardEnd}},
        {"DestroyBoliRate", {RemoveSoldier, PlayCardEnd}},
        {"DestroyEliteRate", {RemoveSoldier, PlayCardEnd}},
        {"AddSoliderRate", {AddSoldier, PlayCardEnd}},
        {"FoldRate", {FoldCard, PlayCardEnd}},
        {"FightFold", {PlayCardEnd, FoldCard}},
        {"SkipPackage", {PlayCardEnd, SkipPackage}},
        {"SkipGongPin", {PlayCardEnd, SkipGongPin}},
        {"JToRate", {PlayCardEnd, FoldCard, IntoShop}},
        {"ReduceFoldRate", {PlayCardEnd, FoldCard}},
        {"OddToScore", {PlayCardEnd, FoldCard}},
        {"QiangHuaRate", {AddSoldier | RemoveSoldier, PlayCardEnd}},
        {"GangTieRate", {AddSoldier | RemoveSoldier, PlayCardEnd}},
        {"ShiTouScore", {AddSoldier | RemoveSoldier, PlayCardEnd}},
        {"SellHeroRate", {Buy, PlayCardEnd, IntoShop}},
        {"LuckRate", {Buy, PlayCardEnd}},
        {"RemoveHeroDouble", {RoundStart, PlayCardEnd}},
        {"RemoveHeroRate", {RoundStart, PlayCardEnd}},
        {"ReduceRate", {IntoShop, Scoring}},
        {"BossMoney", {Buy, IntoShop}},
        {"FoldXMoney", {FoldCard, IntoShop}},
        {"ZhenTuMoney", {PlayCardEnd, IntoShop}},
        {"EliteFoldMoney", {FoldCard}},
        {"SoliderMoney", {FoldCard}},
        {"FoldLevelUp", {FoldCard}},
        {"DoubleJinNang", {Buy, RoundStart}},
        {"DestroyHero", {Sell, IntoShop}},
        {"ShenWei", {Buy, PlayCardEnd}},
        {"Score300", {Buy, PlayCardEnd}},
        {"ReduceSoldier", {Buy, IntoShop}},
        {"LibaoJinNang", {EnterPackage}},
        {"CopySoldier", {PlayCardEnd}},
        {"RepeatTypeRate", {PlayCardEnd}},
    };
    // Effects that change the run for as long as the hero stays: switched on when bought, undone on removal.
    const std::set<std::string> onPurchase = {"CardCountOne",   "CardOutTwo",  "OutFold",  "FoldOne",
                                              "OutFoldZero",    "FourGold",    "FiveGold", "NineToMoney",
                                              "UseZhenTuMoney", "ChangeElite", "Lucky",    "Wei"};
    for (const auto& hero : Tb<TbHero>().DataList()) {
        const int32_t mask = Bits(hero.EventType);
        auto need = needs.find(hero.Skill);
        if (need != needs.end()) {
            for (int32_t bits : need->second)
                EXPECT_NE(mask & bits, 0) << "hero " << hero.Id << " " << hero.Skill << " lacks moment bits " << bits;
        }
        if (onPurchase.count(hero.Skill)) {
            EXPECT_EQ(mask, Buy) << "hero " << hero.Id << " " << hero.Skill;
        }
    }
}

TEST_F(ContentHandlersTest, HeroIdsCountersAndTextsTheCodeReliesOn)
{
    const auto& heroes = Tb<TbHero>();
    ASSERT_NE(heroes.GetOrDefault(103), nullptr);
    EXPECT_EQ(heroes.Get(103).Skill, "DestroyHero") << "hero 103 is the one a sold DestroyHero stops offering";
    for (int id : {74, 82, 94}) EXPECT_NE(heroes.GetOrDefault(id), nullptr) << "tutorial hero " << id;

    // Starting counters the handlers need to act at all; those that count down must land on 0 exactly.
    struct Counter {
        const char* skill;
        int above;
        int step;
    };
    for (const Counter& c :
         {Counter{"FightRateFour", 1, 1}, Counter{"ReduceRate", 0, 4}, Counter{"ReduceScore", 0, 5},
          Counter{"ReduceSoldier", 0, 1}, Counter{"Score300", 0, 1}, Counter{"ReduceFoldRate", 0, 1}}) {
        bool found = false;
        for (const auto& hero : heroes.DataList()) {
            if (hero.Skill != c.skill) continue;
            found = true;
            EXPECT_GT(hero.Data, c.above) << c.skill;
            EXPECT_EQ(hero.Data % c.step, 0) << c.skill;
        }
        EXPECT_TRUE(found) << c.skill;
    }

    // Handlers that speak when they fire: their heroes are UseSkill talkers, and only theirs.
    const std::set<std::string> talkers = {"RateByMoney", "ScoreMoney", "RemoveToRate", "FoldRate", "EliteToMoney"};
    for (const auto& hero : heroes.DataList()) {
        SCOPED_TRACE("hero " + std::to_string(hero.Id));
        EXPECT_EQ(hero.HeroTalkType == HeroTalkType::UseSkill, talkers.count(hero.Skill) > 0) << hero.Skill;
        EXPECT_FALSE(hero.HeroText.empty());
        // The cards show a description formatted with the display handler's text: only then may it hold {0}.
        if (HasPlaceholder(hero.MagicDes) || HasPlaceholder(hero.CaoweiXianshi)) {
            EXPECT_FALSE(hero.ShowSkill.empty());
        }
        EXPECT_FALSE(hero.MagicDes.empty());
        EXPECT_FALSE(hero.SkillName.empty());
        EXPECT_GT(hero.Buy, 0);
    }
}

TEST_F(ContentHandlersTest, BossAbilitiesAndTheBossIdsTheFightTests)
{
    const auto abilities = NameSet(HandlerNames::BossSkills);
    const auto& bosses = Tb<TbBossCard>();
    std::set<std::string> reached;
    for (const auto& boss : bosses.DataList()) {
        if (boss.Id <= 2) continue;
        SCOPED_TRACE("boss " + std::to_string(boss.Id));
        EXPECT_TRUE(abilities.count(boss.BossSkill)) << boss.BossSkill;
        const int32_t mask = Bits(boss.EventType);
        EXPECT_TRUE(mask == GameBegin || mask == SettlementFront) << "the fight tests only these two";
        reached.insert(boss.BossSkill);
        EXPECT_EQ(HasPlaceholder(boss.BossDes), boss.Id == 4 || boss.Id == 11) << boss.BossDes;
    }
    for (const auto& name : abilities) EXPECT_TRUE(reached.count(name)) << "no boss has " << name;

    struct Wired {
        int id;
        const char* ability;
        int32_t moment;
    };
    for (const Wired& w :
         {Wired{3, "QiPaiTwo", SettlementFront}, Wired{4, "GongNiu", SettlementFront},
          Wired{8, "ShouBi", SettlementFront}, Wired{6, "ChengQiang", GameBegin}, Wired{28, "ChengQiang", GameBegin},
          Wired{11, "HeiTao", GameBegin}, Wired{13, "Liaokao", GameBegin}}) {
        ASSERT_NE(bosses.GetOrDefault(w.id), nullptr) << w.id;
        EXPECT_EQ(bosses.Get(w.id).BossSkill, w.ability) << "boss " << w.id;
        EXPECT_EQ(Bits(bosses.Get(w.id).EventType), w.moment) << "boss " << w.id;
    }
}

TEST_F(ContentHandlersTest, TributesInRegistrationOrderWithTheirMomentsStarsAndTexts)
{
    const auto& tributes = Tb<TbGongPin>();
    ASSERT_EQ(tributes.DataList().size(), HandlerNames::TributeSkills.size());
    std::set<int> stars;
    for (const auto& tribute : tributes.DataList()) {
        SCOPED_TRACE("tribute " + std::to_string(tribute.Id));
        EXPECT_EQ(tribute.Skill, HandlerNames::TributeSkills[tribute.Id - 1]);
        const int moment = static_cast<int>(tribute.EventType);
        EXPECT_TRUE(moment >= 1 && moment <= 5) << "never fired";
        // A cell shows the first tribute of its star and keeps it, so each tribute needs a star of its own.
        EXPECT_TRUE(stars.insert(tribute.Star).second) << "shares star " << tribute.Star;
        const bool formatted = tribute.Id == 14 || tribute.Id == 15 || tribute.Id == 22 || tribute.Id == 23;
        EXPECT_EQ(HasPlaceholder(tribute.LabelDes), formatted) << tribute.LabelDes;
    }
    // The hero tributes wait in the owned list until the tavern uses them; the coupons fire at shop entry.
    for (int id : {1, 2, 3, 4, 5, 6}) EXPECT_EQ(static_cast<int>(tributes.Get(id).EventType), 1) << id;
    for (int id : {17, 20}) EXPECT_EQ(static_cast<int>(tributes.Get(id).EventType), 2) << id;
}

TEST_F(ContentHandlersTest, StrategyCardsInRegistrationOrderAndBoughtAndUsedOnlyWithoutASelection)
{
    const auto& cards = Tb<TbJinNang>();
    ASSERT_EQ(cards.DataList().size(), HandlerNames::StrategyCardSkills.size());
    const std::set<std::string> needSelection = {
        "ToBeS",         "ToBeH",    "ToBeC",    "ToBeD",   "RaiseCardNum", "GongjiQianghua",
        "GuWuShiqi",     "LostCard", "LuckCard", "LianRen", "GangTie",      "BoLi",
        "BianPai",       "GoldCard", "ShiTou",   "BaiZhan", "AddWeapon",    "HandCardsStrength",
        "RasieCardValue"};
    for (const auto& card : cards.DataList()) {
        SCOPED_TRACE("strategy card " + std::to_string(card.Id));
        EXPECT_EQ(card.Skill, HandlerNames::StrategyCardSkills[card.Id - 1]);
        EXPECT_EQ(card.BuyUse > 0, needSelection.count(card.Skill) == 0);
        EXPECT_EQ(HasPlaceholder(card.Description), card.Id == 1 || card.Id == 2 || card.Id == 15);
        EXPECT_GT(card.Buy, 0);
    }
}

TEST_F(ContentHandlersTest, EverySpellAndWeaponHandlerIsDefinedAndOffered)
{
    const auto spells = NameSet(HandlerNames::SpellSkills);
    std::set<std::string> offered;
    for (const auto& spell : Tb<TbFaShu>().DataList()) {
        EXPECT_TRUE(spells.count(spell.Skill)) << "spell " << spell.Id << " " << spell.Skill;
        if (spell.Show == 1) offered.insert(spell.Skill);
    }
    for (const auto& name : spells) EXPECT_TRUE(offered.count(name)) << "no offered spell casts " << name;

    const auto weaponSkills = NameSet(HandlerNames::WeaponSkills);
    std::set<std::string> used;
    for (const auto& weapon : Tb<TbWeapon>().DataList()) {
        SCOPED_TRACE("weapon " + std::to_string(weapon.Id));
        EXPECT_TRUE(weaponSkills.count(weapon.Skill)) << weapon.Skill;
        used.insert(weapon.Skill);
        const int32_t moments = static_cast<int32_t>(weapon.EventType);
        // The slot rule grants one more place to weapons 7, 14, 21, 28 and 35: exactly the slot weapons.
        const bool slotId = weapon.Id % 7 == 0 && weapon.Id <= 35;
        EXPECT_EQ(weapon.Skill == "HeroAddOne", slotId);
        EXPECT_EQ(moments, weapon.Skill == "HeroAddOne" ? 3 : 4);
    }
    for (const auto& name : weaponSkills) EXPECT_TRUE(used.count(name)) << "no weapon has " << name;
}

TEST_F(ContentHandlersTest, EveryDecreeIsDefinedReachableAndTheWiredIdsHoldTheirEffects)
{
    const auto functions = NameSet(HandlerNames::DecreeFunctions);
    const auto& decrees = Tb<TbZhengLing>();
    std::set<int> available, opened;
    std::set<std::string> used;
    for (const auto& decree : decrees.DataList()) {
        SCOPED_TRACE("decree " + std::to_string(decree.Id));
        EXPECT_TRUE(functions.count(decree.Function)) << decree.Function;
        EXPECT_EQ(decree.Show, 1);
        used.insert(decree.Function);
        if (decree.Unlock > 0) {
            available.insert(decree.Id);
            opened.insert(decree.Unlock);
        }
        // Parameters as their effects read them: two integers for the a,b effects, one for the others that read one.
        static const std::set<std::string> pairs = {"Hieroglyph", "ChangeBossSkillCostCoin"};
        static const std::set<std::string> none = {"OmenBalls", "Telescope", "AddMagnification",
                                                   "BuyUnlock", "MagicShop", "MagicShopPlus"};
        if (pairs.count(decree.Function)) {
            EXPECT_EQ(Ids(decree.Param1, ',').size(), 2u) << decree.Param1;
        } else if (!none.count(decree.Function)) {
            EXPECT_EQ(Ids(decree.Param1, ',').size(), 1u) << decree.Param1;
            EXPECT_GT(std::stoi(decree.Param1), 0);
        }
    }
    for (const auto& name : functions) EXPECT_TRUE(used.count(name)) << "no decree runs " << name;
    // Available from the start (unlock above 0) or opened by buying one that is.
    for (const auto& decree : decrees.DataList())
        EXPECT_TRUE(available.count(decree.Id) || opened.count(decree.Id))
            << "decree " << decree.Id << " never offered";

    const int interest = DataManager::Instance().GameConfig()->InterestLimit;
    for (const auto& decree : decrees.DataList()) {
        if (decree.Function == "InterestLimit") {
            EXPECT_GT(std::stoi(decree.Param1), interest) << decree.Id;
        }
        if (decree.Function == "Discount") {
            EXPECT_GT(std::stoi(decree.Param1), 0);
            EXPECT_LT(std::stoi(decree.Param1), 100);
        }
        // The shop re-applies the refresh discount for decrees 7 and 8 alone, 2 gold each.
        EXPECT_EQ(decree.Function == "RefreshShop", decree.Id == 7 || decree.Id == 8) << decree.Id;
        if (decree.Function == "RefreshShop") {
            EXPECT_EQ(decree.Param1, "2");
        }
    }
    struct Chain {
        int head, tail;
        const char* function;
    };
    for (const Chain& c : {Chain{1, 2, "AddShopCardSlot"}, Chain{9, 10, "AddCostSlot"},
                           Chain{13, 14, "AddPlayCardMaxCount"}, Chain{7, 8, "RefreshShop"}}) {
        EXPECT_EQ(decrees.Get(c.head).Unlock, c.tail) << c.head;
        EXPECT_EQ(decrees.Get(c.head).Function, c.function) << c.head;
        EXPECT_EQ(decrees.Get(c.tail).Function, c.function) << c.tail;
    }
    EXPECT_NE(decrees.GetOrDefault(27), nullptr);
    ASSERT_NE(decrees.GetOrDefault(31), nullptr);
    EXPECT_GT(decrees.Get(31).Unlock, 0) << "the tutorial buys decree 31: it must be available";
}

TEST_F(ContentHandlersTest, PacksNumberedAsTheDebugPanelAndTheTributesOpenThem)
{
    // Per kind, sizes 1 to 4 as the debug panel's options name them.
    const std::map<int, std::vector<std::pair<int, int>>> sizes = {{1, {{3, 1}, {4, 1}, {5, 1}, {5, 2}}},
                                                                   {2, {{2, 1}, {3, 1}, {4, 1}, {4, 2}}},
                                                                   {3, {{3, 1}, {4, 1}, {5, 1}, {5, 2}}},
                                                                   {4, {{3, 1}, {4, 1}, {5, 1}, {5, 2}}},
                                                                   {5, {{2, 1}, {3, 1}, {4, 1}, {4, 2}}}};
    const auto& packs = Tb<TbPackage>();
    for (const auto& [kind, options] : sizes)
        for (int size = 1; size <= 4; ++size) {
            const int id = 10 * (kind - 1) + size;
            ASSERT_NE(packs.GetOrDefault(id), nullptr) << "pack " << id;
            EXPECT_EQ(static_cast<int>(packs.Get(id).Type), kind) << "pack " << id;
            EXPECT_EQ(packs.Get(id).Param, options[size - 1].first) << "pack " << id;
            EXPECT_EQ(packs.Get(id).Pick, options[size - 1].second) << "pack " << id;
        }
    EXPECT_EQ(packs.Get(34).Name, "超级士兵包");
}

TEST_F(ContentHandlersTest, TutorialGroupsStepsAndScriptedRun)
{
    const auto& steps = Tb<TbGuide>();
    int previous = 0;
    std::map<int, int> lastOfGroup;
    for (const auto& step : steps.DataList()) {
        EXPECT_GE(step.Group, previous) << "step " << step.Id << ": groups run in id order";
        previous = step.Group;
        lastOfGroup[step.Group] = std::max(lastOfGroup[step.Group], step.Id);
        if (!step.Path.empty()) {
            EXPECT_EQ(step.Path.rfind("Canvas/", 0), 0u) << "step " << step.Id;
        }
    }
    for (int group = 1; group <= 20; ++group) EXPECT_TRUE(lastOfGroup.count(group)) << "group " << group;
    // Step ids the code tests as the last step of a completed group.
    for (auto [group, last] : std::vector<std::pair<int, int>>{{1, 2}, {3, 8}, {5, 13}, {13, 29}})
        EXPECT_EQ(lastOfGroup[group], last) << "group " << group;

    const auto& decrees = Tb<TbZhengLing>();
    for (const auto& setup : Tb<TbGuidePeiZhi>().DataList()) {
        SCOPED_TRACE("set-up " + std::to_string(setup.Id));
        // A scripted defence applies only where the defender's id equals its round.
        if (setup.Type == 1 && setup.Blood > 0) {
            EXPECT_EQ(setup.Boss, setup.Round);
        }
        // The shop's scripted decree must be buyable: available from the start, or opened by decree 31.
        if (setup.Type == 3 && setup.ZhengLing > 0) {
            const auto* decree = decrees.GetOrDefault(setup.ZhengLing);
            ASSERT_NE(decree, nullptr);
            EXPECT_TRUE(decree->Unlock > 0 || decrees.Get(31).Unlock == setup.ZhengLing);
        }
    }
}

// The server picks a run's seed level among the levels of the boss weights: each must have tribute
// weights too, or its runs would draw no tributes.
TEST_F(ContentHandlersTest, EverySeedLevelHasBossAndTributeWeights)
{
    std::set<int> bossLevels, tributeLevels;
    for (const auto& row : Tb<TbLevelBoss>().DataList()) bossLevels.insert(row.Level);
    for (const auto& row : Tb<TbLevelGongPin>().DataList()) tributeLevels.insert(row.Level);
    EXPECT_FALSE(bossLevels.empty());
    EXPECT_EQ(bossLevels, tributeLevels);
}

}  // namespace
