#pragma once
// The enums that come with the configuration tables. Their numbers are stored in the table files,
// the save records and server messages, so every member keeps its value. A field may hold a number
// that no member has; that is a valid value.
#include <cstdint>
#include <string>

enum class MagicEventEnum : int32_t {
    Null = 0,
    PreSendCard = 1,
    CardScoring = 2,
    PlayCardEnd = 4,
    IntoShop = 8,
    LevelSelect = 16,
    Used = 32,
    Buy = 64,
    Sell = 128,
    RoundStart = 256,
    UsedInGame = 512,
    SettlementFront = 1024,
    GameBegin = 2048,
    AddSoldier = 4096,
    RemoveSoldier = 8192,
    UseZhenTu = 16384,
    UseJinNang = 32768,
    FoldCard = 65536,
    SkipGongPin = 131072,
    SkipPackage = 262144,
    EnterPackage = 524288,
};

enum class WeaponEventEnum : int32_t { Null = 0, Add = 1, Remove = 2, PlayCardEnd = 4 };

enum class CardTypeEnum : int32_t { Null = 0, Jian = 1, Fu = 2, Dun = 3, Gong = 4, Count = 5 };

enum class StrengCardTypeEnum : int32_t {
    Null = 0,
    JiangLi = 1,
    BeiLv = 2,
    WanNeng = 3,
    BoLi = 4,
    GangTie = 5,
    ShiTou = 6,
    HuangJin = 7,
    XingYun = 8,
    BaiZhan = 9,
};

enum class PackageTypeEnum : int32_t {
    Null = 0,
    JinNang = 1,
    Hero = 2,
    ZhenTu = 3,
    Soldier = 4,
    FaShu = 5,
    Package = 6
};

enum class GongPinEnum : int32_t {
    Null = 0,
    ShopHero = 1,
    Shop = 2,
    BeatBoss = 3,
    Immediately = 4,
    BattleBegin = 5,
    SkipBlind = 6
};

enum class HeroTalkType : int32_t { Null = 0, UseSkill = 1, Death = 2 };

enum class MoneyEnum : int32_t {
    Null = 0,
    JinTiao = 1,
    ZuanShi = 2,
    LanXingFu = 3,
    Exp = 4,
    GouWuKa = 5,
    MianGuangQuan = 6
};

// True when every bit of `flag` is set in `set` (a Null flag is in every set).
constexpr bool HasFlag(MagicEventEnum set, MagicEventEnum flag)
{
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}
constexpr bool HasFlag(WeaponEventEnum set, WeaponEventEnum flag)
{
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}
constexpr MagicEventEnum operator|(MagicEventEnum a, MagicEventEnum b)
{
    return static_cast<MagicEventEnum>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr WeaponEventEnum operator|(WeaponEventEnum a, WeaponEventEnum b)
{
    return static_cast<WeaponEventEnum>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// The text form of a flag enumeration: the members whose bits make up the value, taken from the
// highest down, printed in ascending order joined by ", "; leftover bits print the number, 0 "Null".
std::string ToString(MagicEventEnum value);
std::string ToString(WeaponEventEnum value);
std::string ToString(CardTypeEnum value);
std::string ToString(StrengCardTypeEnum value);
std::string ToString(PackageTypeEnum value);
std::string ToString(GongPinEnum value);
std::string ToString(HeroTalkType value);
std::string ToString(MoneyEnum value);
