#pragma once
// The drag relay of the player detail and the reward preview: the common relay under the name their
// templates give it.
#include "ui/widgets/UICommonDragView.h"

class UIIntroductionDragView : public UICommonDragView {};
