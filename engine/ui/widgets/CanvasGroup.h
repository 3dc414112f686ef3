#pragma once
// Alpha, interaction and raycast blocking for a whole subtree (see GroupHooks.h for their effect).
// Template properties: "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
#include "engine/scene/Component.h"
#include "engine/ui/GroupHooks.h"

namespace engine {

class CanvasGroup : public Component, public ICanvasGroup {
public:
    float Alpha() const { return alpha; }
    // Clamped to 0..1.
    void SetAlpha(float a);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts = on; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups = on; }

    float GroupAlpha() const override { return alpha; }
    bool GroupInteractable() const override { return interactable; }
    bool GroupBlocksRaycasts() const override { return blocksRaycasts; }
    bool IgnoreParentGroups() const override { return ignoreParentGroups; }

protected:
    void Deserialize(const Properties& properties) override;

private:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
