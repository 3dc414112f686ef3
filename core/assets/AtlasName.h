#pragma once
// The sprite atlases; an atlas lives at "Atlas/" + its member name + ".spriteatlasv2".
#include <string>
#include <string_view>

enum class AtlasName {
    Camp = 0,
    Difficulty = 1,
    FaShu = 2,
    GongPin = 3,
    Head = 4,
    JinNang = 5,
    LiHe = 6,
    Weapon = 7,
    ZhengLing = 8,
    ZhenTu = 9,
    Common = 10,
    Achievement = 11,
};

// The member name; the number as text for a value outside the enum.
std::string AtlasNameText(AtlasName atlas);
std::string AtlasPath(AtlasName atlas);
