/*
 * Stores each listener's number beside its button's handle, so that unbinding removes just these
 * listeners and passes over buttons that are gone.
 */
#include "ui/widgets/ButtonBindings.h"

#include "engine/ui/widgets/Button.h"

void ButtonBindings::Bind(engine::Owner owner, const engine::Handle<engine::Button>& button,
                          std::function<void()> handler)
{
    if (engine::Button* b = button.Get()) bound.push_back({button, b->onClick.AddListener(owner, std::move(handler))});
}

void ButtonBindings::UnbindAll()
{
    for (const Bound& entry : bound)
        if (engine::Button* b = entry.button.Get()) b->onClick.RemoveListener(entry.listener);
    bound.clear();
}
