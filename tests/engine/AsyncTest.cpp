/*
 * Tests an asynchronous result whose copies share one state: a producer completes or fails it, and
 * listeners run inside that call, or inside OnComplete if it is already done. The tests cover
 * callback order, failure values, progress limits and listeners that throw or destroy their own
 * operation. The fixture's log hook collects exceptions that listeners let escape.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Async.h"
#include "engine/Log.h"

using namespace engine;

namespace {

class AsyncTest : public ::testing::Test {
protected:
    AsyncTest()
    {
        Log::SetEcho(false);
        // The hook captures this, so the destructor must remove it before the fixture goes away.
        hook = Log::AddHook([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Exception) exceptions.push_back(message);
        });
    }
    ~AsyncTest() override
    {
        Log::RemoveHook(hook);
        Log::SetEcho(true);
    }
    std::vector<std::string> exceptions;
    int hook = 0;
};

TEST_F(AsyncTest, CallbacksAddedBeforeCompletionRunInsideCompleteInOrder)
{
    Async<std::string> op;
    std::vector<std::string> calls;
    op.OnComplete([&](const Async<std::string>& o) { calls.push_back("first " + o.Result()); });
    op.OnComplete([&](const Async<std::string>& o) { calls.push_back("second " + o.Result()); });
    EXPECT_FALSE(op.IsDone());
    EXPECT_TRUE(calls.empty());
    op.Complete("text");
    EXPECT_EQ(calls, (std::vector<std::string>{"first text", "second text"}));
    EXPECT_TRUE(op.Succeeded());
    EXPECT_FALSE(op.HasFailed());
    EXPECT_EQ(op.Error(), "");
}

TEST_F(AsyncTest, CompletionBeforeAnyListenerIsKeptAndCallsBackInsideTheAdd)
{
    Async<int> op = Async<int>::Completed(42);
    int seen = 0;
    op.OnComplete([&](const Async<int>& o) { seen = o.Result(); });
    EXPECT_EQ(seen, 42) << "the callback ran before OnComplete returned";
}

TEST_F(AsyncTest, FailureCarriesTheErrorAndADefaultResult)
{
    Async<int> op;
    std::optional<std::string> error;
    op.OnComplete([&](const Async<int>& o) { error = o.Error(); });
    op.Fail("connection refused");
    // The optional tells a callback that never ran from one that ran with an empty error text.
    EXPECT_EQ(error, "connection refused");
    EXPECT_TRUE(op.HasFailed());
    EXPECT_FALSE(op.Succeeded());
    EXPECT_EQ(op.Result(), 0);
    EXPECT_EQ(Async<int>::Failed("").Error(), "failed") << "a failure always says something";
}

TEST_F(AsyncTest, OnlyTheFirstCompletionCounts)
{
    Async<int> op;
    int calls = 0;
    op.OnComplete([&](const Async<int>&) { ++calls; });
    op.Complete(1);
    // The operation is already settled with 1, so neither this value nor the failure below may
    // change the result or call the listener again.
    op.Complete(2);
    op.Fail("late");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(op.Result(), 1);
    EXPECT_FALSE(op.HasFailed());
}

TEST_F(AsyncTest, CopiesShareOneState)
{
    Async<int> producer;
    Async<int> consumer = producer;
    producer.SetProgress(0.5f);
    EXPECT_FLOAT_EQ(consumer.Progress(), 0.5f);
    // Progress is held in the range 0 to 1, so 7 reads back as 1 through the other copy.
    producer.SetProgress(7.f);
    EXPECT_FLOAT_EQ(consumer.Progress(), 1.f) << "progress is clamped";
    producer.SetProgress(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(consumer.Progress(), 0.f) << "NaN is no progress";
    producer.Complete(3);
    EXPECT_TRUE(consumer.IsDone());
    EXPECT_EQ(consumer.Result(), 3);
}

TEST_F(AsyncTest, ThrowingCallbackIsLoggedAndTheOthersStillRun)
{
    Async<> op;
    int after = 0;
    op.OnComplete([](const Async<>&) { throw std::runtime_error("listener broke"); });
    op.OnComplete([&](const Async<>&) { ++after; });
    op.Complete();
    EXPECT_EQ(after, 1);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("listener broke"), std::string::npos);
}

TEST_F(AsyncTest, CallbackMayDropTheLastCopyOrAddMoreCallbacks)
{
    auto holder = std::make_unique<Async<int>>();
    // The callback resets holder while Complete is still running on this object. The shared state
    // must therefore survive the loss of its last outside copy, and raw must not be used after
    // Complete returns.
    Async<int>* raw = holder.get();
    std::vector<int> calls;
    raw->OnComplete([&](const Async<int>& o) {
        holder.reset();
        calls.push_back(o.Result());
        // The operation is already done, so this callback runs at once, inside the outer one: 5 is
        // pushed first, then 5 * 10 = 50.
        o.OnComplete([&](const Async<int>& again) { calls.push_back(again.Result() * 10); });
    });
    raw->Complete(5);
    EXPECT_EQ(calls, (std::vector<int>{5, 50}));
}

}  // namespace
