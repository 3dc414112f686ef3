#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the lobby (panel 4) until it is built: one button that starts a new run, so a run is
// reachable on screen from the login.
#include "ui/panels/UIBase.h"

class UIMainPanel : public UIBase {
public:
    void Init() override;
    void Show(const engine::Args&) override {}
    void Hide() override {}
    void Dispose() override {}
    void StartGame();
};
