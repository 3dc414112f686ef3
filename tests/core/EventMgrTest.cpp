/*
 * Checks the event bus: registering, removing and pushing handlers, the numbering of the events,
 * and how bindings compare. Listeners append their names to one shared list, so each test reads
 * the order and number of calls from it. Since callers build a new EventBinding to remove a
 * handler, removal rests on bindings being equal by object and method. The bus needs Init before
 * it keeps registrations, which the fixture does for each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/events/EventMgr.h"
#include "core/singleton/SingletonReset.h"

namespace {

// Shared by all listeners in these tests. The fixture clears it in SetUp; a test without the
// fixture has to clear it itself.
std::vector<std::string> calls;

// Plain aggregate, so tests fill it by position, as in {"A", bus, &b, &c}. Bindings refer to a
// listener by address, so it must stay in place while it can still be called.
struct Listener {
    std::string name;
    EventMgr* bus = nullptr;
    Listener* victim = nullptr;    // removed by OnRemoveOther
    Listener* newcomer = nullptr;  // registered by OnAddOther

    // Records the bare name for an empty push and name:number otherwise, so Args::Of(3) gives A:3.
    // The first argument has to be an int.
    void On(const engine::Args& args)
    {
        calls.push_back(name + (args.Empty() ? "" : ":" + std::to_string(args.Get<int>(0))));
    }
    void Other(const engine::Args&) { calls.push_back(name + ".Other"); }
    // Records itself first, then changes the handler list while the push that called it is still
    // running. Needs bus and victim set.
    void OnRemoveOther(const engine::Args& args)
    {
        On(args);
        bus->RemoveEvent(EventEnum::TestEvent, EventBinding(victim, &Listener::On));
    }
    void OnAddOther(const engine::Args& args)
    {
        On(args);
        bus->RegistEvent(EventEnum::TestEvent, EventBinding(newcomer, &Listener::On));
    }
    // The two entries bracket the inner push, which shows whether it finishes before this handler
    // goes on.
    void OnPushInner(const engine::Args&)
    {
        calls.push_back(name + ".outer");
        bus->PushEvent(EventEnum::RefreshMail);
        calls.push_back(name + ".after");
    }
};

class EventMgrTest : public ::testing::Test {
protected:
    // There is no TearDown, so the reset here is what keeps bindings to an earlier test's local
    // listeners out of this one.
    void SetUp() override
    {
        ResetSingletonsForTests();
        calls.clear();
        bus = &EventMgr::Instance();
        bus->Init();
    }
    EventMgr* bus = nullptr;
};

// The listed rows pin chosen numbers, so inserting, removing or moving a member ahead of one of
// them fails here, and the count catches a change at the end. Valid numbers run from 0 to 92.
TEST(EventEnumTest, NumbersAndNamesOfAllMembers)
{
    EXPECT_EQ(EventEnumCount, 93);
    struct Row {
        const char* name;
        int number;
    };
    const Row rows[] = {{"TestEvent", 0},           {"LoginGameFinish", 1}, {"RefreshHeroCardArrange", 10},
                        {"HeroCardScoreShow", 19},  {"AddHero", 33},        {"RemoveHero", 34},
                        {"OnHeroSlotAdd", 39},      {"OnStartGuide", 53},   {"ResetGame", 64},
                        {"RefreshMoneyNumber", 65}, {"HeroSkillTalk", 71},  {"RefreshMailRedPoint", 74},
                        {"OnTriggerGuide", 81},     {"OnGuideDialog", 83},  {"OnCloseUI", 85},
                        {"ReturnMain", 92}};
    for (const Row& row : rows) {
        auto value = EventEnumFromName(row.name);
        ASSERT_TRUE(value.has_value()) << row.name;
        EXPECT_EQ(static_cast<int>(*value), row.number) << row.name;
        EXPECT_EQ(EventEnumName(*value), row.name);
    }
    // Covers the members the rows leave out: each number must have a name that leads back to the
    // same number. The lookup is case-sensitive, and numbers just outside the range, -1 and 93,
    // have an empty name.
    for (int n = 0; n < EventEnumCount; ++n) {
        std::string_view name = EventEnumName(static_cast<EventEnum>(n));
        ASSERT_FALSE(name.empty()) << n;
        EXPECT_EQ(static_cast<int>(*EventEnumFromName(name)), n);
    }
    EXPECT_FALSE(EventEnumFromName("loginGameFinish").has_value());
    EXPECT_FALSE(EventEnumFromName("").has_value());
    EXPECT_TRUE(EventEnumName(static_cast<EventEnum>(93)).empty());
    EXPECT_TRUE(EventEnumName(static_cast<EventEnum>(-1)).empty());
}

// RemoveEvent finds a handler through this comparison. If either half were ignored, removing one
// listener's handler could take out another's.
TEST(EventBindingTest, EqualOnlyForSameObjectAndMethod)
{
    Listener a{"A"}, b{"B"};
    EXPECT_TRUE(EventBinding(&a, &Listener::On) == EventBinding(&a, &Listener::On));
    EXPECT_FALSE(EventBinding(&a, &Listener::On) == EventBinding(&b, &Listener::On));
    EXPECT_FALSE(EventBinding(&a, &Listener::On) == EventBinding(&a, &Listener::Other));
}

// A binding made from the derived pointer must equal one made from the base pointer, so that a
// handler registered by one can be removed by the other.
TEST(EventBindingTest, MethodOfABaseBindsToADerivedObject)
{
    struct Panel : Listener {};
    Panel panel;
    panel.name = "P";
    calls.clear();
    EventBinding binding(&panel, &Listener::On);
    EXPECT_TRUE(binding == EventBinding(static_cast<Listener*>(&panel), &Listener::On));
    binding(engine::Args{});
    EXPECT_EQ(calls, (std::vector<std::string>{"P"}));
}

// Registrations aren't merged, and each removal takes away one of them. After the last removal the
// event still has its entry, now with an empty list; RemoveEventEnum is what drops the entry
// itself.
TEST_F(EventMgrTest, HandlerRegisteredTwiceRunsTwiceAndIsRemovedOneAtATime)
{
    Listener a{"A"};
    bus->RegistEvent(EventEnum::TestEvent, EventBinding(&a, &Listener::On));
    bus->RegistEvent(EventEnum::TestEvent, EventBinding(&a, &Listener::On));
    bus->PushEvent(EventEnum::TestEvent);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A"}));
    calls.clear();
    bus->RemoveEvent(EventEnum::TestEvent, EventBinding(&a, &Listener::On));
    bus->PushEvent(EventEnum::TestEvent);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    calls.clear();
    bus->RemoveEvent(EventEnum::TestEvent, EventBinding(&a, &Listener::On));
    bus->PushEvent(EventEnum::TestEvent);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(bus->HasEntry(EventEnum::TestEvent));
}

// From A, B, A the removal leaves A, B. Taking the first match instead would leave B, A and change
// the calling order.
TEST_F(EventMgrTest, RemovalTakesTheLastEqualEntry)
{
    Listener a{"A"}, b{"B"};
    bus->RegistEvent(EventEnum::TestEvent, EventBinding(&a, &Listener::On));
    bus->RegistEvent(EventEnum::TestEvent, EventBinding(&b, &Listener::On));
    bus->RegistEvent(EventEnum::TestEvent, EventBinding(&a, &Listener::On));
    bus->RemoveEvent(EventEnum::TestEvent, EventBinding(&a, &Listener::On));
    bus->PushEvent(EventEnum::TestEvent, engine::Args::Of(3));
    EXPECT_EQ(calls, (std::vector<std::string>{"A:3", "B:3"}));
}

// A removes B while the push is running, yet B is still called in that push and first missing from
// the next. Likewise a handler added during a push waits for the following one.
TEST_F(EventMgrTest, PushWorksOnTheListAsItWasWhenItBegan)
{
    Listener b{"B"}, c{"C"};
    Listener a{"A", bus, &b, &c};
    bus->RegistEvent(EventEnum::TestEvent, EventBinding(&a, &Listener::OnRemoveOther));
    bus->RegistEvent(EventEnum::TestEvent, EventBinding(&b, &Listener::On));
    bus->PushEvent(EventEnum::TestEvent);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    calls.clear();
    bus->PushEvent(EventEnum::TestEvent);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));

    calls.clear();
    // Drops the removing handler so the second half starts with an empty list.
    bus->RemoveEventEnum(EventEnum::TestEvent);
    bus->RegistEvent(EventEnum::TestEvent, EventBinding(&a, &Listener::OnAddOther));
    bus->PushEvent(EventEnum::TestEvent);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    calls.clear();
    // A registers C again during this push, but C appears once because the push works on the list
    // from before that.
    bus->PushEvent(EventEnum::TestEvent);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));
}

// The inner push runs its handler C to the end before A continues, and the outer push then resumes
// with B.
TEST_F(EventMgrTest, PushesNest)
{
    Listener a{"A", bus}, b{"B"}, c{"C"};
    bus->RegistEvent(EventEnum::TestEvent, EventBinding(&a, &Listener::OnPushInner));
    bus->RegistEvent(EventEnum::TestEvent, EventBinding(&b, &Listener::On));
    bus->RegistEvent(EventEnum::RefreshMail, EventBinding(&c, &Listener::On));
    bus->PushEvent(EventEnum::TestEvent);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.outer", "C", "A.after", "B"}));
}

// Removing from an event nobody registered for must not create an entry as a side effect. The two
// later removals each match the registered binding in one half only, by method or by object, and
// so leave it alone. Pushing an event without handlers does nothing.
TEST_F(EventMgrTest, RemovingWhatIsNotThereChangesNothing)
{
    Listener a{"A"}, b{"B"};
    bus->RemoveEvent(EventEnum::RefreshMail, EventBinding(&a, &Listener::On));
    EXPECT_FALSE(bus->HasEntry(EventEnum::RefreshMail));
    bus->RegistEvent(EventEnum::TestEvent, EventBinding(&a, &Listener::On));
    bus->RemoveEvent(EventEnum::TestEvent, EventBinding(&b, &Listener::On));
    bus->RemoveEvent(EventEnum::TestEvent, EventBinding(&a, &Listener::Other));
    bus->PushEvent(EventEnum::TestEvent);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    bus->PushEvent(EventEnum::ReturnMain);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EventMgrTest, RemoveEventEnumStartsAFreshList)
{
    Listener a{"A"}, b{"B"};
    bus->RegistEvent(EventEnum::TestEvent, EventBinding(&a, &Listener::On));
    bus->RemoveEventEnum(EventEnum::TestEvent);
    EXPECT_FALSE(bus->HasEntry(EventEnum::TestEvent));
    bus->PushEvent(EventEnum::TestEvent);
    EXPECT_TRUE(calls.empty());
    bus->RegistEvent(EventEnum::TestEvent, EventBinding(&b, &Listener::On));
    bus->PushEvent(EventEnum::TestEvent);
    EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
}

// An exception passes straight through PushEvent to the caller, and handlers after the failing one
// aren't run. B's empty record shows that.
TEST_F(EventMgrTest, AFailingHandlerEndsThePushAndReachesThePusher)
{
    struct Thrower {
        void On(const engine::Args&) { throw std::runtime_error("handler failed"); }
    } thrower;
    Listener b{"B"};
    bus->RegistEvent(EventEnum::TestEvent, EventBinding(&thrower, &Thrower::On));
    bus->RegistEvent(EventEnum::TestEvent, EventBinding(&b, &Listener::On));
    EXPECT_THROW(bus->PushEvent(EventEnum::TestEvent), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

// After Dispose the calls are accepted but have no effect. The single A after the second Init
// shows that the registration made in between was dropped, not kept for later.
TEST_F(EventMgrTest, NothingFailsAfterDispose)
{
    Listener a{"A"};
    bus->RegistEvent(EventEnum::TestEvent, EventBinding(&a, &Listener::On));
    bus->Dispose();
    EXPECT_FALSE(bus->HasEntry(EventEnum::TestEvent));
    bus->RemoveEvent(EventEnum::TestEvent, EventBinding(&a, &Listener::On));
    bus->RegistEvent(EventEnum::TestEvent, EventBinding(&a, &Listener::On));
    bus->PushEvent(EventEnum::TestEvent);
    bus->RemoveEventEnum(EventEnum::TestEvent);
    EXPECT_TRUE(calls.empty());
    bus->Init();
    bus->RegistEvent(EventEnum::TestEvent, EventBinding(&a, &Listener::On));
    bus->PushEvent(EventEnum::TestEvent);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

// A stand-in for an engine handle: reports "gone" once its flag drops.
template <class T>
struct FakeHandle {
    T* object;
    const bool* alive;
    // Reads the flag at the moment of the call. Since alive is a pointer, the test can change the
    // answer after the handle has gone into the binding.
    T* Get() const { return *alive ? object : nullptr; }
};

// The handler stays registered, but the binding has to ask the handle again on each push and skip
// the call when it gets null.
TEST_F(EventMgrTest, HandlerBoundThroughAHandleIsSkippedOnceItsObjectIsGone)
{
    Listener a{"A"};
    bool alive = true;
    bus->RegistEvent(EventEnum::TestEvent, EventBinding(FakeHandle<Listener>{&a, &alive}, &Listener::On));
    bus->PushEvent(EventEnum::TestEvent);
    alive = false;
    bus->PushEvent(EventEnum::TestEvent);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

// Panels come and go by the thousand: removing each handler must not walk all the others. The
// removals are timed against the registrations of the same handlers, so a loaded machine or the
// sanitizers slow both alike; a scan per removal costs thousands of times more than a registration.
TEST_F(EventMgrTest, ManyHandlersAreRemovedInAnyOrderWithoutAScanEach)
{
    constexpr int count = 100000;
    // Sized once up front and never grown, because the bindings hold the addresses of its
    // elements.
    std::vector<Listener> listeners(count);
    for (int i = 0; i < count; ++i) listeners[static_cast<size_t>(i)].name = std::to_string(i);
    // Both directions are timed, since a search from either end of the list would be fast for one
    // order and slow for the other.
    for (bool reverse : {false, true}) {
        const auto registering = std::chrono::steady_clock::now();
        for (Listener& l : listeners) bus->RegistEvent(EventEnum::TestEvent, EventBinding(&l, &Listener::On));
        const std::chrono::duration<double> registered = std::chrono::steady_clock::now() - registering;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i) {
            Listener& l = listeners[static_cast<size_t>(reverse ? count - 1 - i : i)];
            bus->RemoveEvent(EventEnum::TestEvent, EventBinding(&l, &Listener::On));
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        // If registering takes 0.05 s, the removals may take 20 * 0.05 + 0.5 = 1.5 s. The fixed
        // half second absorbs timer noise when registering is very quick.
        EXPECT_LT(took.count(), 20 * registered.count() + 0.5) << (reverse ? "newest first" : "oldest first");
        // Nothing may be left over, as the next round and the check after the loop rely on an
        // empty list.
        EXPECT_EQ(bus->HandlerCount(EventEnum::TestEvent), 0);
    }
    // Removals leave holes that are closed later; what was not removed still runs.
    for (int i = 0; i < 40; ++i)
        bus->RegistEvent(EventEnum::TestEvent, EventBinding(&listeners[static_cast<size_t>(i % 4)], &Listener::On));
    // Listeners 0 to 3 are registered ten times each in turn, and these 30 removals take all ten
    // of 0, 1 and 2. That leaves the ten entries of listener 3, spread between the holes.
    for (int i = 0; i < 30; ++i)
        bus->RemoveEvent(EventEnum::TestEvent, EventBinding(&listeners[static_cast<size_t>(i % 3)], &Listener::On));
    bus->PushEvent(EventEnum::TestEvent);
    EXPECT_EQ(calls, (std::vector<std::string>{"3", "3", "3", "3", "3", "3", "3", "3", "3", "3"}));
}

}  // namespace
