#pragma once
// A tab view of the lobby: Init prepares it (the lobby calls it at each opening, for the stages and
// achievement views only), ShowUI shows or hides it and runs its own show or hide steps.
class IUIView {
public:
    virtual ~IUIView() = default;
    virtual void Init() = 0;
    virtual void ShowUI(bool show) = 0;
};
