#pragma once
// Records of levels, stages, monsters and the level weight rows.
// Each record is read from one row object by its field list (JSON keys as the tables spell them).
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "config/BeanBase.h"
#include "config/ConfigEnums.h"
#include "config/RowReader.h"

namespace Table {

class LevelBattleCfg final : public BeanBase {
public:
    int Id = 0;
    int Level1 = 0;
    int Level2 = 0;
    int LevelBoss = 0;

    static constexpr int __ID__ = TypeIdOf("LevelBattleCfg");

    explicit LevelBattleCfg(const nlohmann::json& row) { ReadFields(*this, row); }
    static std::unique_ptr<LevelBattleCfg> DeserializeLevelBattleCfg(const nlohmann::json& row) { return std::make_unique<LevelBattleCfg>(row); }
    std::string ToString() const override { return FieldsText(*this); }
    int GetTypeId() const override { return __ID__; }

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("level1", "level_1", self.Level1);
        v("level2", "level_2", self.Level2);
        v("levelBoss", "level_boss", self.LevelBoss);
    }
};

class StageInfoCfg final : public BeanBase {
public:
    int Id = 0;
    int Stage = 0;
    int64_t NeedScore = 0;

    static constexpr int __ID__ = TypeIdOf("StageInfoCfg");

    explicit StageInfoCfg(const nlohmann::json& row) { ReadFields(*this, row); }
    static std::unique_ptr<StageInfoCfg> DeserializeStageInfoCfg(const nlohmann::json& row) { return std::make_unique<StageInfoCfg>(row); }
    std::string ToString() const override { return FieldsText(*this); }
    int GetTypeId() const override { return __ID__; }

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("stage", "stage", self.Stage);
        v("needScore", "need_score", self.NeedScore);
    }
};

class MonsterCfg final : public BeanBase {
public:
    int Id = 0;
    std::string BossName;
    std::string BossDes;
    std::string BossImage;
    int BossRewardGold = 0;
    float RaiseScoreRate = 0.f;

    static constexpr int __ID__ = TypeIdOf("MonsterCfg");

    explicit MonsterCfg(const nlohmann::json& row) { ReadFields(*this, row); }
    static std::unique_ptr<MonsterCfg> DeserializeMonsterCfg(const nlohmann::json& row) { return std::make_unique<MonsterCfg>(row); }
    std::string ToString() const override { return FieldsText(*this); }
    int GetTypeId() const override { return __ID__; }

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("bossName", "boss_name", self.BossName);
        v("bossDes", "boss_des", self.BossDes);
        v("bossImage", "boss_image", self.BossImage);
        v("bossRewardGold", "boss_reward_gold", self.BossRewardGold);
        v("raiseScoreRate", "raise_score_rate", self.RaiseScoreRate);
    }
};

class LevelBossCfg final : public BeanBase {
public:
    int Id = 0;
    int Level = 0;
    int BigRound = 0;
    std::string Weight;

    static constexpr int __ID__ = TypeIdOf("LevelBossCfg");

    explicit LevelBossCfg(const nlohmann::json& row) { ReadFields(*this, row); }
    static std::unique_ptr<LevelBossCfg> DeserializeLevelBossCfg(const nlohmann::json& row) { return std::make_unique<LevelBossCfg>(row); }
    std::string ToString() const override { return FieldsText(*this); }
    int GetTypeId() const override { return __ID__; }

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("level", "level", self.Level);
        v("bigRound", "big_round", self.BigRound);
        v("weight", "weight", self.Weight);
    }
};

class LevelGongPinCfg final : public BeanBase {
public:
    int Id = 0;
    int Level = 0;
    int Round = 0;
    std::string Weight;

    static constexpr int __ID__ = TypeIdOf("LevelGongPinCfg");

    explicit LevelGongPinCfg(const nlohmann::json& row) { ReadFields(*this, row); }
    static std::unique_ptr<LevelGongPinCfg> DeserializeLevelGongPinCfg(const nlohmann::json& row) { return std::make_unique<LevelGongPinCfg>(row); }
    std::string ToString() const override { return FieldsText(*this); }
    int GetTypeId() const override { return __ID__; }

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("level", "level", self.Level);
        v("round", "round", self.Round);
        v("weight", "weight", self.Weight);
    }
};

class LevelPackageCfg final : public BeanBase {
public:
    int Id = 0;
    int Level = 0;
    int Round = 0;
    std::string Weight;

