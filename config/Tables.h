/*
 * Gives each record class a table type of its own. Each class passes itself and its record type to
 * DataTable, so the shared code is written once while the tables stay distinct types. Table::Find
 * and Table::Rows choose the table by that type and take the row type from its Record alias. The
 * classes add no state or methods, only ClassName, a text the compiler does not compare with the
 * class name, so a rename needs both edits.
 */
#pragma once
// The forty table classes, one per record class. TbRankRewardPreview exists but is never loaded.
#include <string_view>

#include "config/ContentRecords.h"
#include "config/DataTable.h"
#include "config/LevelRecords.h"
#include "config/ScreenRecords.h"
#include "config/SettingsRecords.h"

namespace Table {

// Table and record names do not always match, as with GameCfg here. Take the row type from the
// second template argument, not from the table's name.
class TbGameConfig final : public DataTable<TbGameConfig, GameCfg> {
public:
    // Views a string literal, which lives as long as the program, so it can be read without an
    // instance and before any table is loaded.
    static constexpr std::string_view ClassName = "TbGameConfig";
};

class TbLevelBattle final : public DataTable<TbLevelBattle, LevelBattleCfg> {
public:
    static constexpr std::string_view ClassName = "TbLevelBattle";
};

class TbGongPin final : public DataTable<TbGongPin, GongPinCfg> {
public:
    static constexpr std::string_view ClassName = "TbGongPin";
};

// BossCollect uses this table both by id and as a whole list for its draws. ResetBoss draws an id
// from 3 up to the number of rows, so it relies on ids running from 1 without gaps.
class TbBossCard final : public DataTable<TbBossCard, BossCardCfg> {
public:
    static constexpr std::string_view ClassName = "TbBossCard";
};

class TbHero final : public DataTable<TbHero, HeroCfg> {
public:
    static constexpr std::string_view ClassName = "TbHero";
};

class TbWeapon final : public DataTable<TbWeapon, WeaponCfg> {
public:
    static constexpr std::string_view ClassName = "TbWeapon";
};

class TbZhengLing final : public DataTable<TbZhengLing, ZhengLingCfg> {
public:
    static constexpr std::string_view ClassName = "TbZhengLing";
};

// GetBossIdByWeight matches a row's BigRound with the level and reads Weight as class:weight pairs
// joined by '|'. The drawn values lie below 100, so weights adding up to less leave some values
// without a class.
class TbLevelBoss final : public DataTable<TbLevelBoss, LevelBossCfg> {
public:
    static constexpr std::string_view ClassName = "TbLevelBoss";
};

class TbLevelGongPin final : public DataTable<TbLevelGongPin, LevelGongPinCfg> {
public:
    static constexpr std::string_view ClassName = "TbLevelGongPin";
};

class TbCard final : public DataTable<TbCard, CardCfg> {
public:
    static constexpr std::string_view ClassName = "TbCard";
};

class TbStrengCard final : public DataTable<TbStrengCard, StrengCardConfig> {
public:
    static constexpr std::string_view ClassName = "TbStrengCard";
};

class TbWaxSeal final : public DataTable<TbWaxSeal, WaxSealCfg> {
public:
    static constexpr std::string_view ClassName = "TbWaxSeal";
};

class TbUI final : public DataTable<TbUI, UICfg> {
public:
    static constexpr std::string_view ClassName = "TbUI";
};

class TbLevelPackage final : public DataTable<TbLevelPackage, LevelPackageCfg> {
public:
    static constexpr std::string_view ClassName = "TbLevelPackage";
};

class TbLevelHero final : public DataTable<TbLevelHero, LevelHeroCfg> {
public:
    static constexpr std::string_view ClassName = "TbLevelHero";
};

class TbLevelJinNang final : public DataTable<TbLevelJinNang, LevelJinNangCfg> {
public:
    static constexpr std::string_view ClassName = "TbLevelJinNang";
};

class TbLevelZhenTu final : public DataTable<TbLevelZhenTu, LevelZhenTuCfg> {
public:
    static constexpr std::string_view ClassName = "TbLevelZhenTu";
};

class TbLevelFaShu final : public DataTable<TbLevelFaShu, LevelFaShuCfg> {
public:
    static constexpr std::string_view ClassName = "TbLevelFaShu";
};

class TbPackage final : public DataTable<TbPackage, PackageCfg> {
public:
    static constexpr std::string_view ClassName = "TbPackage";
};

class TbCardType final : public DataTable<TbCardType, CardTypeCfg> {
public:
    static constexpr std::string_view ClassName = "TbCardType";
};

class TbMonster final : public DataTable<TbMonster, MonsterCfg> {
public:
    static constexpr std::string_view ClassName = "TbMonster";
};

class TbStageInfo final : public DataTable<TbStageInfo, StageInfoCfg> {
public:
    static constexpr std::string_view ClassName = "TbStageInfo";
};

class TbZhenTu final : public DataTable<TbZhenTu, ZhenTuCfg> {
public:
    static constexpr std::string_view ClassName = "TbZhenTu";
};

class TbJinNang final : public DataTable<TbJinNang, JinNangCfg> {
public:
    static constexpr std::string_view ClassName = "TbJinNang";
};

class TbFaShu final : public DataTable<TbFaShu, FaShuCfg> {
public:
    static constexpr std::string_view ClassName = "TbFaShu";
};

class TbHead final : public DataTable<TbHead, HeadCfg> {
public:
    static constexpr std::string_view ClassName = "TbHead";
};

class TbSoldierWeapon final : public DataTable<TbSoldierWeapon, SoldierWeaponCfg> {
public:
    static constexpr std::string_view ClassName = "TbSoldierWeapon";
};

class TbCamp final : public DataTable<TbCamp, CampCfg> {
public:
    static constexpr std::string_view ClassName = "TbCamp";
};

class TbDeck final : public DataTable<TbDeck, DeckCfg> {
public:
    static constexpr std::string_view ClassName = "TbDeck";
};

class TbGuide final : public DataTable<TbGuide, GuideCfg> {
public:
    static constexpr std::string_view ClassName = "TbGuide";
};

// BossAddDefense reaches its row through DifficultyManager instead of Table::Find, and still
// checks the result for null.
class TbDifficulty final : public DataTable<TbDifficulty, DifficultyCfg> {
public:
    static constexpr std::string_view ClassName = "TbDifficulty";
};

// The record is spelled GuidePeizhiCfg with a small z, while the class and its ClassName have a
// capital Z.
class TbGuidePeiZhi final : public DataTable<TbGuidePeiZhi, GuidePeizhiCfg> {
public:
    static constexpr std::string_view ClassName = "TbGuidePeiZhi";
};

class TbHeroesCombination final : public DataTable<TbHeroesCombination, HeroesCombinationCfg> {
public:
    static constexpr std::string_view ClassName = "TbHeroesCombination";
};

class TbText final : public DataTable<TbText, TextCfg> {
public:
    static constexpr std::string_view ClassName = "TbText";
};

class TbItem final : public DataTable<TbItem, ItemCfg> {
public:
    static constexpr std::string_view ClassName = "TbItem";
};

class TbNewbie final : public DataTable<TbNewbie, NewbieCfg> {
public:
    static constexpr std::string_view ClassName = "TbNewbie";
};

// One row holds the texts of four languages side by side, so the id picks the entry and the caller
// picks the column.
class TbLanguage final : public DataTable<TbLanguage, LanguageCfg> {
public:
    static constexpr std::string_view ClassName = "TbLanguage";
};

// Spelled ZhenLing in the class, the record and the text, unlike TbZhengLing, so a search for
// ZhengLing does not find this table.
class TbLevelZhenLing final : public DataTable<TbLevelZhenLing, LevelZhenLingCfg> {
public:
    static constexpr std::string_view ClassName = "TbLevelZhenLing";
};

class TbAchievement final : public DataTable<TbAchievement, AchievementCfg> {
public:
    static constexpr std::string_view ClassName = "TbAchievement";
};

// While it is not loaded, Table::Find gives null for whatever id is asked and Table::Rows gives an
// empty list, so to a caller it looks like a table without rows.
class TbRankRewardPreview final : public DataTable<TbRankRewardPreview, RankRewardPreviewCfg> {
public:
    static constexpr std::string_view ClassName = "TbRankRewardPreview";
};

}  // namespace Table
