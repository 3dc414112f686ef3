#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the achievements tab (tab 4) until it is built: the lobby shows and hides it; it has no content.
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "screens/lobby/main/IUIView.h"

class UIAchievementView : public engine::Component, public IUIView {
public:
    void Init() override {}
    void ShowUI(bool show) override { Object().SetActive(show); }
};
