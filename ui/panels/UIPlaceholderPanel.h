#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// The panel of a screen that is not built yet (lobby, run screen, round win and defeat, perfect hit,
// beginner heroes): it opens and closes by id like any panel, so the logic that opens it and waits
// for it goes on; each screen's own panel replaces its template.
#include "ui/panels/UIBase.h"

class UIPlaceholderPanel : public UIBase {
public:
    void Init() override {}
    void Show(const engine::Args&) override {}
    void Hide() override {}
    void Dispose() override {}
};
