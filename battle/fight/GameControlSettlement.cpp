// The scoring pipeline of a played hand: judge it, let the round's boss act, take the hand type's
// base chips and multiplier, run the hero passes around the scoring cards, let held cards, the camp
// and the hero weapons act, apply the boss halving, multiply chips by multiplier, add the total to
// the round score and move the round on when the defence falls. Every value stays a big integer.
#include <algorithm>

#include "battle/cards/WaxSealBase.h"
#include "battle/fight/BattleEvents.h"
#include "battle/fight/FightEffects.h"
#include "battle/fight/GameControl.h"
#include "battle/fight/RoundData.h"
#include "battle/fight/ScoreMath.h"
#include "battle/fight/ScoreSteps.h"
#include "battle/hands/GameCore.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "battle/run/RecordManager.h"
#include "battle/weapons/WeaponCollect.h"
#include "content/bosses/BossCollect.h"
#include "content/formations/ZhenTuCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/shop/ShopManager.h"
#include "content/tributes/GongPinCollect.h"
#include "core/audio/AudioConst.h"
#include "core/log/RyxDebug.h"
#include "core/settings/Global.h"

using FightEffects::HasMoment;
using FightEffects::Push;
using FightEffects::Sound;

namespace {
// Compared with the boss id when round 3 falls: only this boss, and only while bossCutCardNum is
// set, leads to the SetPlayerCardNumber call there.
constexpr int32_t kBossCutsHand = 13;

// A card without a seal has a null CurWaxSeal, so the pointer is tested before its type is asked
// for.
bool HasSeal(const Card& card, EWaxSealType type)
{
    return card.CurWaxSeal && card.CurWaxSeal->CurWaxSealType() == type;
}

// Seconds between two scoring displays: 0.3 at speed 1, 0.15 at speed 2. The speed is read when
// the step is recorded, so changing it during playback leaves the recorded waits as they are.
double Pause()
{
    return 0.3 / Global::playCaedSpeed;
}

}  // namespace

// Shared by the hero passes and the hero weapons; the caller has already checked that the effect
// fired. Gains of zero or below are ignored, so an effect cannot lower a total or take gold this
// way.
void GameControl::ApplySettlementGains(const RoundData& data)
{
    Sound(AudioConst::Card_Score);
    if (data.CardTypeBaseScoreGain > 0) SetPlayScoreTotal(playScoreTotal + data.CardTypeBaseScoreGain);
    if (data.CardTypeBaseRateGain > 0) SetPlayRateTotal(playRateTotal + data.CardTypeBaseRateGain);
    if (data.GoldGain > 0) BattleManager::Instance().AddCurrentTotalGold(data.GoldGain, true);
}

// Heroes act one after another, and each request is filled from the live totals, so a later hero
// sees what earlier ones added. rowMoment only selects who acts; the request itself carries
// PlayCardEnd in either pass.
void GameControl::HeroPass(ScoreRecorder& steps, int32_t rowMoment, bool withIndex, PlayCardTypeEnum type,
                           const std::vector<CardPtr>& cards)
{
    HeroCollect& heroes = HeroCollect::Instance();
    BattleManager& run = BattleManager::Instance();
    const auto acting = FightEffects::HeroesWith(static_cast<MagicEventEnum>(rowMoment));
    for (const auto& [i, hero] : acting) {
        auto data = std::make_shared<RoundData>();
        data->EvenType = MagicEventEnum::PlayCardEnd;
        data->heroInfo = hero;
        data->CardTypeOrigin = type;
        data->CardArrOrigin = cards;
        data->ScoreTotal = playScoreTotal;
        data->RateTotal = playRateTotal;
        data->GoldTotal = run.CurrentTotalGold;
        if (withIndex) data->heroIndex = static_cast<int32_t>(i);
        data = heroes.HeroSkill(data);
        // A hero whose skill did not fire adds nothing, shows nothing and costs no pause.
        if (!data || !data->IsTakeEffect) continue;
        ApplySettlementGains(*data);
        // The request still holds the totals from before the gain. With 30 chips and a gain of 20,
        // the display must receive 50, so they are written again.
        data->ScoreTotal = playScoreTotal;
        data->RateTotal = playRateTotal;
        data->GoldTotal = run.CurrentTotalGold;
        BattleEvents::HeroCardScoreShow(hero, data);
        steps.Wait(Pause());
    }
}

