/*
 * Plain data records for the content tables, one class per kind of row. Each class states its
 * fields twice: as members with default values, and as a Fields list that passes a text label, a
 * JSON key and the member to a visitor. The visitor decides what happens to each field, so reading
 * a row and printing a record can share one list. A new field needs both entries: a member missing
 * from Fields is never visited, so it keeps its default when a row is read and does not show in
 * the text.
 */
#pragma once
// Records of heroes, bosses and the run content.
// Each record is read from one row object by its field list (JSON keys as the tables spell them).
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "config/BeanBase.h"
#include "config/ConfigEnums.h"
#include "config/RowReader.h"

namespace Table {

// A hero row. HeroTalkType is both an enum and a member here, so the type must be written with a
// leading :: to reach the global enum; inside the class the bare name means the field. The other
// enum types are global too and follow the same spelling.
class HeroCfg final : public BeanBase {
public:
    // The initialisers give numbers and enums a defined value before a row is read; the strings
    // start empty by themselves.
    int Id = 0;
    std::string Name;
    int Data = 0;
    int Compatible = 0;
    std::string MagicDes;
    std::string MagicName;
    std::string Country;
    std::string Skill;
    std::string InvalidSkill;
    std::string ShowSkill;
    int Buy = 0;
    int Star = 0;
    // Held as text, like Country and Skill, while WeaponCfg::Id is an int; the two cannot be
    // compared without a conversion.
    std::string Weapon;
    std::string SkillName;
    ::MagicEventEnum EventType = ::MagicEventEnum::Null;
    std::string CaoweiXianshi;
    int UnlockPrice = 0;
    ::HeroTalkType HeroTalkType = ::HeroTalkType::Null;
    std::string HeroCpId;
    std::string HeroText;

    // BeanBase leaves ToString and GetTypeId pure virtual and the class body writes neither, so
    // this macro has to supply them for the record to be created at all. The same holds for each
    // record below.
    TABLE_RECORD(HeroCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        // Self is deduced, so the same list accepts a const record for printing and a mutable one
        // for filling. The visitor must take int, string and enum members alike.
        v("id", "id", self.Id);
        v("name", "name", self.Name);
        v("data", "data", self.Data);
        v("compatible", "compatible", self.Compatible);
        // The label is camel case and the key snake case. Both are string literals, so swapping
        // them would still compile but look up the wrong key.
        v("magicDes", "magic_des", self.MagicDes);
        v("magicName", "magic_name", self.MagicName);
        v("country", "country", self.Country);
        v("skill", "skill", self.Skill);
        v("invalidSkill", "invalid_skill", self.InvalidSkill);
        v("showSkill", "show_skill", self.ShowSkill);
        v("buy", "buy", self.Buy);
        v("star", "star", self.Star);
        v("weapon", "weapon", self.Weapon);
        v("skillName", "skill_name", self.SkillName);
        // The table stores the number of the enum, which may combine several events; 6 stands for
        // CardScoring and PlayCardEnd together. Test it with HasFlag, not with ==.
        v("eventType", "event_type", self.EventType);
        v("caoweiXianshi", "caowei_xianshi", self.CaoweiXianshi);
        v("unlockPrice", "unlock_price", self.UnlockPrice);
        v("heroTalkType", "hero_talk_type", self.HeroTalkType);
        v("heroCpId", "hero_cp_id", self.HeroCpId);
        v("heroText", "hero_text", self.HeroText);
    }
};

// Hero is one string even if the row names several heroes; nothing in the record splits or checks
// it.
class HeroesCombinationCfg final : public BeanBase {
public:
    int Id = 0;
    std::string Name;
    std::string Hero;

