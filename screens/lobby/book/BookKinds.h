#pragma once
// How the item pages and the stand-alone item list lay out each kind: title, the page's counter,
// the cell height (every cell is 225 wide) and the row templates.
#include <optional>
#include <string_view>

#include "screens/lobby/book/UIBookData.h"

namespace BookKinds {

inline constexpr float CellWidth = 225.f;

struct Layout {
    std::string_view title;
    std::string_view pageCounter;  // {0}/{1} both the number of entries
    float cellHeight;
    std::string_view pageRow;   // the row template of the book's page
    std::string_view panelRow;  // the row template of the stand-alone list panel
};

inline constexpr std::string_view ItemRow = "UIBookPanel/UIBookItem";
inline constexpr std::string_view BossRow = "UIBookPanel/UIBookBossItem";
inline constexpr std::string_view StrengthRow = "UIBookPanel/UIBookStrengthItem";
inline constexpr std::string_view WeaponRow = "UIBookPanel/UIBookWeaponItem";
inline constexpr std::string_view PanelCounter = "{0}/{1}";

// The layout of kinds 1 to 10; none for heroes and values outside the kinds.
std::optional<Layout> Of(EBookType type);
// The format with both placeholders filled with the count.
std::string CountText(std::string_view format, size_t count);

}  // namespace BookKinds