// Both lists are taken by value because the routine outlives the call that started it: the cards
// are needed again after the pauses.
engine::Routine GameControl::Settlement(std::vector<CardPtr> cardArr, std::vector<CardPtr> originalArr)
{
    RyxDebug::Log("打出牌型，开始算分");
    // The rules of the play run at once, inside PlayCard: a run saved from here on holds the play made
    // and counted (its cards out of the stored hand), never the cards handed over and their counters
    // moved with the play still to come.
    const ScorePlay play = ComputeSettlement(cardArr, originalArr);
    co_await Wait(0.01);
    // The rules have run; the totals go back to where the screen starts and end where the rules left them.
    const engine::BigInteger chips = playScoreTotal;
    const engine::BigInteger rate = playRateTotal;
    co_await PlayScoreSteps(play.steps);
    playScoreTotal = chips;
    playRateTotal = rate;

    RyxDebug::Log("攻击：" + playScoreTotal.ToString() + "倍率：" + playRateTotal.ToString() + "记录步骤分数 " +
                  play.total.ToString() + ", 当前削弱牌数量" + std::to_string(weakenCardList.size()));
    RecordManager::Instance().AddStepScore(play.total);
    RyxDebug::Log("重置计分 playScoreTotal playRateTotal");
    // The next play constructs its ScoreRecorder from these two fields, so they are cleared once
    // the log above has used them.
    playScoreTotal = 0;
    playRateTotal = 0;
    bool anyLost = false;
    for (const CardPtr& card : originalArr) {
        if (!card) continue;
        // ComputeSettlement picks the scoring cards by this flag, so it must not stay set on a
        // card after its play.
        card->IsScoring = false;
        anyLost = anyLost || card->IsLost == 1;
    }
    Global::playCaedSpeed = 1;
    RyxDebug::Log("算分结束");
    // Started as a routine of its own, not awaited, so Settlement ends here while the end-of-fight
    // check runs on.
    StartRoutine(GameOverWin(anyLost));
}

// The totals are assigned directly because the setters would push refresh events of their own on
// top of the recorded ones. They are set before each cue goes out, so a listener reading them
// finds the values of that moment. A cue with a sound pushes no event.
engine::Routine GameControl::PlayScoreSteps(std::vector<ScoreStep> steps)
{
    for (const ScoreStep& step : steps) {
        for (const ScoreCue& cue : step.cues) {
            playScoreTotal = cue.chips;
            playRateTotal = cue.rate;
            if (cue.sound)
                Sound(cue.sound);
            else
                Push(cue.event, cue.args);
        }
        if (step.wait > 0) co_await Wait(step.wait);
    }
}

