/*
 * Holds the row types of the settings tables as plain data: public fields with defaults, and in
 * each class one Fields template that hands a visitor the label, the JSON key and the field. The
 * same list can serve loading and printing, because Self is deduced as const or non-const from the
 * record passed in. A new column therefore needs two edits, the member and its line in Fields; a
 * member left out of Fields still compiles but keeps its default. No class here checks ranges or
 * links between rows, so users such as BossCollect have to cope with unusual values.
 */
#pragma once
// Records of the settings, cards, camps, decks, difficulties, soldier weapons, enhancements and seals.
// Each record is read from one row object by its field list (JSON keys as the tables spell them).
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "config/BeanBase.h"
#include "config/ConfigEnums.h"
#include "config/RowReader.h"

namespace Table {

// Nothing in the record fixes which id holds the settings in force or limits the table to one row;
// the caller decides that by the id it looks up.
class GameCfg final : public BeanBase {
public:
    int Id = 0;
    int RefreshShopCoin = 0;
    int InterestLimit = 0;
    int Discount = 0;
    int PubMaxCount = 0;
    int BagMaxCount = 0;
    int HeroWeapon = 0;
    int JinNang = 0;
    int ZhenTu = 0;
    int Soldier = 0;
    int SoldierWeapon = 0;
    int PackageSoldierGreater = 0;
    std::string ShibaiTalk;
    std::string SendMailCost;

    // The macro argument has to be the enclosing class's own name, so it must change too when a
    // record is copied to start a new one.
    TABLE_RECORD(GameCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        // The second string has to match the table's key letter for letter, while the first only
        // names the field in the text form. Renaming the label leaves loading alone; renaming the
        // key does not.
        v("refreshShopCoin", "refresh_shop_coin", self.RefreshShopCoin);
        v("interestLimit", "interest_limit", self.InterestLimit);
        v("discount", "discount", self.Discount);
        v("pubMaxCount", "pub_max_count", self.PubMaxCount);
        v("bagMaxCount", "bag_max_count", self.BagMaxCount);
        v("heroWeapon", "hero_weapon", self.HeroWeapon);
        v("jinNang", "jin_nang", self.JinNang);
        v("zhenTu", "zhen_tu", self.ZhenTu);
        v("soldier", "soldier", self.Soldier);
        v("soldierWeapon", "soldier_weapon", self.SoldierWeapon);
        v("packageSoldierGreater", "package_soldier_greater", self.PackageSoldierGreater);
        v("shibaiTalk", "shibai_talk", self.ShibaiTalk);
        v("sendMailCost", "send_mail_cost", self.SendMailCost);
    }
};

// ColorType is named with a leading :: because the enum lives outside namespace Table. It starts
// as Null, so a default-built card has no colour yet.
class CardCfg final : public BeanBase {
public:
    int Id = 0;
    ::CardTypeEnum ColorType = ::CardTypeEnum::Null;
    int Value = 0;
    int Price = 0;

    TABLE_RECORD(CardCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        // Handed over as an enum, not an int. The visitor is a template parameter, so one that
        // cannot take this enum type fails to compile at this call.
        v("colorType", "color_type", self.ColorType);
        v("value", "value", self.Value);
        v("price", "price", self.Price);
    }
};

// CardType is a plain int here, whereas CardCfg's ColorType is a CardTypeEnum. No conversion or
// check ties the two together.
class CardTypeCfg final : public BeanBase {
public:
    int Id = 0;
    int CardType = 0;
    std::string Name;
    int BaseScore = 0;
    int BaseRate = 0;
    int RaiseScore = 0;
    int RaiseRate = 0;

    TABLE_RECORD(CardTypeCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("cardType", "card_type", self.CardType);
        v("name", "name", self.Name);
        v("baseScore", "base_score", self.BaseScore);
        v("baseRate", "base_rate", self.BaseRate);
        v("raiseScore", "raise_score", self.RaiseScore);
        v("raiseRate", "raise_rate", self.RaiseRate);
    }
};

// Card, Unlock and Guide are bare numbers: the record does not resolve them, so a value that
// matches nothing loads like any other.
class CampCfg final : public BeanBase {
public:
    int Id = 0;
    std::string Name;
    std::string Flag;
    std::string Pic;
    std::string Description;
    int PlayMaxCount = 0;
    int FoldMaxCount = 0;
    int StartGold = 0;
    int HandCards = 0;
    int HeroMaxCount = 0;
    int StartSendCardCount = 0;
    int Type = 0;
    int Card = 0;
    int Unlock = 0;
    int Guide = 0;

