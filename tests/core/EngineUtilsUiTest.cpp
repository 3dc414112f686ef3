/*
 * Checks the UI helpers of EngineUtils against real engine objects: greying an image directly or
 * through its button, turning a bitmap into a sprite, and mapping a world position into a panel's
 * local space. Tests that need scene objects first put a Scene on the stack.
 */
#include <gtest/gtest.h>

#include "core/helpers/EngineUtils.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"

namespace {

TEST(EngineUtilsUiTest, GreyAndBackToTheDefaultLook)
{
    engine::Scene scene;
    engine::Image* image = engine::SceneObject::Create("Lock")->AddComponent<engine::Image>();
    // Clearing grey on an image that never had it must leave the default material, so the flag
    // sets a state and doesn't toggle it.
    EngineUtils::SetGray(*image, false);
    EXPECT_EQ(image->Material(), engine::ImageMaterial::Default);
    EngineUtils::SetGray(*image, true);
    EXPECT_EQ(image->Material(), engine::ImageMaterial::Grey);
    EngineUtils::SetGray(*image, false);
    EXPECT_EQ(image->Material(), engine::ImageMaterial::Default);
}

TEST(EngineUtilsUiTest, ButtonFormGreysTheButtonsOwnImage)
{
    engine::Scene scene;
    engine::SceneObject* object = engine::SceneObject::Create("Start");
    engine::Image* image = object->AddComponent<engine::Image>();
    engine::Button* button = object->AddComponent<engine::Button>();
    EngineUtils::SetGray(*button, true);
    EXPECT_EQ(image->Material(), engine::ImageMaterial::Grey);
    EngineUtils::SetGray(*button, false);
    EXPECT_EQ(image->Material(), engine::ImageMaterial::Default);
    // No Image was added to this button's object. There is nothing to assert afterwards; the call
    // just has to return.
    engine::Button* bare = engine::SceneObject::Create("Bare")->AddComponent<engine::Button>();
    EngineUtils::SetGray(*bare, true);
}

// The sprite covers all 64 by 32 pixels with its pivot at (0, 0), not at the centre. A null bitmap
// gives a null sprite.
TEST(EngineUtilsUiTest, SpriteOfAWholePictureWithItsPivotAtTheCorner)
{
    auto sprite = EngineUtils::Texture2DToSprite(engine::Bitmap::Filled(64, 32, 0xff0000ff), "avatar");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->PixelRect(), (engine::Rect{0, 0, 64, 32}));
    EXPECT_EQ(sprite->Pivot(), (engine::Vector2{0, 0}));
    EXPECT_EQ(EngineUtils::Texture2DToSprite(nullptr), nullptr);
}

}  // namespace

namespace {

// The function is handed a world position, whatever its name suggests. The panel's pivot is at its
// centre, so the world origin maps to (0, 0), and (1, -2) maps to about (100, -200).
TEST(EngineUtilsUiTest, WorldPositionLandsInARectsLocalSpace)
{
    engine::Scene scene;
    engine::SceneObject* canvas = engine::CreateUiRoot();
    engine::SceneObject* panel = canvas->GetChild(0);  // full screen, pivot at its centre
    const engine::Vector2 centre = EngineUtils::Screen2UIPos(*panel, {0.f, 0.f, 0.f});
    EXPECT_NEAR(centre.x, 0.f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.f, 1e-3f);
    // One world unit is 100 reference units.
    const engine::Vector2 right = EngineUtils::Screen2UIPos(*panel, {1.f, -2.f, 0.f});
    EXPECT_NEAR(right.x, 100.f, 0.5f);
    EXPECT_NEAR(right.y, -200.f, 0.5f);
}

}  // namespace