// Runs the whole play without suspending; pauses are only recorded. Sorting touches the by-value
// cardArr, while originalArr keeps its order, which is the order the cards score in.
ScorePlay GameControl::ComputeSettlement(std::vector<CardPtr> cardArr, const std::vector<CardPtr>& originalArr)
{
    ScoreRecorder steps(playScoreTotal, playRateTotal);
    Push(EventEnum::SetSoldierOutCord, engine::Args::Of(false));
    GameCore::SortByNum(cardArr);
    const PlayCardTypeEnum type = GameCore::Instance().CalculateAndIsScoring(cardArr, true);
    BattleManager& run = BattleManager::Instance();
    run.PlayCardTypeNumber(type);

    BossCollect& bosses = BossCollect::Instance();
    const int32_t boss = LevelConfig::BossId(run.Level, run.Round);
    if (HasMoment(bosses.BossEventEnum(boss), MagicEventEnum::SettlementFront)) {
        // These two bosses are given the hand type, which has to be in place before BossSkill
        // runs.
        if (boss == 4 || boss == 8) bosses.cardType = type;
        bosses.BossSkill(boss);
        if (boss == 3) {
            // Fixed times, unlike Pause(), so the play speed does not shorten them.
            steps.Wait(0.3);
            Push(EventEnum::RefreshSoldierShow);
            steps.Wait(0.1);
        }
    }
    // Each hand type is listed once while either rule is on; playing the same type twice leaves
    // one entry.
    if ((unablePlayRepeatCardType || mustPlayOneCardType) &&
        std::find(playCardType.begin(), playCardType.end(), type) == playCardType.end()) {
        playCardType.push_back(type);
    }
    curCardId = type;

    // The base values replace the totals instead of adding to them, so they must be set before the
    // first hero pass or its gains would be lost.
    SetPlayScoreTotal(LevelConfig::CardTypeScore(type));
    SetPlayRateTotal(LevelConfig::CardTypeRate(type));
    HeroPass(steps, static_cast<int32_t>(MagicEventEnum::SettlementFront), false, type, originalArr);

    HeroData& heroData = HeroData::Instance();
    HeroCollect& heroes = HeroCollect::Instance();
    // A weakened or non-scoring card is skipped outright, with its repeats and gold seal. Repeats
    // add up: a red-sealed 3 with TwoAgain on and one repeat scores three times, once plainly,
    // once for the seal and once for the hero.
    for (size_t p = 0; p < originalArr.size(); ++p) {
        const CardPtr card = originalArr[p];
        if (!card || !card->IsScoring || IsWeakened(card->CardValue)) continue;
        const auto position = static_cast<int32_t>(p);
        RyxDebug::Log("普通牌得分");
        OneCardScore(steps, originalArr, position, false);
        if (HasSeal(*card, EWaxSealType::Red)) OneCardScore(steps, originalArr, position, true);
        if (heroData.TwoAgain && card->CardNum >= 2 && card->CardNum <= 5) {
            const int32_t repeats = heroes.hasTwoSameHero("TwoAgain");
            for (int32_t r = 0; r < repeats; ++r) OneCardScore(steps, originalArr, position, true);
        }
        if (heroData.EliteAgain && HeroCollect::isElite(card->CardNum)) {
            const int32_t repeats = heroes.hasTwoSameHero("EliteAgain");
            for (int32_t r = 0; r < repeats; ++r) OneCardScore(steps, originalArr, position, true);
        }
        // Runs once per card, however many times the card was scored above.
        if (HasSeal(*card, EWaxSealType::Gold)) card->CurWaxSeal->Execute({});
    }

    // The walk uses a copy, so a change to the hand made by a card's effect cannot disturb the
    // loop.
    const std::vector<CardPtr> held = playerCardList;
    for (const CardPtr& card : held) {
        if (!card || card->CardValue < 1 || IsWeakened(card->CardValue)) continue;
        if (card->statusEnum != StrengCardTypeEnum::GangTie) continue;
        Sound(AudioConst::Card_Score);
        card->PlayEnd(card);
        Push(EventEnum::StrengSoldierScoreShow, engine::Args::Of(card));
        steps.Wait(Pause());
        // A red seal runs the held card's effect a second time, with its own pause.
        if (HasSeal(*card, EWaxSealType::Red)) {
            card->PlayEnd(card);
            Sound(AudioConst::Card_Score);
            Push(EventEnum::AgainShow);
            steps.Wait(Pause());
        }
    }

    if (run.CampTeng) {
        // Whole fives only: 23 gold gives 4 * 2 = 8, and 4 gold gives 0. Gold paid earlier in this
        // play already counts.
        const int32_t bonus = (run.CurrentTotalGold / 5) * 2;
        SetPlayRateTotal(playRateTotal + bonus);
        RyxDebug::Log("马腾添加士气 : " + std::to_string(bonus));
    }

    const std::vector<HeroInfoPtr> lineUp = heroes.heroCardList;
    for (const HeroInfoPtr& hero : lineUp) {
        // A weaponId of 0 means the hero carries no weapon; a disabled hero's weapon stays idle
        // too.
        if (!hero || hero->weaponId == 0 || IsHeroDisabled(hero)) continue;
        auto data = std::make_shared<RoundData>();
        data->weaponEventEnum = WeaponEventEnum::PlayCardEnd;
        data->RateTotal = playRateTotal;
        data = WeaponCollect::Instance().WeaponSkill(hero->weaponId, data);
        if (!data || !data->IsWeaponEffect) continue;
        ApplySettlementGains(*data);
        BattleEvents::HeroCardScoreShow(hero, data);
        steps.Wait(Pause());
    }

    HeroPass(steps, static_cast<int32_t>(MagicEventEnum::PlayCardEnd), true, type, originalArr);
    // Removed only after the last hero pass, so a leaving hero still takes part in this play.
    RemoveLeavingHeroes();

    if (cardTypeBaseRate) {
        Push(EventEnum::BossSkillTalk);
        steps.Wait(Pause());
        // Each total is halved with whole-number division and kept at 1 or more: 25 chips become
        // 12, and a multiplier of 1 becomes 0 and is raised to 1. Halving both quarters the
        // product: 100 * 8 = 800 turns into 50 * 4 = 200.
        engine::BigInteger chips = playScoreTotal / 2;
        SetPlayScoreTotal(chips.Sign() <= 0 ? engine::BigInteger(1) : chips);
        engine::BigInteger rate = playRateTotal / 2;
        SetPlayRateTotal(rate.Sign() <= 0 ? engine::BigInteger(1) : rate);
        steps.Wait(Pause());
    }

    RyxDebug::Log("攻击：" + playScoreTotal.ToString() + "；士气：" + playRateTotal.ToString());
    engine::BigInteger total = playScoreTotal * playRateTotal;
    if (run.addMagnification) {
        const std::vector<int32_t> charts = ZhenTuCollect::Instance().ZhenTuList();
        if (std::find(charts.begin(), charts.end(), static_cast<int32_t>(type)) != charts.end()) {
            // Multiplying first keeps the half in integer arithmetic: 25 becomes 375 / 10 = 37.
            // Grouping 15 / 10 would give 1 and drop the bonus.
            total = total * 15 / 10;
            auto shown = std::make_shared<RoundData>();
            // For display only; the total has already been raised.
            shown->multipliRate = 1.5;
            PushPayload<EventEnum::ZhengLingEffect>({static_cast<int32_t>(type), shown});
        }
    }

    run.OnPlayCard();
    run.SetCurrentTotalScore(run.CurrentTotalScore + total);
    // The run's best play is kept with the run now: the report's list of scores, which also raises it,
    // is filled only after the pause, and a run stored in the pause would lose it.
    run.SetMaxScore(total);
    // The play is counted: a fight stored from here on resumes without its cards.
    GameCore::Instance().SaveHandCards(playerCardList);

    // Reaching the defence exactly is enough: 180 scored before plus 120 now beats a defence of
    // 300.
    if (run.CurrentTotalScore >= run.bossDefense) {
        // Rounds 1 to 3 map to entries 0 to 2. After round 3 the mark is wiped again below, when
        // the list is reset for the next level.
        if (const auto at = static_cast<size_t>(std::clamp(run.Round, 1, 3) - 1); at < run.roundState.size())
            run.roundState[at] = 3;
        if (run.Round == 3) {
            if (boss == kBossCutsHand && run.bossCutCardNum) {
                run.bossCutCardNum = false;
                run.SetPlayerCardNumber(1);
            }
            run.SetLevel(run.Level + 1);
            run.SetRound(1);
            run.roundState = {0, 0, 0};
            FireTributes(static_cast<int32_t>(GongPinEnum::BeatBoss));
            // Level has already moved on, so beating the boss of level 8 is the first win counted
            // here.
            if (run.Level >= 9) run.passEndlessLevelNum += 1;
            ShopManager::Instance().ResetBossRefreshCnt();
        } else {
            // GetWinCionCount works back from this moved value: Round 2 there means round 1 was
            // just beaten.
            run.SetRound(run.Round + 1);
        }
        StoreWonPlay(type, total);
    }

    RyxDebug::Log("单次攻击分数：" + total.ToString() + "，boss血量：" + run.bossDefense.ToString());
    PushPayload<EventEnum::RefreshHaemal>({total, run.bossDefense});
    steps.Wait(2);
    return {steps.Take(), total};
}

