/*
 * Checks the conversions between delimited text and sets, lists, maps, pairs and points, and the
 * strict number parsing of DelimitedText. Good text is checked for order, duplicates and round
 * trips. Damaged text must lose its bad entries, keep the good ones and log one error per call.
 * LogCapture collects the lines logged during its lifetime, so the tests open a new one wherever
 * the count has to start from zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/codecs/ClassExtend.h"
#include "core/codecs/DelimitedText.h"
#include "engine/testing/LogCapture.h"

namespace {

TEST(ClassExtendTest, IntSetRoundTripKeepsInsertionOrder)
{
    OrderedSet<int32_t> set{7, 3, 11};
    EXPECT_EQ(ClassExtend::HashSetIntToString(set), "7,3,11");
    EXPECT_EQ(ClassExtend::StringToHashSetInt("7,3,11"), set);
    EXPECT_EQ(ClassExtend::HashSetIntToString(OrderedSet<int32_t>{5}), "5");
    EXPECT_EQ(ClassExtend::HashSetIntToString({}), "");
    EXPECT_TRUE(ClassExtend::StringToHashSetInt("").Empty());
    // A repeated value keeps the place of its first appearance, so 4,4,2,4 comes back as 4,2.
    EXPECT_EQ(ClassExtend::HashSetIntToString(ClassExtend::StringToHashSetInt("4,4,2,4")), "4,2");
}

TEST(ClassExtendTest, StringSetRoundTrip)
{
    OrderedSet<std::string> set{"ZhaoYun", "GuanYu"};
    EXPECT_EQ(ClassExtend::HashSetStringToString(set), "ZhaoYun,GuanYu");
    EXPECT_EQ(ClassExtend::StringToHashSetString("ZhaoYun,GuanYu,ZhaoYun"), set);
    EXPECT_EQ(ClassExtend::HashSetStringToString(OrderedSet<std::string>{"one"}), "one");
    EXPECT_TRUE(ClassExtend::StringToHashSetString("").Empty());
}

// Lists keep duplicates, unlike sets. In an id and string pair the text is cut at the first colon
// only, so 2:a:b gives id 2 with the value a:b. Maps are written in the order their keys were set,
// 12 before 4.
TEST(ClassExtendTest, ListsOfNumbersAndPairs)
{
    EXPECT_EQ(ClassExtend::StringToListCommon("3,1,3"), (std::vector<int32_t>{3, 1, 3}));
    EXPECT_EQ(ClassExtend::CommonStringToIntStrList("1:攻击+5,2:a:b"),
              (std::vector<IntIdAndStringValue>{{1, "攻击+5"}, {2, "a:b"}}));
    EXPECT_EQ(ClassExtend::CommonStringToList("1:100,6:2"), (std::vector<IntIdAndIntValue>{{1, 100}, {6, 2}}));
    OrderedMap<int32_t, int32_t> weapons;
    weapons.Set(12, 3);
    weapons.Set(4, 0);
    EXPECT_EQ(ClassExtend::DicIntIntToString(weapons), "12:3,4:0");
    EXPECT_EQ(ClassExtend::StringToDicIntInt("12:3,4:0"), weapons);
}

// Text without two parts yields the zero vector.
TEST(ClassExtendTest, PointFromText)
{
    EXPECT_EQ(ClassExtend::StringToVector2("1.5:-20"), (engine::Vector2{1.5f, -20.f}));
    EXPECT_EQ(ClassExtend::StringToVector2("7"), (engine::Vector2{}));
    EXPECT_EQ(ClassExtend::StringToVector2(""), (engine::Vector2{}));
}

// An empty list sums to 0. The first operand is 2 to the power of 64, one more than an unsigned
// 64-bit integer holds, so a sum that passed through a built-in type would go wrong.
TEST(ClassExtendTest, SumOfBigIntegers)
{
    using engine::BigInteger;
    EXPECT_EQ(ClassExtend::ListSum({}), BigInteger(0));
    EXPECT_EQ(ClassExtend::ListSum({BigInteger::Parse("18446744073709551616"), BigInteger(-16)}),
              BigInteger::Parse("18446744073709551600"));
}

// One error line per damaged text, however many of its entries are bad: it names the count and the first.
TEST(ClassExtendTest, DamagedTextSkipsTheBadEntriesWithOneLogLine)
{
    // The line field is searched for inside the logged message, so the message may carry more text
    // around it.
    struct Case {
        std::string text;
        std::vector<int32_t> kept;
        const char* line;
    };
    // Entry numbers count from 0 and include the bad ones: in 7,a,,b the entries 1, 2 and 3 fail
    // and entry 1 is named. A trailing comma makes a last empty entry, spaces aren't trimmed, and
    // 99999999999 is refused for exceeding 32 bits. 100000 commas separate 100001 empty entries,
    // which still give one line.
    const Case cases[] = {
        {"1,x,3", {1, 3}, "StringToListCommon: skipped malformed entry 1 \"x\""},
        {"1,,3", {1, 3}, "StringToListCommon: skipped malformed entry 1 \"\""},
        {"1,2,", {1, 2}, "StringToListCommon: skipped malformed entry 2 \"\""},
        {"99999999999,5", {5}, "StringToListCommon: skipped malformed entry 0 \"99999999999\""},
        {" 4,5", {5}, "StringToListCommon: skipped malformed entry 0 \" 4\""},
        {"1.5,2", {2}, "StringToListCommon: skipped malformed entry 0 \"1.5\""},
        {"7,a,,b", {7}, "StringToListCommon: skipped 3 malformed entries, the first entry 1 \"a\""},
        {std::string(100000, ','), {}, "StringToListCommon: skipped 100001 malformed entries, the first entry 0 \"\""},
    };
    for (const Case& c : cases) {
        // Cut to 20 characters so that the row of 100000 commas doesn't flood a failure report.
        SCOPED_TRACE(c.text.substr(0, 20));
        LogCapture log;
        EXPECT_EQ(ClassExtend::StringToListCommon(c.text), c.kept);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].message.find(c.line), std::string::npos) << log.lines[0].message;
        EXPECT_EQ(log.lines[0].type, engine::LogType::Error);
        // The set form reads the same text and must also log once. No row keeps a duplicate, so
        // the set's count equals the size of the kept list.
        LogCapture setLog;
        EXPECT_EQ(ClassExtend::StringToHashSetInt(c.text).Count(), c.kept.size());
        EXPECT_EQ(setLog.Count(engine::LogType::Error), 1);
    }
    LogCapture clean;
    EXPECT_EQ(ClassExtend::StringToListCommon("1,2"), (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(clean.lines.empty());

    // Four damaged texts, four errors in total. In the second, 3 lacks a colon and z isn't a
    // number, while 5:6:7 is accepted as 5 and 6 with the third part ignored; a string value would
    // have kept the rest.
    LogCapture log;
    EXPECT_EQ(ClassExtend::CommonStringToIntStrList("1:a,bad,x:y"), (std::vector<IntIdAndStringValue>{{1, "a"}}));
    EXPECT_EQ(ClassExtend::CommonStringToList("1:2,3,4:z,5:6:7"), (std::vector<IntIdAndIntValue>{{1, 2}, {5, 6}}));
    EXPECT_EQ(ClassExtend::StringToDicIntInt("1:2,:3,4").Count(), 1u);
    EXPECT_EQ(ClassExtend::StringToVector2("a:1"), (engine::Vector2{}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 4);
}

// The whole field must be a number in range, with at most one sign. A parser that skipped a plus
// and read on would take +-5 for -5. Hex and nan are refused although the C library's strtof
// accepts them.
TEST(DelimitedTextTest, StrictNumberFields)
{
    EXPECT_EQ(DelimitedText::ParseInt32("-12"), -12);
    EXPECT_EQ(DelimitedText::ParseInt32("+7"), 7);
    EXPECT_EQ(DelimitedText::ParseInt32("2147483647"), 2147483647);
    EXPECT_FALSE(DelimitedText::ParseInt32("2147483648"));
    EXPECT_FALSE(DelimitedText::ParseInt32("12a"));
    EXPECT_FALSE(DelimitedText::ParseInt32("+-5"));
    EXPECT_FALSE(DelimitedText::ParseInt32("++5"));
    EXPECT_FALSE(DelimitedText::ParseInt32("+"));
    EXPECT_FALSE(DelimitedText::ParseInt32(""));
    EXPECT_FALSE(DelimitedText::ParseInt32("-"));
    EXPECT_EQ(DelimitedText::ParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_FALSE(DelimitedText::ParseFloat("0x10"));
    EXPECT_FALSE(DelimitedText::ParseFloat("nan"));
    EXPECT_EQ(DelimitedText::ParseFloat("-0.25"), -0.25f);
    // Empty fields between separators count, yet empty text splits into no fields at all, which is
    // why an empty string reads as an empty list and not as one malformed entry.
    EXPECT_EQ(DelimitedText::Split("a,,b", ',').size(), 3u);
    EXPECT_TRUE(DelimitedText::Split("", ',').empty());
}

}  // namespace
