/*
 * Diverts display events and effect sounds into a list of steps while a recorder is registered,
 * and renders such a list as text. Both callbacks go through Cue into the last step; Wait closes
 * that step and opens the next.
 */
#include "battle/fight/ScoreSteps.h"

#include <sstream>

#include "battle/fight/FightEffects.h"
#include "battle/run/BattleManager.h"
#include "core/events/EventMgr.h"

std::string DescribeSteps(const std::vector<ScoreStep>& steps)
{
    std::ostringstream out;
    for (const ScoreStep& step : steps) {
        for (const ScoreCue& cue : step.cues) {
            out << (cue.sound ? std::string("sound ") + cue.sound : "event " + std::string(EventEnumName(cue.event)))
                << " (" << cue.args.Size() << ") " << cue.chips.ToString() << "x" << cue.rate.ToString() << "; ";
        }
        out << "gold " << step.gold << ", wait " << step.wait << "\n";
    }
    return out.str();
}

ScoreRecorder::ScoreRecorder(const engine::BigInteger& chips, const engine::BigInteger& rate) : chips(chips), rate(rate)
{
    // The parameters hide the members of the same name and are not captured, hence this->; each
    // cue copies the totals of its moment.
    EventMgr::Instance().SetRecorder([this](EventEnum event, const engine::Args& args) {
        Cue({event, args, nullptr, this->chips, this->rate});
    });
    FightEffects::SetSoundRecorder([this](const char* path) {
        Cue({EventEnum::TestEvent, {}, path, this->chips, this->rate});
    });
}

ScoreRecorder::~ScoreRecorder()
{
    // The callbacks hold this, so they must not outlive the recorder.
    EventMgr::Instance().SetRecorder(nullptr);
    FightEffects::SetSoundRecorder(nullptr);
}

void ScoreRecorder::Cue(ScoreCue cue)
{
    steps.back().cues.push_back(std::move(cue));
}

void ScoreRecorder::Wait(double seconds)
{
    steps.back().wait = seconds;
    steps.back().gold = BattleManager::Instance().CurrentTotalGold;
    steps.emplace_back();
}

std::vector<ScoreStep> ScoreRecorder::Take()
{
    steps.back().gold = BattleManager::Instance().CurrentTotalGold;
    // Unregistered before the move, so that no cue reaches the emptied list.
    EventMgr::Instance().SetRecorder(nullptr);
    FightEffects::SetSoundRecorder(nullptr);
    return std::move(steps);
}