    TABLE_RECORD(CampCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("name", "name", self.Name);
        v("flag", "flag", self.Flag);
        v("pic", "pic", self.Pic);
        v("description", "description", self.Description);
        v("playMaxCount", "play_max_count", self.PlayMaxCount);
        v("foldMaxCount", "fold_max_count", self.FoldMaxCount);
        v("startGold", "start_gold", self.StartGold);
        v("handCards", "hand_cards", self.HandCards);
        v("heroMaxCount", "hero_max_count", self.HeroMaxCount);
        v("startSendCardCount", "start_send_card_count", self.StartSendCardCount);
        v("type", "type", self.Type);
        v("card", "card", self.Card);
        v("unlock", "unlock", self.Unlock);
        v("guide", "guide", self.Guide);
    }
};

class DeckCfg final : public BeanBase {
public:
    int Id = 0;
    std::string Pic;
    std::string Description;

    TABLE_RECORD(DeckCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("pic", "pic", self.Pic);
        v("description", "description", self.Description);
    }
};

// BossCollect::BossAddDefense uses the row of the run's difficulty and counts a missing row as
// factor 1, so a failed lookup leaves the defence unscaled instead of zero.
class DifficultyCfg final : public BeanBase {
public:
    int Id = 0;
    std::string Name;
    std::string Des;
    std::string Pic;
    int Unlock = 0;
    std::string Reward;
    std::string Diff;
    std::string DiffPic;
    // Multiplies a boss's defence: 400 with 1.5 gives 600. At the default 0 the whole product
    // becomes 0, which is not the same as having no row.
    float BaseRation = 0.f;
    int NoRewardCoin = 0;
    // BossAddDefense takes its growth base from the BattleManager field of this name, not straight
    // from this column.
    float CityDefenseLv = 0.f;
    std::string HeroRate;
    int ChangeCountLess = 0;
    int CostMore = 0;
    int BattleSolidersLess = 0;
    int UnlockCamp = 0;
    std::string PassReward;

    TABLE_RECORD(DifficultyCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("name", "name", self.Name);
        v("des", "des", self.Des);
        v("pic", "pic", self.Pic);
        v("unlock", "unlock", self.Unlock);
        v("reward", "reward", self.Reward);
        v("diff", "diff", self.Diff);
        v("diffPic", "diff_pic", self.DiffPic);
        v("baseRation", "base_ration", self.BaseRation);
        // From here to BattleSolidersLess the keys are written like the C++ members, not in
        // snake_case. Changing them to match their neighbours would make the reader look for other
        // keys.
        v("NoRewardCoin", "NoRewardCoin", self.NoRewardCoin);
        v("CityDefenseLv", "CityDefenseLv", self.CityDefenseLv);
        v("HeroRate", "HeroRate", self.HeroRate);
        v("ChangeCountLess", "ChangeCountLess", self.ChangeCountLess);
        v("CostMore", "CostMore", self.CostMore);
        v("BattleSolidersLess", "BattleSolidersLess", self.BattleSolidersLess);
        v("unlockCamp", "unlock_camp", self.UnlockCamp);
        v("passReward", "pass_reward", self.PassReward);
    }
};

class SoldierWeaponCfg final : public BeanBase {
public:
    int Id = 0;
    std::string Name;
    int Type = 0;
    std::string Des;
    std::string Skill;

    TABLE_RECORD(SoldierWeaponCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("name", "name", self.Name);
        v("type", "type", self.Type);
        v("des", "des", self.Des);
        v("skill", "skill", self.Skill);
    }
};

// Ends in Config where the other records here end in Cfg, and TbStrengCard refers to it by this
// name. Its ColorType uses StrengCardTypeEnum, not the enum of CardCfg.
class StrengCardConfig final : public BeanBase {
public:
    int Id = 0;
    std::string Name;
    ::StrengCardTypeEnum ColorType = ::StrengCardTypeEnum::Null;
    std::string Des;
    std::string Skill;

    TABLE_RECORD(StrengCardConfig)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("name", "name", self.Name);
        v("colorType", "color_type", self.ColorType);
        v("des", "des", self.Des);
        v("skill", "skill", self.Skill);
    }
};

// Type is a plain int, so an unexpected number passes through unchecked and code that branches on
// it needs a default case.
class WaxSealCfg final : public BeanBase {
public:
    int Id = 0;
    std::string Name;
    int Type = 0;
    std::string Des;
    std::string PicName;

    TABLE_RECORD(WaxSealCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("name", "name", self.Name);
        v("type", "type", self.Type);
        v("des", "des", self.Des);
        v("picName", "pic_name", self.PicName);
    }
};

}  // namespace Table
