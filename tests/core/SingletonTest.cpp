/*
 * Checks that a plain singleton is constructed once per type, survives Dispose as the same object,
 * and is built afresh only after ResetSingletonsForTests. Constructor runs are counted in a
 * global, which the tests that read it zero themselves after the reset.
 */
#include <gtest/gtest.h>

#include "core/singleton/Singleton.h"
#include "core/singleton/SingletonReset.h"

namespace {

int constructed = 0;

class ManagerA : public Singleton<ManagerA> {
public:
    ManagerA() { ++constructed; }
    void Init() override { ++inits; }
    void Dispose() override { value = 0; }
    int inits = 0;
    int value = 0;
};

class ManagerB : public Singleton<ManagerB> {
public:
    void Init() override {}
    void Dispose() override {}
};

TEST(SingletonTest, InstanceIsMadeOnceAndKeptAcrossDispose)
{
    ResetSingletonsForTests();
    constructed = 0;
    ManagerA& first = ManagerA::Instance();
    first.value = 7;
    first.Init();
    first.Dispose();
    ManagerA& second = ManagerA::Instance();
    second.Init();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(constructed, 1);
    // Both Init calls land on one object, so its counter reads 2; a rebuilt instance would show 1.
    EXPECT_EQ(second.inits, 2);
    EXPECT_EQ(second.value, 0);
}

TEST(SingletonTest, EachTypeHasItsOwnInstance)
{
    // Pointers to unrelated classes cannot be compared directly, hence the casts.
    EXPECT_NE(static_cast<void*>(&ManagerA::Instance()), static_cast<void*>(&ManagerB::Instance()));
}

TEST(SingletonTest, TestResetStartsFromAFreshInstance)
{
    ResetSingletonsForTests();
    constructed = 0;
    ManagerA::Instance().value = 5;
    ResetSingletonsForTests();
    EXPECT_EQ(ManagerA::Instance().value, 0);
    EXPECT_EQ(constructed, 2);
}

}  // namespace
