#pragma once
// A picture: a sprite tinted by the colour, drawn simple (stretched to the rect), sliced (nine-slice
// by the sprite's border) or filled (a horizontal, vertical or radial part of it by fillAmount).
//
// - Without a sprite it fills the rect with its colour. With a sprite name that does not resolve
//   (SetMissingSprite, or a template naming one that is not found) it draws a labelled placeholder:
//   a tinted rounded rectangle with the name, so screens show before their art exists. While a
//   template's sprite is still loading it draws nothing: the placeholder is for art that is not
//   there, not for art on its way.
// - Materials: Grey draws the sprite (or colour) in grey; HoleOverlay draws the colour everywhere
//   except a clear rectangle (the hole: centre and half sizes in the image's local units), and hits
//   inside the hole fall through to what lies below.
// - Enabled (Component::SetEnabled) hides the image without deactivating the object.
// Template properties: "sprite" (a name for SpriteSource), "color", "raycastTarget", "imageType"
// (Simple / Sliced / Filled; "type" names the component), "fillMethod", "fillOrigin", "fillAmount",
// "fillClockwise", "preserveAspect", "material" (Default / Grey / HoleOverlay).
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right,
// 2 top, 3 left.
enum class ImageMaterial { Default, Grey, HoleOverlay };

class Image : public Graphic, public ILayoutElement {
public:
    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr s);
    // The sprite's name, or the missing name a placeholder shows; empty for none.
    const std::string& SpriteName() const { return spriteName; }
    // Shows the placeholder for a picture that is not (yet) there.
    void SetMissingSprite(std::string name);
    bool IsPlaceholder() const { return !sprite && !spriteName.empty() && !loading; }
    // The template's sprite is asked for and not answered yet: nothing is drawn meanwhile.
    bool IsLoading() const { return loading; }

    ImageType Type() const { return type; }
    void SetType(ImageType t);
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod m);
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool on);
    float FillAmount() const { return fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool on);

    ImageMaterial Material() const { return material; }
    void SetMaterial(ImageMaterial m);
    Vector2 HoleCenter() const { return holeCenter; }
    Vector2 HoleHalfSize() const { return holeHalfSize; }
    void SetHole(Vector2 center, Vector2 halfSize);
    // The same by the hole's full width and height (the guide overlay's "_SliderX", "_SliderY").
    void SetHoleRect(Vector2 center, Vector2 size) { SetHole(center, size * 0.5f); }

    // Sizes the rect to the sprite's pixel size (one reference unit per pixel).
    void SetNativeSize();

    void OnDraw(DrawContext& context) override;
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    void Deserialize(const Properties& properties) override;

private:
    void DrawSimple(DrawContext& ctx, const Rect& r, Color c, const Bitmap* bitmap, Rect uv);
    void DrawSliced(DrawContext& ctx, const Rect& r, Color c, const Bitmap* bitmap);
    void DrawFilled(DrawContext& ctx, const Rect& r, Color c, const Bitmap* bitmap, Rect uv);
    void DrawHole(DrawContext& ctx, const Rect& r, Color c);
    void DrawPlaceholder(DrawContext& ctx, const Rect& r, Color c);

    SpritePtr sprite;
    std::string spriteName;
    bool loading = false;  // the template's sprite is asked for and has not answered yet
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;
    ImageMaterial material = ImageMaterial::Default;
    Vector2 holeCenter;
    Vector2 holeHalfSize;
};

}  // namespace engine
