#pragma once
// The configuration rows that cards and starting decks read, reached through one place.
#include <cstdint>
#include <string>
#include <vector>

enum class CardTypeEnum : int32_t { Null = 0, Jian = 1, Fu = 2, Dun = 3, Gong = 4, Count = 5 };
enum class StrengCardTypeEnum : int32_t {
    Null = 0, JiangLi = 1, BeiLv = 2, WanNeng = 3, BoLi = 4, GangTie = 5, ShiTou = 6, HuangJin = 7, XingYun = 8, BaiZhan = 9,
};

enum class MagicEventEnum : int32_t {
    Null = 0, PreSendCard = 1, CardScoring = 2, PlayCardEnd = 4, IntoShop = 8, LevelSelect = 16, Used = 32, Buy = 64,
    Sell = 128, RoundStart = 256, UsedInGame = 512, SettlementFront = 1024, GameBegin = 2048, AddSoldier = 4096,
    RemoveSoldier = 8192, UseZhenTu = 16384, UseJinNang = 32768, FoldCard = 65536, SkipGongPin = 131072,
    SkipPackage = 262144, EnterPackage = 524288,
};
enum class WeaponEventEnum : int32_t { Null = 0, Add = 1, Remove = 2, PlayCardEnd = 4 };

struct CardCfg {
    int32_t Id = 0;
    CardTypeEnum ColorType = CardTypeEnum::Null;
    int32_t Value = 0;
    int32_t Price = 0;
};
struct HeroCfg {
    int32_t Id = 0;
    std::string Skill;
    MagicEventEnum EventType = MagicEventEnum::Null;
};
struct CampCfg {
    int32_t Id = 0;
    int32_t Card = 0;
};
struct SoldierWeaponCfg {
    int32_t Id = 0;
    std::string Name;
    std::string Des;
};
struct StrengCardConfig {
    int32_t Id = 0;
    std::string Name;
    std::string Des;
};
struct WaxSealCfg {
    int32_t Id = 0;
    std::string Name;
    std::string Des;
};

namespace BattleConfig {

// Rows in table order.
const std::vector<CardCfg>& CardRows();
const CardCfg* FindCard(int32_t id);
const CampCfg* FindCamp(int32_t id);
const HeroCfg* FindHero(int32_t id);
const SoldierWeaponCfg* FindSoldierWeapon(int32_t id);
const StrengCardConfig* FindStrengCard(int32_t id);
const WaxSealCfg* FindWaxSeal(int32_t id);

struct Fixture {
    std::vector<CardCfg> cards;
    std::vector<CampCfg> camps;
    std::vector<HeroCfg> heroes;
    std::vector<SoldierWeaponCfg> soldierWeapons;
    std::vector<StrengCardConfig> strengCards;
    std::vector<WaxSealCfg> waxSeals;
};
void UseFixture(Fixture fixture);

}  // namespace BattleConfig
