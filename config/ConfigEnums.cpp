/*
 * Turns the numbers of the configuration enums into text. Each ToString overload hands its value
 * and a table of names to FlagText, which does all the matching and keeps no state between calls.
 * The tables repeat the enum declarations by hand, so a member added only to the enum prints as a
 * number or as a mix of other names. Enums numbered 1, 2, 3 go through the same bit matching as
 * the real flag sets.
 */
#include "config/ConfigEnums.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace {

// One table row. The views point at string literals, which live as long as the program, so the
// names collected in FlagText stay valid.
struct Member {
    int32_t value;
    std::string_view name;
};

// Members in ascending order of value, as declared.
std::string FlagText(int32_t value, std::initializer_list<Member> members)
{
    // Zero needs its own branch: the matching loop skips zero-valued members, since an empty bit
    // set would match every value, and 0 would then come out as an empty text.
    if (value == 0) {
        for (const auto& m : members)
            if (m.value == 0) return std::string(m.name);
        return "0";
    }
    std::vector<std::string_view> taken;
    // Unsigned bits let a negative value be masked like any other. No table has a member for the
    // sign bit, so a negative value keeps a remainder and prints as its number.
    uint32_t rest = static_cast<uint32_t>(value);
    // Going from the highest down lets a member that spans several bits win over its parts:
    // CardTypeEnum 5 gives "Count", not "Jian, Gong", and 7 gives "Fu, Count".
    for (auto it = std::rbegin(members); it != std::rend(members); ++it) {
        uint32_t bits = static_cast<uint32_t>(it->value);
        if (bits == 0 || (rest & bits) != bits) continue;
        taken.push_back(it->name);
        rest &= ~bits;
    }
    // One unknown bit discards the names already taken: WeaponEventEnum 9 matches Add, keeps 8
    // over and prints "9".
    if (rest != 0) return std::to_string(value);
    std::string text;
    // The names were collected in descending order, so walking backwards restores the ascending
    // one.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        if (!text.empty()) text += ", ";
        text += *it;
    }
    return text;
}

}  // namespace

std::string ToString(MagicEventEnum value)
{
    // Every member but Null is a single bit, so a mask splits in just one way: 6 prints
    // "CardScoring, PlayCardEnd".
    return FlagText(static_cast<int32_t>(value), {{0, "Null"},
                                                  {1, "PreSendCard"},
                                                  {2, "CardScoring"},
                                                  {4, "PlayCardEnd"},
                                                  {8, "IntoShop"},
                                                  {16, "LevelSelect"},
                                                  {32, "Used"},
                                                  {64, "Buy"},
                                                  {128, "Sell"},
                                                  {256, "RoundStart"},
                                                  {512, "UsedInGame"},
                                                  {1024, "SettlementFront"},
                                                  {2048, "GameBegin"},
                                                  {4096, "AddSoldier"},
                                                  {8192, "RemoveSoldier"},
                                                  {16384, "UseZhenTu"},
                                                  {32768, "UseJinNang"},
                                                  {65536, "FoldCard"},
                                                  {131072, "SkipGongPin"},
                                                  {262144, "SkipPackage"},
                                                  {524288, "EnterPackage"}});
}

std::string ToString(WeaponEventEnum value)
{
    return FlagText(static_cast<int32_t>(value), {{0, "Null"}, {1, "Add"}, {2, "Remove"}, {4, "PlayCardEnd"}});
}

std::string ToString(CardTypeEnum value)
{
    return FlagText(static_cast<int32_t>(value),
                    {{0, "Null"}, {1, "Jian"}, {2, "Fu"}, {3, "Dun"}, {4, "Gong"}, {5, "Count"}});
}

std::string ToString(StrengCardTypeEnum value)
{
    // Consecutive numbers share bits, so a value past the last member can still print names: 10
    // gives "BeiLv, XingYun", while 16 prints "16".
    return FlagText(static_cast<int32_t>(value), {{0, "Null"},
                                                  {1, "JiangLi"},
                                                  {2, "BeiLv"},
                                                  {3, "WanNeng"},
                                                  {4, "BoLi"},
                                                  {5, "GangTie"},
                                                  {6, "ShiTou"},
                                                  {7, "HuangJin"},
                                                  {8, "XingYun"},
                                                  {9, "BaiZhan"}});
}

std::string ToString(PackageTypeEnum value)
{
    return FlagText(
        static_cast<int32_t>(value),
        {{0, "Null"}, {1, "JinNang"}, {2, "Hero"}, {3, "ZhenTu"}, {4, "Soldier"}, {5, "FaShu"}, {6, "Package"}});
}

std::string ToString(GongPinEnum value)
{
    return FlagText(static_cast<int32_t>(value), {{0, "Null"},
                                                  {1, "ShopHero"},
                                                  {2, "Shop"},
                                                  {3, "BeatBoss"},
                                                  {4, "Immediately"},
                                                  {5, "BattleBegin"},
                                                  {6, "SkipBlind"}});
}

std::string ToString(HeroTalkType value)
{
    return FlagText(static_cast<int32_t>(value), {{0, "Null"}, {1, "UseSkill"}, {2, "Death"}});
}

std::string ToString(MoneyEnum value)
{
    return FlagText(static_cast<int32_t>(value), {{0, "Null"},
                                                  {1, "JinTiao"},
                                                  {2, "ZuanShi"},
                                                  {3, "LanXingFu"},
                                                  {4, "Exp"},
                                                  {5, "GouWuKa"},
                                                  {6, "MianGuangQuan"}});
}
