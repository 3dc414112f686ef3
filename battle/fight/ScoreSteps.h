#pragma once
// A played hand's scoring as data: the settlement computes every rule of the play first and keeps what
// the screen is to see as steps (the display events and effect sounds in order, each with the chips and
// multiplier it shows, then the pause after them), and a routine plays the steps back. Skipping the
// pauses therefore changes nothing but time.
#include <cstdint>
#include <string>
#include <vector>

#include "core/events/EventEnum.h"
#include "engine/Args.h"
#include "engine/BigInteger.h"

// One display event or, with sound set, one effect sound, and the totals shown with it.
struct ScoreCue {
    EventEnum event = EventEnum::TestEvent;
    engine::Args args;
    const char* sound = nullptr;
    engine::BigInteger chips;
    engine::BigInteger rate;
};

// The cues of one moment, then the pause that ends it; gold is the run's gold at its end.
struct ScoreStep {
    std::vector<ScoreCue> cues;
    double wait = 0;
    int32_t gold = 0;
};

// What a play's scoring computed: its steps and the total it added to the round.
struct ScorePlay {
    std::vector<ScoreStep> steps;
    engine::BigInteger total;
};

// A line per step (its cues' events or sounds with their totals, the gold and the pause), for comparing
// two runs of the scoring whole.
std::string DescribeSteps(const std::vector<ScoreStep>& steps);

// While alive, holds back the display events and effect sounds of the fight as cues of the current step.
class ScoreRecorder {
public:
    // chips and rate are read at every cue.
    ScoreRecorder(const engine::BigInteger& chips, const engine::BigInteger& rate);
    ~ScoreRecorder();
    ScoreRecorder(const ScoreRecorder&) = delete;
    ScoreRecorder& operator=(const ScoreRecorder&) = delete;

    // Ends the current step with this pause.
    void Wait(double seconds);
    // The steps so far; the recorder is done.
    std::vector<ScoreStep> Take();

private:
    void Cue(ScoreCue cue);

    const engine::BigInteger& chips;
    const engine::BigInteger& rate;
    std::vector<ScoreStep> steps{1};
};