// One trigger of one card, called again for each repeat. againTrigger only adds the repeat
// display; the scoring is the same, and the CardScoring heroes act on every trigger.
void GameControl::OneCardScore(ScoreRecorder& steps, const std::vector<CardPtr>& originalArr, int32_t index,
                               bool againTrigger)
{
    if (index < 0 || static_cast<size_t>(index) >= originalArr.size() || !originalArr[static_cast<size_t>(index)])
        return;
    const CardPtr card = originalArr[static_cast<size_t>(index)];
    card->Use();
    // Cleared on each trigger so figures left by an earlier one are not counted again. Without a
    // weapon they stay 0 and the tests below skip them.
    card->ArmsBaseScore = 0;
    card->ArmsBaseRate = 0;
    card->ArmsMultipliRate = 0;
    if (card->Weapon != 0) card->CardWeaponSkill(card->Weapon);
    const int32_t chips = card->GetScore(IsWeakened(card->CardValue));
    Sound(IsWeakened(card->CardValue) ? AudioConst::Play_Weaken_Card : AudioConst::Card_Score);
    if (againTrigger) Push(EventEnum::AgainShow);
    PushPayload<EventEnum::SoldierCardScoreShow>({card, chips, card->ArmsBaseRate, card->ArmsMultipliRate});
    SetPlayScoreTotal(playScoreTotal + chips);
    // Addition comes before multiplication: a multiplier of 10 with 4 added and then doubled is
    // 28, not 24. Neither line pushes a refresh; the SetPlayRateTotal after the hero loop does,
    // even when it adds 0.
    if (card->ArmsBaseRate > 0) playRateTotal += card->ArmsBaseRate;
    if (card->ArmsMultipliRate > 0) playRateTotal = ScoreMath::MultiplyAsFloat(playRateTotal, card->ArmsMultipliRate);
    steps.Wait(Pause());

    HeroCollect& heroes = HeroCollect::Instance();
    BattleManager& run = BattleManager::Instance();
    const auto acting = FightEffects::HeroesWith(MagicEventEnum::CardScoring);
    for (const auto& [i, hero] : acting) {
        auto data = std::make_shared<RoundData>();
        data->heroInfo = hero;
        data->heroIndex = static_cast<int32_t>(i);
        data->EvenType = MagicEventEnum::CardScoring;
        data->CardArrOrigin = originalArr;
        data->currentCard = card;
        data = heroes.HeroSkill(data);
        if (!data || !data->IsTakeEffect) continue;
        Sound(AudioConst::Card_Score);
        if (data->GoldGain > 0) run.AddCurrentTotalGold(data->GoldGain, true);
        if (const int32_t added = data->AddScoreChips(); added > 0) SetPlayScoreTotal(playScoreTotal + added);
        BattleEvents::HeroCardScoreShow(hero, data);
        Push(EventEnum::RefreshOutSoldierCard);
        steps.Wait(Pause());
    }

    // Read after the heroes have acted, so whatever their skills put on the card counts in this
    // trigger. Rate, Gold and XRate are zeroed once used, or a repeat would pay them again.
    SetPlayRateTotal(playRateTotal + card->Rate);
    card->Rate = 0;
    Push(EventEnum::SoldierCardScoreClose);
    run.AddCurrentTotalGold(card->Gold, card->Gold > 0);
    card->Gold = 0;
    // Zero means no factor; multiplying by it would wipe out the multiplier.
    if (card->XRate > 0) SetPlayRateTotal(playRateTotal * card->XRate);
    card->XRate = 0;
    card->JinNangScore = 0;
}
