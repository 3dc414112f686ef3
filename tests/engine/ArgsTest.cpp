/*
 * Checks a positional pack of mixed values: reading each back by index and type, the conversions
 * allowed between types, and the logged error and default value that a bad read gives.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Args.h"
#include "engine/Log.h"

namespace {

enum class Kind { None = 0, Hero = 1, Boss = 9 };

TEST(ArgsTest, ValuesReadBackByPosition)
{
    engine::Args args = engine::Args::Of(1, std::string("text"), Kind::Boss);
    EXPECT_EQ(args.Size(), 3u);
    EXPECT_EQ(args.Get<int>(0), 1);
    EXPECT_EQ(args.Get<std::string>(1), "text");
    EXPECT_EQ(args.Get<Kind>(2), Kind::Boss);
    EXPECT_TRUE(engine::Args{}.Empty());
}

TEST(ArgsTest, AnIntReadsAsAnEnumAndAStringLiteralAsText)
{
    // The plain 9 reads as Kind::Boss because that is the enumerator's value, and the character
    // literal reads back as std::string.
    engine::Args args = engine::Args::Of(9, "literal");
    EXPECT_TRUE(args.Is<Kind>(0));
    EXPECT_EQ(args.Get<Kind>(0), Kind::Boss);
    EXPECT_EQ(args.Get<std::string>(1), "literal");
}

TEST(ArgsTest, WrongTypeOrMissingPositionLogsAndGivesTheDefault)
{
    std::vector<std::string> errors;
    engine::Log::SetEcho(false);
    int hook = engine::Log::AddHook([&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Error) errors.push_back(m);
    });
    engine::Args args = engine::Args::Of(std::string("not a number"));
    EXPECT_FALSE(args.Is<int>(0));
    EXPECT_EQ(args.Get<int>(0), 0);
    // Position 5 lies outside a pack of one. The reads in this test must log two errors in total,
    // the second naming the position and the size.
    EXPECT_EQ(args.Get<std::string>(5), "");
    EXPECT_EQ(args.At(0).type(), typeid(std::string));
    EXPECT_FALSE(args.At(5).has_value());
    engine::Log::RemoveHook(hook);
    engine::Log::SetEcho(true);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("position 5 of 1"), std::string::npos);
}

}  // namespace
