#pragma once
// The notice panel (38): its template's text as it is.
#include "ui/panels/UIBase.h"

class UINoticePanel : public UIBase {
public:
    void Init() override {}
    void Show(const engine::Args&) override {}
    void Hide() override {}
    void Dispose() override {}
};
