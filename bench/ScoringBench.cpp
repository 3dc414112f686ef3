// The scoring pipeline of one play: five scoring cards (a straight flush), each red-sealed so it
// scores twice, a line-up of heroes with hooks before the cards, on every card and after the cards,
// display pauses and sounds skipped. Arguments: the number of heroes, and whether the multiplier starts past
// 10^100 (a hero before the cards adds that much). The second benchmark scores the same play through the
// game's own fixed and growing-counter hero effects.
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/cards/Card.h"
#include "battle/cards/StrengCardCollect.h"
#include "battle/fight/FightEffects.h"
#include "battle/fight/GameControl.h"
#include "battle/fight/RoundData.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "battle/weapons/WeaponCollect.h"
#include "config/DataManager.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/effects/HeroEffectTable.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "core/settings/Global.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"

namespace {
using engine::BigInteger;

struct GameHero {
    const char* skill;
    int moments;
};
// Before the cards (1024), on each card (2) and after the cards (4); rows 5 to 9.
constexpr std::array<GameHero, 5> kGameHeroes = {
    {{"ScoreAll", 1024}, {"ScoreAdd", 2 | 4}, {"FourRateS", 4}, {"RateSZTriple", 4}, {"TowToRate", 4}}};

nlohmann::json HeroRow(int id, const char* skill, int moments)
{
    nlohmann::json row = {{"id", id}, {"skill", skill}, {"event_type", moments}};
    for (const char* key : {"data", "compatible", "buy", "star", "unlock_price", "hero_talk_type"}) row[key] = 0;
    for (const char* key : {"name", "magic_des", "magic_name", "country", "invalid_skill", "show_skill", "weapon",
                            "skill_name", "caowei_xianshi", "hero_cp_id", "hero_text"})
        row[key] = "";
    return row;
}

std::string Cards()
{
    nlohmann::json rows = nlohmann::json::array();
    for (int troop = 1; troop <= 4; ++troop) {
        for (int rank = 1; rank <= 13; ++rank)
            rows.push_back({{"id", (troop - 1) * 13 + rank}, {"color_type", troop}, {"value", rank}, {"price", 3}});
    }
    return rows.dump();
}

std::string Camp()
{
    return nlohmann::json::array({{{"id", 1},
                                   {"name", "camp"},
                                   {"flag", ""},
                                   {"pic", ""},
                                   {"description", ""},
                                   {"play_max_count", 4},
                                   {"fold_max_count", 3},
                                   {"start_gold", 4},
                                   {"hand_cards", 8},
                                   {"hero_max_count", 5},
                                   {"start_send_card_count", 8},
                                   {"type", 1},
                                   {"card", 1},
                                   {"unlock", 1},
                                   {"guide", 0}}})
        .dump();
}

void LoadTables()
{
    nlohmann::json heroes = nlohmann::json::array(
        {HeroRow(1, "Front", 1024), HeroRow(2, "OnCard", 2), HeroRow(3, "End", 4), HeroRow(4, "Huge", 1024)});
    for (size_t i = 0; i < kGameHeroes.size(); ++i)
        heroes.push_back(HeroRow(static_cast<int>(5 + i), kGameHeroes[i].skill, kGameHeroes[i].moments));
    nlohmann::json seals = nlohmann::json::array();
    for (int id = 1; id <= 4; ++id)
        seals.push_back({{"id", id}, {"name", "seal"}, {"type", 1}, {"des", ""}, {"pic_name", ""}});
    const std::map<std::string, std::string> texts = {
        {"tbcard", Cards()}, {"tbcamp", Camp()}, {"tbhero", heroes.dump()}, {"tbwaxseal", seals.dump()}};
    auto& tables = Table::DataManager::Instance();
    tables.SetTextLoader([texts](const std::string& fileName, std::function<void(const std::string*)> done) {
        const auto it = texts.find(fileName);
        static const std::string empty = "[]";
        done(it == texts.end() ? &empty : &it->second);
    });
    tables.InitTable();
}

RoundDataPtr Front(RoundDataPtr data)
{
    data->CardTypeBaseScoreGain = 10;
    data->IsTakeEffect = true;
    return data;
}

RoundDataPtr OnCard(RoundDataPtr data)
{
    data->addScore = 3;
    data->IsTakeEffect = true;
    return data;
}

RoundDataPtr End(RoundDataPtr data)
{
    data->CardTypeBaseRateGain = data->RateTotal * 15 / 10 - data->RateTotal;
    data->multipliRate = 1.5;
    data->IsTakeEffect = true;
    return data;
}

RoundDataPtr Huge(RoundDataPtr data)
{
    data->CardTypeBaseRateGain = BigInteger::Pow(10, 101);
    data->IsTakeEffect = true;
    return data;
}

struct Scene {
    GameControl* fight = nullptr;
    std::vector<CardPtr> played;
};

Scene Prepare(int heroCount, bool huge, bool gameHeroes = false)
{
    RyxDebug::SetEnable(false);
    engine::Audio::Instance().Init(engine::AudioMode::Silent);
    EventMgr::Instance().Init();
    LoadTables();
    StrengCardCollect::Instance().Init();
    WeaponCollect::Instance().Init();
    GameControl::SetWaitHook([](double) { return false; });
    FightEffects::SetSoundsOn(false);

    HeroCollect& heroes = HeroCollect::Instance();
    heroes.heroSkillDic = std::make_unique<HandlerTable<HeroCollect::SkillHandle>>();
    heroes.heroSkillDic->Add("Front", Front);
    heroes.heroSkillDic->Add("OnCard", OnCard);
    heroes.heroSkillDic->Add("End", End);
    heroes.heroSkillDic->Add("Huge", Huge);
    for (const GameHero& hero : kGameHeroes)
        heroes.heroSkillDic->Add(hero.skill, HeroEffectTable::SkillHandler(hero.skill));
    heroes.heroCardList.clear();
    heroes.HeroCardMaxNum = heroCount;
    for (int i = 0; i < heroCount; ++i) {
        auto hero = std::make_shared<HeroInfo>();
        hero->tableId = gameHeroes ? 5 + i % static_cast<int>(kGameHeroes.size()) : (huge && i == 0) ? 4 : 1 + i % 3;
        heroes.heroCardList.push_back(hero);
    }

    BattleManager& run = BattleManager::Instance();
    run.CampId = 1;
    run.bossDefense = BigInteger::Pow(10, 400);
    GameCore& deck = GameCore::Instance();
    deck.allCardDic.clear();
    deck.cardValueList.clear();
    deck.cardValue = 0;
    Scene scene;
    for (int rank = 5; rank <= 9; ++rank) {
        CardPtr card = Card::Create(rank);
        card->AddWaxSeal(EWaxSealType::Red);
        deck.AddCardInAllCard(card, false);
        scene.played.push_back(card);
    }
    scene.fight = GameControl::Current();
    if (!scene.fight) scene.fight = engine::SceneObject::Create("GameControl")->AddComponent<GameControl>();
    scene.fight->playerCardList.clear();
    for (int i = 0; i < 8; ++i) {
        CardPtr held = Card::Create(20 + i);
        deck.AddCardInAllCard(held, false);
        scene.fight->playerCardList.push_back(held);
    }
    deck.index = static_cast<int32_t>(deck.cardValueList.size());
    return scene;
}

void BM_ScoreOnePlay(benchmark::State& state)
{
    const auto heroCount = static_cast<int>(state.range(0));
    const bool huge = state.range(1) != 0;
    Scene scene = Prepare(heroCount, huge);
    BattleManager& run = BattleManager::Instance();
    for (auto _ : state) {
        run.CurrentPlayCount = 0;
        run.CurrentTotalScore = 0;
        Global::playCaedSpeed = 1;
        scene.fight->StartRoutine(scene.fight->Settlement(scene.played, scene.played));
    }
    state.counters["score digits"] = static_cast<double>(run.CurrentTotalScore.ToString().size());
    GameControl::SetWaitHook(nullptr);
}
BENCHMARK(BM_ScoreOnePlay)->Args({5, 0})->Args({20, 0})->Args({5, 1})->Args({20, 1})->Unit(benchmark::kMicrosecond);

void BM_ScoreOnePlayWithGameHeroes(benchmark::State& state)
{
    Scene scene = Prepare(static_cast<int>(state.range(0)), false, true);
    BattleManager& run = BattleManager::Instance();
    for (auto _ : state) {
        run.CurrentPlayCount = 0;
        run.CurrentTotalScore = 0;
        Global::playCaedSpeed = 1;
        // The counters would grow from play to play: every play starts them alike.
        for (const HeroInfoPtr& hero : HeroCollect::Instance().heroCardList) hero->data = 0;
        scene.fight->StartRoutine(scene.fight->Settlement(scene.played, scene.played));
    }
    state.counters["score digits"] = static_cast<double>(run.CurrentTotalScore.ToString().size());
    GameControl::SetWaitHook(nullptr);
}
BENCHMARK(BM_ScoreOnePlayWithGameHeroes)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);
}  // namespace
