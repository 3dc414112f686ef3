/*
 * Runs boss abilities by boss id and checks what they leave behind: flags and card lists on the
 * current GameControl, values in BattleManager, HeroData and HeroCollect, and the events recorded
 * in pushed. The fixture gives boss i + 1 the ability at place i, loads those rows, initialises
 * BossCollect and HeroData, then starts a fight; Run turns an ability's name back into its boss
 * id. Flags and lists stay on the fight, so tests that need a clean slate start another one, and
 * they clear pushed where earlier events would mix in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ContentTables.h"
#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "config/HandlerNames.h"
#include "content/bosses/BossCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "engine/Preferences.h"

namespace {

// The abilities in the order the configuration lists them, which is their registration order.
const std::vector<std::string> abilityNames(Table::HandlerNames::BossSkills.begin(),
                                            Table::HandlerNames::BossSkills.end());

// Boss i + 1 carries ability i; boss 25 names an ability that does not exist.
class BossSkillsTest : public ContentTest {
protected:
    BossSkillsTest()
    {
        std::vector<nlohmann::json> rows;
        for (size_t i = 0; i < abilityNames.size(); ++i)
            rows.push_back(ContentTables::BossRow(static_cast<int>(i) + 1, 1, abilityNames[i]));
        // Id 25 has to stay above the number of configured abilities, or two rows would share an
        // id.
        rows.push_back(ContentTables::BossRow(25, 1, "NoSuchAbility"));
        ContentTables::Load({{"tbbosscard", rows}});
        bosses.Init();
        HeroData::Instance().Init();
        fight = StartFight();
    }
    ~BossSkillsTest() override { EndFight(); }

    // ASSERT_NE returns from this helper alone: a misspelt name fails the test without running an
    // ability, and the test body goes on.
    void Run(const std::string& ability)
    {
        const auto found = std::find(abilityNames.begin(), abilityNames.end(), ability);
        ASSERT_NE(found, abilityNames.end()) << ability;
        bosses.BossSkill(static_cast<int32_t>(found - abilityNames.begin()) + 1);
    }
    // A deck card with that id, troop letter and rank.
    CardPtr DeckCard(int32_t id, const std::string& color, int32_t rank,
                     StrengCardTypeEnum status = StrengCardTypeEnum::Null)
    {
        auto card = std::make_shared<Card>();
        card->CardValue = id;
        card->CardColor = color;
        card->CardNum = rank;
        card->statusEnum = status;
        // The card joins the deck list, not the hand. A test that needs it in the hand also puts
        // the returned pointer into playerCardList.
        GameCore::Instance().allCardDic.push_back(card);
        return card;
    }
    // Writes an event with a non-zero id as "FoldOneCard 4" and one with id 0 as its bare name.
    std::vector<std::string> Events() const
    {
        std::vector<std::string> names;
        for (const Pushed& p : pushed) names.push_back(p.event + (p.id ? " " + std::to_string(p.id) : ""));
        return names;
    }

    BossCollect& bosses = BossCollect::Instance();
    // Belongs to its scene object, not to the fixture. StartFight and EndFight destroy the current
    // fight, so a test that calls either must store the new pointer before it uses this one again.
    GameControl* fight = nullptr;
};

TEST_F(BossSkillsTest, TheAbilitiesAreRegisteredInOrder)
{
    EXPECT_EQ(bosses.bossSkillDic->Names(), abilityNames);
    EXPECT_EQ(abilityNames.front(), "QiPaiTwo");
    EXPECT_EQ(abilityNames.back(), "WeiLanZhiLing");
    // The second Init must keep the same table object, which the address shows.
    const auto* table = bosses.bossSkillDic.get();
    bosses.Init();
    EXPECT_EQ(bosses.bossSkillDic.get(), table) << "built once";
}

struct FlagCase {
    const char* ability;
    // A pointer to member, so one loop can read a different flag of the same fight for each case.
    bool GameControl::*flag;
};

TEST_F(BossSkillsTest, EachRuleAbilitySetsItsFightFlagAlone)
{
    const FlagCase cases[] = {
        {"FangWu", &GameControl::hideFirstCard},        {"CheLun", &GameControl::probHideCard},
        {"Fish", &GameControl::playCardBackHideCard},   {"LingMei", &GameControl::mustPlayFiveCard},
        {"Water", &GameControl::bossFoldCountZero},     {"YanJing", &GameControl::unablePlayRepeatCardType},
        {"ZuiBa", &GameControl::mustPlayOneCardType},   {"JuMang", &GameControl::alwaysDealtThreeCard},
        {"Zhen", &GameControl::surplusOnePlayCard},     {"YaChi", &GameControl::playCardLoseCoin},
        {"SuiShi", &GameControl::cardTypeBaseRate},     {"WeiLanZhiLing", &GameControl::alwaysClickOneCard},
        {"HeiTao", &GameControl::weakenCardTypeCard},   {"ZhiWu", &GameControl::weakenPickedCard},
        {"HuPoZhiShi", &GameControl::reversalHeroCard}, {"FeiHongZhiXin", &GameControl::randomHeroDisabled}};
    for (const FlagCase& c : cases) {
        // Flags stay set for the life of a fight, so a shared one would carry the flags of earlier
        // cases into the check that the others are still false.
        GameControl* fresh = StartFight();
        Run(c.ability);
        EXPECT_TRUE(fresh->*c.flag) << c.ability;
        for (const FlagCase& other : cases) {
            if (other.flag != c.flag) {
                EXPECT_FALSE(fresh->*other.flag) << c.ability << " also set " << other.ability;
            }
        }
        EXPECT_FALSE(fresh->disabledBoss) << "no ability sets disabledBoss";
    }
}

TEST_F(BossSkillsTest, ShenWeiBlocksEveryAbilityAndWeiSkipsOne)
{
    HeroData& heroes = HeroData::Instance();
    heroes.ShenWei = true;
    Run("FangWu");
    EXPECT_FALSE(fight->hideFirstCard);
    heroes.ShenWei = false;

    // Wei works the other way round from ShenWei: false means that one skip is still due, and the
    // skipped ability sets it to true, so the next run takes effect.
    heroes.Wei = false;
    Run("FangWu");
    EXPECT_FALSE(fight->hideFirstCard) << "the one ability skipped";
    EXPECT_TRUE(heroes.Wei);
    Run("FangWu");
    EXPECT_TRUE(fight->hideFirstCard);

    // Outside a fight the heroes' gates are not consulted.
    EndFight();
    // GongNiu serves here because its effect, the gold going from 9 to 0, lies in BattleManager
    // and can be seen without a fight. Wei stays false, so the skip was not used up.
    heroes.Wei = false;
    BattleManager::Instance().CurrentTotalGold = 9;
    bosses.cardType = PlayCardTypeEnum::YiDui;
    BattleManager::Instance().playCardTypeEnum = PlayCardTypeEnum::YiDui;
    Run("GongNiu");
    EXPECT_EQ(BattleManager::Instance().CurrentTotalGold, 0);
    EXPECT_FALSE(heroes.Wei);
}

TEST_F(BossSkillsTest, AnUnknownAbilityOrBossDoesNothing)
{
    // Boss 25 has a row but an ability nobody registered, and 99 has no row at all. ChengQiang
    // below is a configured ability, yet it pushes none of the recorded events either.
    bosses.BossSkill(25);
    bosses.BossSkill(99);
    EXPECT_TRUE(pushed.empty());
    Run("ChengQiang");
    EXPECT_TRUE(pushed.empty());
}

TEST_F(BossSkillsTest, QiPaiTwoFoldsTwoRandomHandCardsThenTalks)
{
    Run("QiPaiTwo");
    EXPECT_EQ(Events(), (std::vector<std::string>{"BossSkillTalk"})) << "an empty hand";

    pushed.clear();
    for (int32_t id : {4, 5, 6}) fight->playerCardList.push_back(DeckCard(id, "s", id));
    Run("QiPaiTwo");
    ASSERT_EQ(fight->playerCardList.size(), 1u);
    const int32_t kept = fight->playerCardList[0]->CardValue;
    ASSERT_EQ(pushed.size(), 3u);
    EXPECT_EQ(pushed[0].event, "FoldOneCard");
    EXPECT_EQ(pushed[1].event, "FoldOneCard");
    EXPECT_EQ(pushed[2].event, "BossSkillTalk");
    // Which two cards go is random, so the test checks that the two folded ids and the kept one
    // together make up the old hand. The fold total is 2 because the run on the empty hand added
    // nothing.
    std::vector<int32_t> all = {pushed[0].id, pushed[1].id, kept};
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int32_t>{4, 5, 6}));
    EXPECT_EQ(BattleManager::Instance().AllBattleFoldCardTotal, 2);
}

// The played type is first mapped to a plainer one and stored back, and the stored type is what
// gets compared: TongHuaHuLu becomes HuLu, matches, and the gold drops from 12 to 0. SanTiao stays
// as it is, differs from YiDui, and neither gold nor talk follows.
TEST_F(BossSkillsTest, GongNiuMapsTheFiveCardTypesAndTakesTheGoldOnTheMostPlayedType)
{
    struct Case {
        PlayCardTypeEnum played, stored, mostPlayed;
        bool takes;
    };
    for (const Case& c :
         {Case{PlayCardTypeEnum::TongHuaHuLu, PlayCardTypeEnum::HuLu, PlayCardTypeEnum::HuLu, true},
          Case{PlayCardTypeEnum::WuTiao, PlayCardTypeEnum::ShunZi, PlayCardTypeEnum::ShunZi, true},
          Case{PlayCardTypeEnum::TongHuaWuTiao, PlayCardTypeEnum::TongHuaShun, PlayCardTypeEnum::TongHuaShun, true},
          Case{PlayCardTypeEnum::SanTiao, PlayCardTypeEnum::SanTiao, PlayCardTypeEnum::YiDui, false}}) {
        pushed.clear();
        BattleManager::Instance().CurrentTotalGold = 12;
        BattleManager::Instance().playCardTypeEnum = c.mostPlayed;
        bosses.cardType = c.played;
        Run("GongNiu");
        EXPECT_EQ(bosses.cardType, c.stored);
        EXPECT_EQ(BattleManager::Instance().CurrentTotalGold, c.takes ? 0 : 12);
        EXPECT_EQ(
            std::count_if(pushed.begin(), pushed.end(), [](const Pushed& p) { return p.event == "BossSkillTalk"; }),
            c.takes ? 1 : 0);
    }
}

TEST_F(BossSkillsTest, ShouBiLowersThePlayedTypesLevelNotBelowOne)
{
    BattleManager& run = BattleManager::Instance();
    run.GetPlayCardTypeInfo(PlayCardTypeEnum::SanTiao).PlayCardLevel = 3;
    bosses.cardType = PlayCardTypeEnum::SanTiao;
    Run("ShouBi");
    EXPECT_EQ(run.GetPlayCardTypeInfo(PlayCardTypeEnum::SanTiao).PlayCardLevel, 2);
    // YiDui is still at level 1, the floor, so the level stays while the talk event is pushed all
    // the same.
    bosses.cardType = PlayCardTypeEnum::YiDui;
    Run("ShouBi");
    EXPECT_EQ(run.GetPlayCardTypeInfo(PlayCardTypeEnum::YiDui).PlayCardLevel, 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"BossSkillTalk", "BossSkillTalk"}));
}

TEST_F(BossSkillsTest, DeckAbilitiesWeakenOrHideTheirCardsStonesAsTheyRule)
{
    // Each card tests one rule: 1 is an ace in "h", 2 a plain "h", 3 a court card that is a stone,
    // 4 a court card of another troop, and 5 fits none of the abilities run here.
    DeckCard(1, "h", 1);
    DeckCard(2, "h", 5);
    DeckCard(3, "h", 12, StrengCardTypeEnum::ShiTou);
    DeckCard(4, "s", 13);
    DeckCard(5, "c", 7);
    BattleManager::Instance().CardTypePlayCount.Set(CardTypeEnum::Fu, 3);  // troop 2 plays "h"
    Run("HeiTao");
    EXPECT_EQ(bosses.weakenCardColor, "h");
    EXPECT_EQ(fight->weakenCardList, (std::vector<int32_t>{1, 2}));

    // HeiTao's cards 1 and 2 would otherwise still be in the weaken list. The deck is not part of
    // the fight and carries over. BiaoJi can share this fight because it fills a different list.
    fight = StartFight();
    Run("ZhiWu");
    EXPECT_EQ(fight->weakenCardList, (std::vector<int32_t>{1, 4})) << "aces and court cards, not the stone";
    Run("BiaoJi");
    EXPECT_EQ(fight->hideCardList, (std::vector<int32_t>{1, 3, 4})) << "hidden, stones included";
}

TEST_F(BossSkillsTest, ZhiZhuWeakensTheCardsPlayedEarlierInItsLevel)
{
    fight->weakenCardList = {9};
    // Card 9 is already weakened and must not be listed twice, so 3 and 4 are appended in their
    // order. The remembered list is emptied once it has been used.
    bosses.weakenPlayCardList = {3, 9, 4};
    Run("ZhiZhu");
    EXPECT_EQ(fight->weakenCardList, (std::vector<int32_t>{9, 3, 4}));
    EXPECT_TRUE(bosses.weakenPlayCardList.empty());
}

TEST_F(BossSkillsTest, LiaokaoTakesOneHandPlace)
{
    Run("Liaokao");
    EXPECT_TRUE(BattleManager::Instance().bossCutCardNum);
    EXPECT_EQ(BattleManager::Instance().playerCardNumber, -1);
}

TEST_F(BossSkillsTest, HeroAbilitiesReorderOrDisableTheLineUp)
{
    std::vector<HeroInfoPtr> lineUp;
    for (int i = 0; i < 5; ++i) lineUp.push_back(std::make_shared<HeroInfo>());
    HeroCollect::Instance().heroCardList = lineUp;
    Run("HuPoZhiShi");
    std::vector<HeroInfoPtr> after = HeroCollect::Instance().heroCardList;
    // Sorting shared pointers orders them by address, which compares the two line-ups as sets.
    // From here on lineUp is no longer in its original order.
    std::sort(after.begin(), after.end());
    std::sort(lineUp.begin(), lineUp.end());
    EXPECT_EQ(after, lineUp) << "the same heroes in some order";
    EXPECT_EQ(Events(), (std::vector<std::string>{"RefreshHeroCardArrange"}));

    pushed.clear();
    // Two heroes start out disabled, so a single one afterwards shows that the ability replaces
    // the list and does not add to it.
    fight->disabledHeroList = {lineUp[0], lineUp[1]};
    Run("FeiHongZhiXin");
    ASSERT_EQ(fight->disabledHeroList.size(), 1u);
    EXPECT_NE(std::find(lineUp.begin(), lineUp.end(), fight->disabledHeroList[0]), lineUp.end());
    EXPECT_EQ(Events(), (std::vector<std::string>{"RefreshHeroCardArrange"}));

    // With no hero to choose from, the call still clears the hero disabled before.
    HeroCollect::Instance().heroCardList.clear();
    bosses.RandomHeroDisabled();
    EXPECT_TRUE(fight->disabledHeroList.empty());
}

TEST_F(BossSkillsTest, CuiLvZhiYeWeakensTheDeckAndRemembersItForARestoredFight)
{
    DeckCard(1, "s", 2);
    DeckCard(2, "d", 9);
    // False stands for a restored fight, in which the ability relies on the saved key. The fixture
    // has wiped the preferences, so there is nothing to go by and the deck stays as it is.
    fight->initIsRefreshBattleUI = false;
    Run("CuiLvZhiYe");
    EXPECT_TRUE(fight->weakenCardList.empty()) << "restored, nothing remembered";
    EXPECT_FALSE(fight->saleHeroReplyCard);

    fight->initIsRefreshBattleUI = true;
    Run("CuiLvZhiYe");
    EXPECT_EQ(fight->weakenCardList, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(fight->saleHeroReplyCard);
    EXPECT_EQ(engine::Preferences::GetInt("saleHeroReplyCard"), 1);

    // The new fight starts with an empty weaken list, so cards 1 and 2 get there through this run,
    // on the strength of the key saved by the one before.
    fight = StartFight();
    Run("CuiLvZhiYe");  // restored after the key was written
    EXPECT_EQ(fight->weakenCardList, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(fight->saleHeroReplyCard);
}

}  // namespace
