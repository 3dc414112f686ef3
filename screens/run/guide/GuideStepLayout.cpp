/*
 * Turns a step's type number into a fixed layout row, and its type and reverse flag into a text
 * box and the visibility of each box. It keeps no state, so the answers depend only on the
 * arguments.
 */
#include "screens/run/guide/GuideStepLayout.h"

#include <array>

namespace {

constexpr int HandTicks = 6;
constexpr int LookTicks = 4;

// Index = type - 1.
constexpr std::array<GuideStepLayout, 6> Layouts = {{
    {true, false, false, true, GuideTarget::None, GuideHole::Closed, 0},
    {false, false, true, false, GuideTarget::Required, GuideHole::OverTarget, HandTicks},
    {false, false, true, false, GuideTarget::Required, GuideHole::OverTarget, HandTicks},
    {true, true, false, true, GuideTarget::LookedUp, GuideHole::OverTarget, LookTicks},
    {true, false, false, true, GuideTarget::LookedUp, GuideHole::OverTarget, LookTicks},
    {true, false, false, true, GuideTarget::None, GuideHole::WholeRoot, 0},
}};

constexpr int32_t HandOnly = 2;
constexpr int32_t NoCharacter = 6;

}  // namespace

std::optional<GuideStepLayout> LayoutOfGuideType(int32_t type)
{
    // Checked before the cast, since type 0 would give index -1 and wrap to a huge size_t. Type 1
    // reads row 0, type 6 the last row, and type 7 gets no layout.
    if (type < 1 || type > static_cast<int32_t>(Layouts.size())) return std::nullopt;
    return Layouts[static_cast<size_t>(type - 1)];
}

GuideTextBox TextBoxOfGuideStep(int32_t type, int32_t reverse)
{
    if (type == NoCharacter) return GuideTextBox::NoCharacter;
    return reverse != 0 ? GuideTextBox::CharacterReverse : GuideTextBox::Character;
}

bool GuideTextBoxShown(GuideTextBox box, int32_t type, int32_t reverse)
{
    // Type 4 with reverse 1 shows only the reversed box; type 6 shows only its own box, whatever
    // reverse says.
    const bool talks = type != HandOnly && type != NoCharacter;
    switch (box) {
        case GuideTextBox::Character:
            return talks && reverse == 0;
        case GuideTextBox::CharacterReverse:
            return talks && reverse == 1;
        case GuideTextBox::NoCharacter:
            return type == NoCharacter;
    }
    return false;
}
