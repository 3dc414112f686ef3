#pragma once
// The base of every panel component. The panel manager keeps this contract:
// - uiID is set before Init and before every Show;
// - Init runs once per created instance, under its layer, before its first Show;
// - each opening runs Show with the opener's arguments, makes the panel visible, then calls the
//   opener's callback; an open panel is never shown again;
// - each close runs Hide, then either Dispose and destruction or hiding and keeping;
// - a kept panel swept later gets Dispose before it is destroyed.
#include "engine/Args.h"
#include "engine/scene/Component.h"

class UIBase : public engine::Component {
public:
    int uiID = 0;

    virtual void Init() = 0;
    virtual void Show(const engine::Args& args) = 0;
    virtual void Hide() = 0;
    virtual void Dispose() = 0;

    // Closes this panel's id through the panel manager, then plays the closing sound when asked.
    void CloseUI(bool playSound);
    void SetVisible(bool b);
};
