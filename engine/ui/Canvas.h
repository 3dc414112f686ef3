#pragma once
// The UI root's component and its scaler. The canvas is ReferenceResolution (1080 x 1920) reference
// units scaled to the output: the scale factor (pixels per reference unit) interpolates, in log
// space, between matching the width (match 0) and the height (match 1). The root's rect is kept at
// the output size in reference units, centred on the world origin (see RectMath.h).
//
// Canvases draw in the order of their root objects, each after the ones with a lower SortingOrder.
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

class Canvas : public Component {
public:
    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 size);
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float m);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // Output pixels per reference unit at the current output size.
    float ScaleFactor() const;
    // Sets the root rect to the output size in reference units (the UI system does this every frame).
    void FitToScreen();

    // The first active root canvas, the one the camera shows; null when there is none.
    static Canvas* Main();

protected:
    void Awake() override;
    void Deserialize(const Properties& properties) override;

private:
    Vector2 referenceResolution{1080, 1920};
    float match = 0.5f;
    int sortingOrder = 0;
};

// The UI root: a top-level "Canvas" object with a Canvas component and full-screen children "0" to
// "8" (the layer parents; "7" is not a layer but exists so indices stay stable). Returns the existing
// root when one is already there.
SceneObject* CreateUiRoot();

}  // namespace engine
