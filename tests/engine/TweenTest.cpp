/*
 * Steps tweens and sequences frame by frame and checks the values, callbacks and live counts that
 * result. A test makes a tween over a local variable, calls Frames to pass time into the shared
 * TweenManager, and compares the variable with a value worked out from the elapsed time; linear
 * easing keeps midway values easy to compute. The manager is one instance for the whole process,
 * so the fixture empties it before and after each test. A frame is 0.1 s by default, which makes
 * ten frames the length of a one-second tween. Sequences take over the tweens put in them and are
 * checked for placement, looping, killing and refusal once started.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/scene/Handle.h"
#include "engine/testing/LogCapture.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

class TweenTest : public testing::Test {
protected:
    void SetUp() override
    {
        TweenManager::Instance().Clear();
        Log::SetEcho(false);
    }
    // Tweens hold references to locals of the test body, which are gone by now; clearing keeps a
    // later Update from calling into them.
    void TearDown() override { TweenManager::Instance().Clear(); }

    // Fixed-step frames, as the test clock drives them.
    static void Frames(int n, float dt = 0.1f)
    {
        // The scaled and the unscaled delta are equal here, so a tween moves alike whichever of
        // the two it follows.
        for (int i = 0; i < n; ++i) TweenManager::Instance().Update(dt, dt);
    }

    // Captures v by reference, so v must outlive the tween. No start value is passed: the tween
    // reads it through the getter when it begins to play.
    TweenHandle FloatOf(float& v, float end, float duration)
    {
        return Tween::Float([&v] { return v; }, [&v](float x) { v = x; }, end, duration);
    }
};

TEST_F(TweenTest, EaseCurvesStartAtZeroAndEndAtOne)
{
    // Walks the enum by number, so it covers the values from 0 up to InOutBounce and relies on
    // there being no gaps between them.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        EXPECT_NEAR(EaseValue(ease, 0.f), 0.f, 1e-4f) << e;
        EXPECT_NEAR(EaseValue(ease, 1.f), 1.f, 1e-4f) << e;
    }
    EXPECT_NEAR(EaseValue(Ease::InOutSine, 0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(EaseValue(Ease::InQuad, 0.5f), 0.25f, 1e-5f);
    // The first half of an in-out curve is the in curve at double speed and half height: 0.5 * (2
    // * 0.25)^4 = 0.5 * 0.0625.
    EXPECT_NEAR(EaseValue(Ease::InOutQuart, 0.25f), 0.5f * 0.0625f, 1e-5f);
    EXPECT_NEAR(EaseValue(Ease::OutQuart, 0.5f), 1.f - 0.0625f, 1e-5f);
    // The Back curves leave the range 0 to 1 on purpose: InBack dips below the start first,
    // OutBack passes the end before settling.
    EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0.f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.f);
    // Progress past the end is clamped, so 2 gives the same as 1.
    EXPECT_NEAR(EaseValue(Ease::Linear, 2.f), 1.f, 1e-6f);
    bool known = true;
    EXPECT_EQ(EaseFromName("InOutQuart", &known), Ease::InOutQuart);
    EXPECT_TRUE(known);
    // An unknown name still yields a usable ease; the flag is the only sign that the name was not
    // found.
    EXPECT_EQ(EaseFromName("Wobble", &known), defaultEase);
    EXPECT_FALSE(known);
}

TEST_F(TweenTest, PlaysWithTheFrameClockAndReadsItsStartAfterTheDelay)
{
    float v = 0.f;
    std::vector<std::string> log;
    FloatOf(v, 10.f, 1.f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnStart([&] { log.push_back("start " + std::to_string(static_cast<int>(v))); })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    Frames(4);
    v = 2.f;  // changed during the delay: the tween starts from here
    // The fifth frame uses up the 0.5 s delay exactly: the tween starts, reads 2 and has not moved
    // yet.
    Frames(1);
    EXPECT_NEAR(v, 2.f, 1e-4f);
    Frames(5);
    // Halfway from the start it read: 2 + (10 - 2) * 0.5 = 6. With the value from creation time it
    // would be 5.
    EXPECT_NEAR(v, 6.f, 1e-4f);
    Frames(5);
    EXPECT_FLOAT_EQ(v, 10.f);
    // A tween that runs out also reports a kill, after its completion, and then leaves the
    // manager.
    EXPECT_EQ(log, (std::vector<std::string>{"start 2", "complete", "kill"}));
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenTest, KillWithoutCompletingStopsWhereItIs)
{
    float v = 0.f;
    std::vector<std::string> log;
    TweenHandle t =
        FloatOf(v, 10.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("complete"); }).OnKill([&] {
            log.push_back("kill");
        });
    Frames(3);
    t.Kill();
    Frames(5);
    // Three frames of a linear 0 to 10 give 3, and the five frames after the kill add nothing.
    EXPECT_NEAR(v, 3.f, 1e-4f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
}

TEST_F(TweenTest, KillWithCompletingJumpsToTheEnd)
{
    float v = 0.f;
    std::vector<std::string> log;
    TweenHandle t =
        FloatOf(v, 10.f, 1.f).SetLoops(3, LoopType::Yoyo).OnComplete([&] { log.push_back("complete"); }).OnKill([&] {
            log.push_back("kill");
        });
    Frames(2);
    t.Kill(true);
    EXPECT_FLOAT_EQ(v, 10.f);  // three legs: there, back, there
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));

    float w = 1.f;
    TweenHandle notStarted = FloatOf(w, 5.f, 1.f).SetDelay(3.f);
    // Completing works during the delay too: the remaining 3 s are skipped and the end value is
    // set at once.
    notStarted.Complete();
    EXPECT_FLOAT_EQ(w, 5.f);
}

TEST_F(TweenTest, TweenOnAGoneTargetEndsQuietly)
{
    float v = 0.f;
    bool alive = true;
    int calls = 0;
    TweenHandle t = FloatOf(v, 10.f, 1.f)
                        .SetLink([&alive] { return alive; })
                        .OnUpdate([&] { ++calls; })
                        .OnComplete([&] { ++calls; })
                        .OnKill([&] { ++calls; });
    Frames(2);
    const int before = calls;
    const float at = v;
    alive = false;
    Frames(20);
    // Not even OnKill runs: once the link says the target is gone, a callback might touch what no
    // longer exists.
    EXPECT_EQ(calls, before);
    EXPECT_FLOAT_EQ(v, at);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
    t.Kill(true);  // harmless on a tween that is over
    EXPECT_EQ(calls, before);
}

// One row of the loop table: a linear tween from 0 to 10 over one second is looped as given, run
// for a number of 0.1 s frames, and must then stand at expected.
struct LoopCase {
    LoopType type;
    int loops;
    int frames;
    float expected;
};

class TweenLoopTest : public TweenTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, LoopModes)
{
    const LoopCase c = GetParam();
    float v = 0.f;
    FloatOf(v, 10.f, 1.f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    Frames(c.frames);
    EXPECT_NEAR(v, c.expected, 1e-3f);
}

// Each pass takes ten frames. Yoyo after 113 frames is 11.3 passes in; pass index 11 is odd and so
// runs backwards, which gives 10 - 3 = 7. Incremental after 25 frames has two whole passes behind
// it and half of the third: 10 + 10 + 5 = 25. A loop count of -1 never finishes, while the finite
// rows with spare frames show that the final value stays.
INSTANTIATE_TEST_SUITE_P(Modes, TweenLoopTest,
                         testing::Values(LoopCase{LoopType::Restart, 2, 15, 5.f},       // second pass, halfway
                                         LoopCase{LoopType::Restart, 2, 30, 10.f},      // done, at the end
                                         LoopCase{LoopType::Yoyo, 2, 13, 7.f},          // on the way back
                                         LoopCase{LoopType::Yoyo, 2, 30, 0.f},          // there and back
                                         LoopCase{LoopType::Incremental, 3, 25, 25.f},  // third pass adds on the second
                                         LoopCase{LoopType::Incremental, 3, 40, 30.f},
                                         LoopCase{LoopType::Restart, -1, 97, 7.f},  // endless
                                         LoopCase{LoopType::Yoyo, -1, 113, 7.f}));

TEST_F(TweenTest, RelativeAndRotationModes)
{
    float v = 5.f;
    // The 3 is an offset here, so the tween ends at 5 + 3 = 8.
    FloatOf(v, 3.f, 1.f).SetRelative();
    Frames(10);
    EXPECT_NEAR(v, 8.f, 1e-4f);

    double angle = 350.0;
    // The angle is kept in the first component of the value. It is not wrapped, which is why the
    // checks below can tell 370 from 10.
    TweenTarget rot;
    rot.get = [&] { return TweenValue{angle}; };
    rot.set = [&](const TweenValue& x) { angle = x[0]; };
    // Fast turns by the smaller angle: from 350 to 10 that is +20, not -340, so it passes 360
    // halfway and ends at 370.
    Tween::To(rot, TweenValue{10.0}, 1.f, RotateMode::Fast).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(angle, 360.0, 1e-3);  // the short way, through 360
    Frames(5);
    EXPECT_NEAR(angle, 370.0, 1e-3);

    angle = 0.0;
    // Here the end is taken as it stands, so two full turns are played rather than being reduced
    // to no movement.
    Tween::To(rot, TweenValue{720.0}, 1.f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frames(10);
    EXPECT_NEAR(angle, 720.0, 1e-3);

    angle = 30.0;
    // The end value is an amount to add: 30 + 90 = 120.
    Tween::To(rot, TweenValue{90.0}, 1.f, RotateMode::Additive);
    Frames(10);
    EXPECT_NEAR(angle, 120.0, 1e-3);
}

TEST_F(TweenTest, IntegerTweenRoundsAndFloatFromFixedStart)
{
    std::vector<std::int64_t> seen;
    Tween::Int(100, 110, 0.5f, [&](std::int64_t x) { seen.push_back(x); }).SetEase(Ease::Linear);
    Frames(5);
    // Six values from five frames: the start is passed to the setter first, then each frame adds
    // 10 / 5 = 2.
    EXPECT_EQ(seen, (std::vector<std::int64_t>{100, 102, 104, 106, 108, 110}));  // the start is shown too

    float last = -1.f;
    Tween::Float(1.f, 0.f, 1.f, [&](float x) { last = x; }).SetEase(Ease::Linear);
    Frames(3);
    EXPECT_NEAR(last, 0.7f, 1e-4f);
}

TEST_F(TweenTest, KillByIdTargetAndAll)
{
    float a = 0.f, b = 0.f, c = 0.f;
    int targetA = 0;
    FloatOf(a, 1.f, 1.f).SetTarget(&targetA);
    FloatOf(b, 1.f, 1.f).SetId("glow");
    FloatOf(c, 1.f, 1.f).SetId("glow");
    // Killed without completing, so a stays at 0, whereas the pair killed by id with true jumps to
    // its end. The result is the number of tweens killed.
    EXPECT_EQ(Tween::KillTarget(&targetA), 1);
    EXPECT_EQ(Tween::Kill("glow", true), 2);
    EXPECT_FLOAT_EQ(b, 1.f);
    EXPECT_FLOAT_EQ(c, 1.f);
    EXPECT_FLOAT_EQ(a, 0.f);
    EXPECT_EQ(Tween::Kill("glow"), 0);

    // A text id and a number id on one tween: either kills it.
    FloatOf(a, 1.f, 1.f).SetId("card3").SetId(7);
    FloatOf(b, 1.f, 1.f).SetId(8);
    EXPECT_EQ(Tween::Kill(7), 1);
    // The kill by number has already removed the tween that also had this text id, so nothing is
    // left to find.
    EXPECT_EQ(Tween::Kill("card3"), 0);
    FloatOf(c, 1.f, 1.f).SetId("card3").SetId(7);
    EXPECT_EQ(Tween::Kill("card3"), 1);
    EXPECT_EQ(Tween::Kill(8), 1);

    int kills = 0;
    for (int i = 0; i < 3; ++i) FloatOf(a, 1.f, 1.f).OnKill([&] { ++kills; });
    Sequence::Create().AppendInterval(1.f).OnKill([&] { ++kills; });
    // Three tweens and one sequence; a sequence counts once, and each one runs its OnKill.
    EXPECT_EQ(Tween::KillAll(), 4);
    EXPECT_EQ(kills, 4);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenTest, IgnoreTimeScaleUsesTheUnscaledDelta)
{
    float scaled = 0.f, unscaled = 0.f;
    FloatOf(scaled, 1.f, 1.f).SetEase(Ease::Linear);
    FloatOf(unscaled, 1.f, 1.f).SetEase(Ease::Linear).SetIgnoreTimeScale();
    // The first argument is the scaled delta, the second the unscaled one, as in a paused game
    // where scaled time stands still.
    TweenManager::Instance().Update(0.f, 0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
}

TEST_F(TweenTest, CallbacksRunGuardedAndNewTweensMoveNextFrame)
{
    float a = 0.f, b = 0.f, c = 0.f;
    int errors = 0;
    const int hook = Log::AddHook([&](const std::string&, const std::string&, LogType type) {
        if (type == LogType::Exception) ++errors;
    });
    FloatOf(a, 1.f, 0.1f).OnComplete([&] {
        // Made in the middle of an update: it joins the manager now but takes its first step in
        // the next frame, so c is still 0 after this one.
        FloatOf(c, 1.f, 1.f).SetEase(Ease::Linear);
        throw std::runtime_error("boom");
    });
    FloatOf(b, 1.f, 0.2f).SetEase(Ease::Linear);
    Frames(1);
    // The exception is caught and logged, and the update carries on, which is why b still reaches
    // its end a frame later.
    EXPECT_EQ(errors, 1);
    EXPECT_FLOAT_EQ(c, 0.f);
    Frames(1);
    EXPECT_FLOAT_EQ(b, 1.f);
    EXPECT_NEAR(c, 0.1f, 1e-5f);
    Log::RemoveHook(hook);
}

TEST_F(TweenTest, ZeroDurationPauseAndSelfKillEdges)
{
    float v = 0.f;
    int completes = 0;
    FloatOf(v, 4.f, 0.f).OnComplete([&] { ++completes; });
    // A zero duration does not finish at creation; it takes one update to set the end value and
    // complete.
    Frames(1);
    EXPECT_FLOAT_EQ(v, 4.f);
    EXPECT_EQ(completes, 1);

    float n = 0.f;
    bool nanDone = false;
    FloatOf(n, 3.f, std::nanf("")).OnComplete([&] { nanDone = true; });
    Frames(1);
    EXPECT_FLOAT_EQ(n, 3.f) << "a duration that is no number plays as zero";
    EXPECT_TRUE(nanDone);

    float w = 0.f;
    TweenHandle paused = FloatOf(w, 1.f, 1.f).SetEase(Ease::Linear);
    Frames(2);
    paused.Pause();
    Frames(5);
    EXPECT_NEAR(w, 0.2f, 1e-4f);
    // A paused tween remains active and keeps its elapsed time, so Play continues from 0.2 and not
    // from the start.
    EXPECT_TRUE(paused.IsActive());
    EXPECT_FALSE(paused.IsPlaying());
    paused.Play();
    Frames(1);
    EXPECT_NEAR(w, 0.3f, 1e-4f);

    float u = 0.f;
    int kills = 0, updates = 0;
    TweenHandle self;
    // The lambda captures self by reference and the handle is assigned only when the chain is
    // built. That works because OnUpdate first runs inside a later Update.
    self = FloatOf(u, 1.f, 1.f)
               .OnUpdate([&] {
                   if (++updates == 2) self.Kill();
               })
               .OnKill([&] { ++kills; });
    Frames(5);
    // Killing a tween from its own callback stops it there: no third update follows, and OnKill
    // runs once.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(kills, 1);

    float z = 0.f;
    Sequence seq = Sequence::Create();
    // Both steps have no length, so one frame plays the tween, runs the callback behind it and
    // ends the sequence.
    seq.Append(FloatOf(z, 5.f, 0.f)).AppendCallback([&] { ++completes; });
    Frames(1);
    EXPECT_FLOAT_EQ(z, 5.f);
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, AnOvershootPastTheFloatRangeSaturates)
{
    const float top = std::numeric_limits<float>::max();
    float v = 0.f;
    FloatOf(v, top, 1.f).SetEase(Ease::OutBack);
    Frames(7);  // OutBack is past its end here
    // Easing above 1 scales the largest float past its range; the result must be that largest
    // float itself, not infinity.
    EXPECT_EQ(v, top);
}

TEST_F(TweenTest, SequenceAppendJoinInsertIntervalAndCallbacks)
{
    float x = 0.f, y = 0.f, z = 0.f;
    std::vector<std::string> log;
    auto at = [&](const std::string& what) {
        // Adds a half before the cast so that a value such as 9.9999 is logged as 10.
        log.push_back(what + " x=" + std::to_string(static_cast<int>(x + 0.5f)));
    };
    Sequence seq = Sequence::Create();
    // The timeline in seconds: x rises over 0 to 1 with y beside it over 0 to 0.5, the interval
    // fills 1 to 1.5, the callback sits at 1.5, and x falls over 1.5 to 2.5. Insert and
    // InsertCallback place z at 0.2 and a callback at 0 without moving the rest.
    seq.Append(FloatOf(x, 10.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { at("x done"); }))
        .Join(FloatOf(y, 4.f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { at("after interval"); })
        .Append(FloatOf(x, 0.f, 1.f).SetEase(Ease::Linear))
        .Insert(0.2f, FloatOf(z, 1.f, 0.1f))
        .InsertCallback(0.f, [&] { at("begin"); });
    seq.OnComplete([&] { at("seq done"); });
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1);  // the nested tweens belong to the sequence

    Frames(5);
    EXPECT_NEAR(x, 5.f, 1e-3f);
    EXPECT_NEAR(y, 4.f, 1e-3f);  // joined: ran alongside, already done
    EXPECT_FLOAT_EQ(z, 1.f);
    Frames(10);
    EXPECT_NEAR(x, 10.f, 1e-3f);  // the interval holds
    Frames(5);                    // 2.0 s: the second move starts from 10
    EXPECT_NEAR(x, 5.f, 1e-3f);
    Frames(6);
    EXPECT_NEAR(x, 0.f, 1e-3f);
    // The entry begin x=0 shows that the callback at time 0 runs before x first moves; after one
    // frame x would already be 1.
    EXPECT_EQ(log, (std::vector<std::string>{"begin x=0", "x done x=10", "after interval x=10", "seq done x=0"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequencePrependShiftsWhatIsThere)
{
    float x = 0.f, y = 0.f;
    int at = -1;
    int frame = 0;
    Sequence seq = Sequence::Create();
    // Each prepend pushes back what is already there, so the last one made comes first. x starts
    // at 0, then at 0.5 after the tween is put in front, then at 1.0 after the interval.
    seq.Append(FloatOf(x, 10.f, 1.f).SetEase(Ease::Linear))
        .InsertCallback(0.f, [&] { at = frame; })
        .Prepend(FloatOf(y, 5.f, 0.5f).SetEase(Ease::Linear))
        .PrependInterval(0.5f);
    // Now: 0.5 s wait, y over 0.5 s, then x over 1 s; the callback moved with x's start.
    for (frame = 1; frame <= 5; ++frame) Frames(1);
    EXPECT_NEAR(y, 0.f, 1e-4f);
    for (; frame <= 10; ++frame) Frames(1);
    EXPECT_NEAR(y, 5.f, 1e-3f);
    EXPECT_NEAR(x, 0.f, 1e-4f);
    EXPECT_EQ(at, 10);
    for (; frame <= 15; ++frame) Frames(1);
    EXPECT_NEAR(x, 5.f, 1e-3f);
}

TEST_F(TweenTest, SequenceLoopsRewindAndRepeatCallbacks)
{
    float x = 0.f;
    int hits = 0;
    Sequence seq = Sequence::Create();
    seq.SetLoops(2, LoopType::Restart).Append(FloatOf(x, 10.f, 1.f).SetEase(Ease::Linear)).InsertCallback(0.5f, [&] {
        ++hits;
    });
    // 1.2 s is 0.2 s into the second pass: x has been rewound to 0 and risen to 2, and the
    // callback at 0.5 has fired in the first pass only.
    Frames(12);
    EXPECT_NEAR(x, 2.f, 1e-3f);
    EXPECT_EQ(hits, 1);
    Frames(8);
    EXPECT_NEAR(x, 10.f, 1e-3f);
    EXPECT_EQ(hits, 2);

    float y = 0.f;
    Sequence yoyo = Sequence::Create();
    yoyo.Append(FloatOf(y, 10.f, 1.f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    Frames(13);
    // 1.3 s is 0.3 s into the way back, so 10 - 3 = 7.
    EXPECT_NEAR(y, 7.f, 1e-3f);
    Frames(10);
    EXPECT_NEAR(y, 0.f, 1e-3f);
}

TEST_F(TweenTest, SequenceKillWithAndWithoutCompleting)
{
    float x = 0.f, y = 0.f;
    int calls = 0;
    Sequence a = Sequence::Create();
    a.Append(FloatOf(x, 10.f, 1.f)).AppendCallback([&] { ++calls; }).Append(FloatOf(y, 3.f, 1.f));
    Frames(3);
    // Completing plays out everything still ahead, so y, which had not begun, gets its end value
    // and the callback between the two runs once.
    a.Kill(true);
    EXPECT_FLOAT_EQ(x, 10.f);
    EXPECT_FLOAT_EQ(y, 3.f);
    EXPECT_EQ(calls, 1);

    float z = 0.f;
    Sequence b = Sequence::Create();
    b.Append(FloatOf(z, 10.f, 1.f).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; });
    Frames(3);
    b.Kill();
    Frames(10);
    EXPECT_NEAR(z, 3.f, 1e-3f);
    // Still 1 from the first sequence: a plain kill skips the callbacks that were to come.
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, SequenceGoesOnPastANestedTweenWhoseTargetWentAndEndsWithItsOwnLink)
{
    float x = 0.f, y = 0.f;
    bool xAlive = true;
    bool owner = true;
    int done = 0;
    Sequence seq = Sequence::Create();
    seq.Append(FloatOf(x, 10.f, 1.f).SetLink([&] { return xAlive; })).Append(FloatOf(y, 10.f, 1.f)).AppendCallback([&] {
        ++done;
    });
    seq.SetLink([&] { return owner; });
    Frames(2);
    xAlive = false;
    const float xAt = x;
    Frames(20);
    // Only the nested tween ends when its target goes. Its slot on the timeline remains, so y
    // still runs from 1 to 2 s and the callback follows.
    EXPECT_FLOAT_EQ(x, xAt);
    EXPECT_FLOAT_EQ(y, 10.f);
    EXPECT_EQ(done, 1);

    Sequence other = Sequence::Create();
    other.AppendInterval(1.f).AppendCallback([&] { ++done; });
    Frames(2);
    // The first sequence is over by now, so this affects only the one linked on the next line, 0.2
    // s in and well before its callback at 1 s.
    owner = false;
    other.SetLink([&] { return owner; });
    Frames(20);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenTest, StartedSequenceAndUsedTweensAreRefused)
{
    float x = 0.f;
    TweenHandle t = FloatOf(x, 1.f, 1.f);
    Frames(1);
    Sequence seq = Sequence::Create();
    // A tween that has taken a step of its own can't be moved into a sequence; the refusal leaves
    // it running where it was.
    seq.Append(t);  // already playing on its own
    EXPECT_TRUE(t.IsActive());
    Frames(9);
    EXPECT_FLOAT_EQ(x, 1.f);
    seq.AppendInterval(2.f);  // started (and over) by now: refused
    EXPECT_FALSE(seq.IsActive());
}

// A value callback that throws (HandleGone from a label closed under its tween) ends that tween
// alone: the others and new ones go on, and the failure is logged once, not every frame.
TEST_F(TweenTest, AThrowingValueCallbackEndsOnlyItsTween)
{
    LogCapture log;
    auto gone = [] { throw HandleGone(); };
    TweenTarget throwingSet;
    throwingSet.set = [gone](const TweenValue&) { gone(); };
    TweenTarget throwingGet;
    // The return type has to be written out, since it can't be deduced from the empty braces.
    throwingGet.get = [gone]() -> TweenValue {
        gone();
        return {};
    };
    throwingGet.set = [](const TweenValue&) {};
    float before = 0.f, after = 0.f;
    FloatOf(before, 1.f, 1.f).SetEase(Ease::Linear);
    int kills = 0;
    Tween::Float(
        [gone]() -> float {
            gone();
            return 0.f;
        },
        [](float) {}, 1.f, 1.f)
        .SetId("get");
    Tween::Float(0.f, 1.f, 1.f, [gone](float) { gone(); }).SetId("set").OnKill([&] { ++kills; });
    Tween::Int(0, 9, 1.f, [gone](std::int64_t) { gone(); }).SetId(7);
    Tween::To(throwingSet, TweenValue{1.0}, 1.f);
    Tween::To(throwingGet, TweenValue{1.0}, 1.f);
    Frames(2);
    FloatOf(after, 1.f, 1.f).SetEase(Ease::Linear);
    Frames(3);
    EXPECT_NEAR(before, 0.5f, 1e-4f);
    EXPECT_NEAR(after, 0.3f, 1e-4f) << "tweens made after the failure play";
    // The two left are before and after; the five throwing tweens have been removed.
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 2);
    // One entry for each throwing tween although the frames went on: two through the getter, three
    // through the setter.
    EXPECT_EQ(log.Count(LogType::Exception), 5);
    EXPECT_TRUE(log.Contains("tween \"set\"")) << "the log line names the tween";
    EXPECT_TRUE(log.Contains("tween 7"));
    // Unlike a tween whose link says the target is gone, one ended by an exception still runs
    // OnKill.
    EXPECT_EQ(kills, 1);

    // Clearing from inside a callback leaves the manager able to run new tweens.
    FloatOf(before, 2.f, 0.1f).OnComplete([] { TweenManager::Instance().Clear(); });
    // The clear also drops the two tweens still running and happens while the manager is in the
    // middle of its update.
    Frames(1);
    float fresh = 0.f;
    FloatOf(fresh, 1.f, 1.f).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_NEAR(fresh, 0.1f, 1e-4f);
}

// A callback that makes the target go ends the tween there: nothing after it runs.
TEST_F(TweenTest, CallbackThatRemovesTheTargetEndsTheTweenAtOnce)
{
    for (const char* where : {"start", "update"}) {
        SCOPED_TRACE(where);
        float v = 0.f;
        bool alive = true;
        std::vector<std::string> calls;
        auto drop = [&](const char* name) {
            // The name is captured by value because it is a parameter of the outer lambda and is
            // gone once that returns; the rest refers to locals of the loop body.
            return [&, name] {
                calls.push_back(name);
                if (std::string(name) == where) alive = false;
            };
        };
        // The duration is shorter than one frame, so start, update, complete and kill would all
        // fall into the first Update. The link must therefore be asked again between the
        // callbacks, not just once a frame.
        FloatOf(v, 1.f, 0.05f)
            .SetLink([&alive] { return alive; })
            .OnStart(drop("start"))
            .OnUpdate(drop("update"))
            .OnComplete(drop("complete"))
            .OnKill(drop("kill"));
        Frames(3);
        const std::vector<std::string> expected = std::string(where) == "start"
                                                      ? std::vector<std::string>{"start"}
                                                      : std::vector<std::string>{"start", "update"};
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
    }
}

}  // namespace
