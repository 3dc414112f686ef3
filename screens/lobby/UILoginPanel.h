#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// The login panel (24) until the login screens are built: it shows that the Login state was reached
// and pushes LoginGameFinish at every showing, so the entry panel goes; no account is chosen.
#include "ui/panels/UIBase.h"

class UILoginPanel : public UIBase {
public:
    void Init() override {}
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override {}
};
