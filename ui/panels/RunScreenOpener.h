#pragma once
// The run screen as the app opens it: the battle panel opens (or, when it is open, is told to reset
// through ResetGame), and once it is up the main and camp panels close with any result panel of the
// run before. Installs itself as the run screen seam on wake-up.
#include <functional>

#include "core/shell/RunScreenShell.h"
#include "engine/scene/Component.h"

class RunScreenOpener : public engine::Component, public RunScreenShell {
public:
    void ShowRunScreen(std::function<void()> shown) override;

protected:
    void Awake() override;
};
