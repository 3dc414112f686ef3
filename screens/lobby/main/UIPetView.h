#pragma once
// The empty tab view of the picture-book tab (the book opens as its own panel); always kept hidden.
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "screens/lobby/main/IUIView.h"

class UIPetView : public engine::Component, public IUIView {
public:
    void Init() override {}
    void ShowUI(bool show) override { Object().SetActive(show); }
};