    static constexpr int __ID__ = TypeIdOf("LevelPackageCfg");

    explicit LevelPackageCfg(const nlohmann::json& row) { ReadFields(*this, row); }
    static std::unique_ptr<LevelPackageCfg> DeserializeLevelPackageCfg(const nlohmann::json& row) { return std::make_unique<LevelPackageCfg>(row); }
    std::string ToString() const override { return FieldsText(*this); }
    int GetTypeId() const override { return __ID__; }

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("level", "level", self.Level);
        v("round", "round", self.Round);
        v("weight", "weight", self.Weight);
    }
};

class LevelHeroCfg final : public BeanBase {
public:
    int Id = 0;
    int Level = 0;
    int Round = 0;
    std::string Weight;

    static constexpr int __ID__ = TypeIdOf("LevelHeroCfg");

    explicit LevelHeroCfg(const nlohmann::json& row) { ReadFields(*this, row); }
    static std::unique_ptr<LevelHeroCfg> DeserializeLevelHeroCfg(const nlohmann::json& row) { return std::make_unique<LevelHeroCfg>(row); }
    std::string ToString() const override { return FieldsText(*this); }
    int GetTypeId() const override { return __ID__; }

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("level", "level", self.Level);
        v("round", "round", self.Round);
        v("weight", "weight", self.Weight);
    }
};

class LevelJinNangCfg final : public BeanBase {
public:
    int Id = 0;
    int Level = 0;
    int Round = 0;
    std::string Weight;

    static constexpr int __ID__ = TypeIdOf("LevelJinNangCfg");

    explicit LevelJinNangCfg(const nlohmann::json& row) { ReadFields(*this, row); }
    static std::unique_ptr<LevelJinNangCfg> DeserializeLevelJinNangCfg(const nlohmann::json& row) { return std::make_unique<LevelJinNangCfg>(row); }
    std::string ToString() const override { return FieldsText(*this); }
    int GetTypeId() const override { return __ID__; }

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("level", "level", self.Level);
        v("round", "round", self.Round);
        v("weight", "weight", self.Weight);
    }
};

class LevelZhenTuCfg final : public BeanBase {
public:
    int Id = 0;
    int Level = 0;
    int Round = 0;
    std::string Weight;

    static constexpr int __ID__ = TypeIdOf("LevelZhenTuCfg");

    explicit LevelZhenTuCfg(const nlohmann::json& row) { ReadFields(*this, row); }
    static std::unique_ptr<LevelZhenTuCfg> DeserializeLevelZhenTuCfg(const nlohmann::json& row) { return std::make_unique<LevelZhenTuCfg>(row); }
    std::string ToString() const override { return FieldsText(*this); }
    int GetTypeId() const override { return __ID__; }

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("level", "level", self.Level);
        v("round", "round", self.Round);
        v("weight", "weight", self.Weight);
    }
};

class LevelFaShuCfg final : public BeanBase {
public:
    int Id = 0;
    int Level = 0;
    int Round = 0;
    std::string Weight;

    static constexpr int __ID__ = TypeIdOf("LevelFaShuCfg");

    explicit LevelFaShuCfg(const nlohmann::json& row) { ReadFields(*this, row); }
    static std::unique_ptr<LevelFaShuCfg> DeserializeLevelFaShuCfg(const nlohmann::json& row) { return std::make_unique<LevelFaShuCfg>(row); }
    std::string ToString() const override { return FieldsText(*this); }
    int GetTypeId() const override { return __ID__; }

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("level", "level", self.Level);
        v("round", "round", self.Round);
        v("weight", "weight", self.Weight);
    }
};

class LevelZhenLingCfg final : public BeanBase {
public:
    int Id = 0;
    int Level = 0;
    int Round = 0;
    std::string Weight;

    static constexpr int __ID__ = TypeIdOf("LevelZhenLingCfg");

    explicit LevelZhenLingCfg(const nlohmann::json& row) { ReadFields(*this, row); }
    static std::unique_ptr<LevelZhenLingCfg> DeserializeLevelZhenLingCfg(const nlohmann::json& row) { return std::make_unique<LevelZhenLingCfg>(row); }
    std::string ToString() const override { return FieldsText(*this); }
    int GetTypeId() const override { return __ID__; }

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("level", "level", self.Level);
        v("round", "round", self.Round);
        v("weight", "weight", self.Weight);
    }
};

}  // namespace Table
