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

    TABLE_RECORD(LevelBattleCfg)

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

    TABLE_RECORD(StageInfoCfg)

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

    TABLE_RECORD(MonsterCfg)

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

    TABLE_RECORD(LevelBossCfg)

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

    TABLE_RECORD(LevelGongPinCfg)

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

    TABLE_RECORD(LevelPackageCfg)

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

    TABLE_RECORD(LevelHeroCfg)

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

    TABLE_RECORD(LevelJinNangCfg)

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

    TABLE_RECORD(LevelZhenTuCfg)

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

    TABLE_RECORD(LevelFaShuCfg)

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

    TABLE_RECORD(LevelZhenLingCfg)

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
