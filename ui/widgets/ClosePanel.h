#pragma once
// A tap catcher whose click handler is replaced by its owner (the run screens' information views
// close themselves with it).
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

class ClosePanel : public engine::Component, public engine::IPointerClickHandler {
public:
    using OnPointerClickHandle = std::function<void(engine::PointerEventData&)>;
    void SetOnPointerClickHandle(OnPointerClickHandle handler) { handle = std::move(handler); }
    void OnPointerClick(engine::PointerEventData& data) override
    {
        if (handle) handle(data);
    }

private:
    OnPointerClickHandle handle;
};