    TABLE_RECORD(HeroesCombinationCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("name", "name", self.Name);
        v("hero", "hero", self.Hero);
    }
};

// A boss row, and the one record here with a fractional field, so a visitor for it must also
// accept float.
class BossCardCfg final : public BeanBase {
public:
    int Id = 0;
    std::string BossName;
    std::string BossDes;
    int Level = 0;
    std::string BossImage;
    int BossRewardGold = 0;
    // Kept as float: an int member would drop the fraction of a rate such as 1.5.
    float RaiseScoreRate = 0.f;
    ::MagicEventEnum EventType = ::MagicEventEnum::Null;
    std::string BossSkill;
    std::string BossText;

    TABLE_RECORD(BossCardCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("bossName", "boss_name", self.BossName);
        v("bossDes", "boss_des", self.BossDes);
        v("level", "level", self.Level);
        v("bossImage", "boss_image", self.BossImage);
        v("bossRewardGold", "boss_reward_gold", self.BossRewardGold);
        v("raiseScoreRate", "raise_score_rate", self.RaiseScoreRate);
        v("eventType", "event_type", self.EventType);
        v("bossSkill", "boss_skill", self.BossSkill);
        v("bossText", "boss_text", self.BossText);
    }
};

// The name is stored under boss_name, as in BossCardCfg, JinNangCfg and ZhenTuCfg, so the key
// alone does not tell which table a row belongs to.
class FaShuCfg final : public BeanBase {
public:
    int Id = 0;
    std::string BossName;
    std::string Description;
    int Star = 0;
    std::string PicPath;
    std::string Skill;
    ::MagicEventEnum EventType = ::MagicEventEnum::Null;
    std::string Target;
    int Show = 0;

    TABLE_RECORD(FaShuCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("bossName", "boss_name", self.BossName);
        v("description", "description", self.Description);
        v("star", "star", self.Star);
        v("picPath", "pic_path", self.PicPath);
        v("skill", "skill", self.Skill);
        v("eventType", "event_type", self.EventType);
        // These two keys start with a capital, unlike the others in the list. JSON keys are
        // case-sensitive, so "target" or "show" would not match.
        v("Target", "Target", self.Target);
        v("Show", "Show", self.Show);
    }
};

// EventType is a GongPinEnum here, not the MagicEventEnum of the hero and boss records, although
// the JSON key is the same.
class GongPinCfg final : public BeanBase {
public:
    int Id = 0;
    std::string LabelName;
    std::string LabelDes;
    int Star = 0;
    std::string LabelImage;
    ::GongPinEnum EventType = ::GongPinEnum::Null;
    std::string Skill;

    TABLE_RECORD(GongPinCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("labelName", "label_name", self.LabelName);
        v("labelDes", "label_des", self.LabelDes);
        v("star", "star", self.Star);
        v("labelImage", "label_image", self.LabelImage);
        // GongPinEnum numbers its members 1 to 6 rather than by bits, so compare this value with
        // ==; 3 means BeatBoss, not ShopHero with Shop.
        v("eventType", "event_type", self.EventType);
        v("skill", "skill", self.Skill);
    }
};

// Buy and BuyUse are separate ints with separate keys, buy and buy_use; neither is derived from
// the other.
class JinNangCfg final : public BeanBase {
public:
    int Id = 0;
    std::string BossName;
    std::string Description;
    int Star = 0;
    int Buy = 0;
    std::string Skill;
    std::string Image;
    ::MagicEventEnum EventType = ::MagicEventEnum::Null;
    int BuyUse = 0;

    TABLE_RECORD(JinNangCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("bossName", "boss_name", self.BossName);
        v("description", "description", self.Description);
        v("star", "star", self.Star);
        v("buy", "buy", self.Buy);
        v("skill", "skill", self.Skill);
        v("image", "image", self.Image);
        v("eventType", "event_type", self.EventType);
        v("buyUse", "buy_use", self.BuyUse);
    }
};

// Carries three texts besides the name: Description, LevelDes and Text, each with its own key.
class ZhenTuCfg final : public BeanBase {
public:
    int Id = 0;
    std::string BossName;
    std::string Description;
    std::string LevelDes;
    int Star = 0;
    int Buy = 0;
    std::string Skill;
    std::string Image;
    ::MagicEventEnum EventType = ::MagicEventEnum::Null;
    std::string Text;

