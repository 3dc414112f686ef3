/*
 * Turns an atlas value into its name and, through that name, into the atlas's path.
 */
#include "core/assets/AtlasName.h"

#include <array>

std::string AtlasNameText(AtlasName atlas)
{
    // Indexed by enum value, so the order must follow AtlasName: Head = 4 picks the fifth entry.
    static constexpr std::array<std::string_view, 12> names = {"Camp",      "Difficulty", "FaShu",  "GongPin",
                                                               "Head",      "JinNang",    "LiHe",   "Weapon",
                                                               "ZhengLing", "ZhenTu",     "Common", "Achievement"};
    const auto index = static_cast<std::size_t>(atlas);
    return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(atlas));
}

std::string AtlasPath(AtlasName atlas)
{
    return "Atlas/" + AtlasNameText(atlas) + ".spriteatlasv2";
}
