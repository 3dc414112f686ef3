/*
 * One list macro feeds both the enumeration here and the name table in EventEnum.cpp, so an
 * event's name and number are written in a single place. A user defines a row macro, passes it to
 * the list, and undefines it afterwards. The two lookups convert between a number and the spelling
 * used in the list, and report an unknown name or number by an empty result instead of failing.
 */
#pragma once
// The numbered events of the bus. The numbers are fixed: the tutorial table names events by name and
// the screens and logic of every subsystem share them.
#include <optional>
#include <string_view>

// X is the name of a macro applied to each row: for ReturnMain the enumeration gets the member
// ReturnMain = 92, while the name table gets the text "ReturnMain" beside that member. A new event
// goes last with the next number, 93, and EventEnumCount rises to 94 with it. A gap, a repeated
// number or a swapped pair stops the build at the static_assert in EventEnum.cpp. Renaming a row
// also changes the text that EventEnumFromName accepts. Line comments cannot stand between the
// rows, since the trailing backslash would pull the following rows into them.
#define KINGDOMS_EVENT_ENUM(X)       \
    X(TestEvent, 0)                  \
    X(LoginGameFinish, 1)            \
    X(RefreshLevelSelectPlane, 2)    \
    X(RefreshShopPlane, 3)           \
    X(RefreshBattlePlane, 4)         \
    X(RefreshPackagePlane, 5)        \
    X(RefreshSoldierShow, 6)         \
    X(SetSoldierOutCord, 7)          \
    X(PlayerCardMoveHide, 8)         \
    X(SetBattleMask, 9)              \
    X(RefreshHeroCardArrange, 10)    \
    X(RefreshZhenFa, 11)             \
    X(RefreshHaemal, 12)             \
    X(BossDieCityShow, 13)           \
    X(RefreshBattleCion, 14)         \
    X(SoldierCardScoreClose, 15)     \
    X(RefreshOutSoldierCard, 16)     \
    X(SoldierCardScoreShow, 17)      \
    X(SettlementWin, 18)             \
    X(HeroCardScoreShow, 19)         \
    X(StrengSoldierScoreShow, 20)    \
    X(FoldOneCard, 21)               \
    X(RefreshLevelShow, 22)          \
    X(RefreshFoldCardNum, 23)        \
    X(RefreshPlayCardNum, 24)        \
    X(RefreshDiscount, 25)           \
    X(RefreshLabel, 26)              \
    X(AlwaysClickOneCard, 27)        \
    X(RefreshBaseNumText, 28)        \
    X(RefreshRateNumText, 29)        \
    X(OnShopBuy, 30)                 \
    X(OnShopRefresh, 31)             \
    X(OnDiscount, 32)                \
    X(AddHero, 33)                   \
    X(RemoveHero, 34)                \
    X(RefreshCardPileBtnNum, 35)     \
    X(PackGetBtn, 36)                \
    X(OnAddItemToBag, 37)            \
    X(OnRemoveItemFromBag, 38)       \
    X(OnHeroSlotAdd, 39)             \
    X(CardPileOnClickForCard, 40)    \
    X(OnDestroySolider, 41)          \
    X(IDDestroySolider, 42)          \
    X(OnRandomDestroySolider, 43)    \
    X(OnAddSoldiers, 44)             \
    X(OnChangeSoldiersType, 45)      \
    X(OnChangeSoldiersValue, 46)     \
    X(OnRefreshSoliderCard, 47)      \
    X(OnChangeName, 48)              \
    X(OnChangeHead, 49)              \
    X(OnChangeCamp, 50)              \
    X(ZhengLingPanelItemClick, 51)   \
    X(OnChangeDifficulty, 52)        \
    X(OnStartGuide, 53)              \
    X(OnChangeLevelScroll, 54)       \
    X(ShowCardInfoInBattle, 55)      \
    X(ClearCardInfoInBattle, 56)     \
    X(RefreshCurrency, 57)           \
    X(RefreshBookPanel, 58)          \
    X(RegisterAccount, 59)           \
    X(LoginFailed, 60)               \
    X(RefreshAdBtnShow, 61)          \
    X(InvertSoldierRefreshShow, 62)  \
    X(InvertHeroRefreshShow, 63)     \
    X(ResetGame, 64)                 \
    X(RefreshMoneyNumber, 65)        \
    X(ShowCollocationHeroInfo, 66)   \
    X(SetZhanFaFire, 67)             \
    X(ZhenFaUpLevel, 68)             \
    X(RecommendPanelShow, 69)        \
    X(BossSkillTalk, 70)             \
    X(HeroSkillTalk, 71)             \
    X(RefreshMail, 72)               \
    X(RefreshMailAll, 73)            \
    X(RefreshMailRedPoint, 74)       \
    X(OnRefreshMainUIRedPoint, 75)   \
    X(SetBtnLuckyDraw, 76)           \
    X(CoinbarPileAni, 77)            \
    X(AgainShow, 78)                 \
    X(ZhengLingEffect, 79)           \
    X(BackAllPlayerSoldierCard, 80)  \
    X(OnTriggerGuide, 81)            \
    X(SetSoldierSActive, 82)         \
    X(OnGuideDialog, 83)             \
    X(OnClickItem, 84)               \
    X(OnCloseUI, 85)                 \
    X(OnGuideComplete, 86)           \
    X(OnRefreshStageFirstPass, 87)   \
    X(OpenMainShopEvent, 88)         \
    X(AchievementPutOnOrTakeOff, 89) \
    X(RefreshSeedBattlePlan, 90)     \
    X(RefreshUIMySeedBattleInfo, 91) \
    X(ReturnMain, 92)

// The numbers are written out from the rows, not left to the compiler's counting, so the number
// beside a name in the list is the one its member has.
enum class EventEnum : int {
#define KINGDOMS_EVENT_MEMBER(name, number) name = number,
    KINGDOMS_EVENT_ENUM(KINGDOMS_EVENT_MEMBER)
#undef KINGDOMS_EVENT_MEMBER
};

// One more than the highest number, since numbering starts at 0 and ends at 92. It sizes the name
// table and bounds EventEnumName, so it changes together with the list: too small and the table
// has too many initialisers, too large and the order check fails.
inline constexpr int EventEnumCount = 93;

// The member of a name ("LoginGameFinish" gives 1); none for an unknown name. Exact spelling and case.
std::optional<EventEnum> EventEnumFromName(std::string_view name);
// The member's name; the empty text for a number outside the enumeration.
std::string_view EventEnumName(EventEnum value);
