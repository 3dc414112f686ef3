/*
 * Keeps one layout per kind in a table ordered by the kind's number, and fills counter formats
 * with a count.
 */
#include "screens/lobby/book/BookKinds.h"

#include <string>

namespace BookKinds {

namespace {

// The position is the key: row 0 belongs to kind 1, so moving or inserting a row shifts the kinds
// after it.
constexpr Layout Layouts[] = {
    {"政令", "", 225.f, "", ItemRow},
    {"锦囊", "锦囊：{0}/{1}", 225.f, ItemRow, ItemRow},
    {"阵图", "阵图：{0}/{1}", 225.f, ItemRow, ItemRow},
    {"法术", "法术：{0}/{1}", 225.f, ItemRow, ItemRow},
    {"Boss", "Boss：{0}/{1}", 240.f, BossRow, BossRow},
    {"强化士兵", "强化士兵：{0}/{1}", 275.f, StrengthRow, StrengthRow},
    {"蜡封", "蜡封：{0}/{1}", 225.f, ItemRow, ItemRow},
    {"武器", "武器：{0}/{1}", 240.f, ItemRow, WeaponRow},
    {"礼包", "礼包：{0}/{1}", 225.f, ItemRow, ItemRow},
    {"贡品", "贡品：{0}/{1}", 225.f, ItemRow, ItemRow},
};

}  // namespace

std::optional<Layout> Of(EBookType type)
{
    // Kind 1 gives index 0 and kind 10 gives 9; kind 0 gives -1 and falls out as nullopt.
    const int index = static_cast<int>(type) - 1;
    if (index < 0 || index >= static_cast<int>(std::size(Layouts))) return std::nullopt;
    return Layouts[index];
}

std::string CountText(std::string_view format, size_t count)
{
    std::string text(format);
    const std::string number = std::to_string(count);
    // Only the first place of each mark is filled: "{0}/{1}" with 12 becomes "12/12".
    for (std::string_view mark : {"{0}", "{1}"})
        if (size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), number);
    return text;
}

}  // namespace BookKinds
