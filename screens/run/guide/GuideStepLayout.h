#pragma once
// How the overlay lays out a tutorial step of each type (1 to 6): which layers and pointers show,
// whether the step has a target and where the hole goes. Another type has no layout: the overlay then
// changes nothing but the text.
#include <cstdint>
#include <optional>

enum class GuideTarget { None, Required, LookedUp };
enum class GuideHole { Closed, OverTarget, WholeRoot };
enum class GuideTextBox { Character, CharacterReverse, NoCharacter };

struct GuideStepLayout {
    bool plainLayer = false;
    bool arrow = false;
    bool hand = false;
    bool continueButton = false;
    GuideTarget target = GuideTarget::None;
    GuideHole hole = GuideHole::Closed;
    // 500 ms looks for a target that is not there yet; a required one missing at a look skips its group.
    int retryTicks = 0;
};

std::optional<GuideStepLayout> LayoutOfGuideType(int32_t type);

// The text box a step writes into, and whether each box shows: a type 2 step shows none.
GuideTextBox TextBoxOfGuideStep(int32_t type, int32_t reverse);
bool GuideTextBoxShown(GuideTextBox box, int32_t type, int32_t reverse);