    TABLE_RECORD(ZhenTuCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("bossName", "boss_name", self.BossName);
        v("description", "description", self.Description);
        v("levelDes", "level_des", self.LevelDes);
        v("star", "star", self.Star);
        v("buy", "buy", self.Buy);
        v("skill", "skill", self.Skill);
        v("image", "image", self.Image);
        v("eventType", "event_type", self.EventType);
        v("text", "text", self.Text);
    }
};

// Has no event type, unlike the hero and boss records; Function and Param1 are plain strings that
// the record does not interpret.
class ZhengLingCfg final : public BeanBase {
public:
    int Id = 0;
    std::string Name;
    int Star = 0;
    std::string MagicDes;
    std::string MagicName;
    int Buy = 0;
    int Unlock = 0;
    std::string Function;
    // An int rather than a bool, so a number other than 0 or 1 is kept as it is. Its key is the
    // lower-case show, while FaShuCfg uses Show.
    int Show = 0;
    std::string Param1;

    TABLE_RECORD(ZhengLingCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("name", "name", self.Name);
        v("star", "star", self.Star);
        v("magicDes", "magic_des", self.MagicDes);
        v("magicName", "magic_name", self.MagicName);
        v("buy", "buy", self.Buy);
        v("unlock", "unlock", self.Unlock);
        v("function", "function", self.Function);
        v("show", "show", self.Show);
        v("param1", "param1", self.Param1);
    }
};

// EventType uses WeaponEventEnum, whose numbers mean other events than in MagicEventEnum: 4 is
// PlayCardEnd in both, but 1 is Add here and PreSendCard there.
class WeaponCfg final : public BeanBase {
public:
    int Id = 0;
    std::string Name;
    std::string Hero;
    std::string MagicDes;
    std::string MagicName;
    int Monopolization = 0;
    std::string Skill;
    int ShowType = 0;
    int Price = 0;
    ::WeaponEventEnum EventType = ::WeaponEventEnum::Null;

    TABLE_RECORD(WeaponCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("name", "name", self.Name);
        v("hero", "hero", self.Hero);
        v("magicDes", "magic_des", self.MagicDes);
        v("magicName", "magic_name", self.MagicName);
        v("monopolization", "monopolization", self.Monopolization);
        v("skill", "skill", self.Skill);
        v("showType", "show_type", self.ShowType);
        v("price", "price", self.Price);
        v("eventType", "event_type", self.EventType);
    }
};

// Type is an enum with consecutive numbers, so a row holds one kind, such as 2 for Hero, and not a
// combination.
class PackageCfg final : public BeanBase {
public:
    int Id = 0;
    std::string Name;
    std::string Des;
    std::string Image;
    int Buy = 0;
    std::string Skill;
    int Param = 0;
    int Pick = 0;
    ::PackageTypeEnum Type = ::PackageTypeEnum::Null;

    TABLE_RECORD(PackageCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("name", "name", self.Name);
        v("des", "des", self.Des);
        v("image", "image", self.Image);
        v("buy", "buy", self.Buy);
        v("skill", "skill", self.Skill);
        v("param", "param", self.Param);
        v("pick", "pick", self.Pick);
        // Goes to the visitor as PackageTypeEnum, while the type key of ItemCfg goes as a plain
        // int.
        v("type", "type", self.Type);
    }
};

// The smallest record with a type field. Type stays a bare int, so the compiler will not stop it
// from being compared with the number of an unrelated enum.
class ItemCfg final : public BeanBase {
public:
    int Id = 0;
    int Type = 0;
    std::string Name;
    std::string Pic;
    std::string Description;

    TABLE_RECORD(ItemCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("type", "type", self.Type);
        v("name", "name", self.Name);
        v("pic", "pic", self.Pic);
        v("description", "description", self.Description);
    }
};

}  // namespace Table
