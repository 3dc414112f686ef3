#include <gtest/gtest.h>

#include "core/EngineUtils.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace {

TEST(EngineUtilsUiTest, GreyAndBackToTheDefaultLook)
{
    engine::Scene scene;
    engine::Image* image = engine::SceneObject::Create("Lock")->AddComponent<engine::Image>();
    EngineUtils::SetGray(*image, false);
    EXPECT_EQ(image->Material(), engine::ImageMaterial::Default);
    EngineUtils::SetGray(*image, true);
    EXPECT_EQ(image->Material(), engine::ImageMaterial::Grey);
    EngineUtils::SetGray(*image, false);
    EXPECT_EQ(image->Material(), engine::ImageMaterial::Default);
}

TEST(EngineUtilsUiTest, SpriteOfAWholePictureWithItsPivotAtTheCorner)
{
    auto sprite = EngineUtils::Texture2DToSprite(engine::Bitmap::Filled(64, 32, 0xff0000ff), "avatar");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->PixelRect(), (engine::Rect{0, 0, 64, 32}));
    EXPECT_EQ(sprite->Pivot(), (engine::Vector2{0, 0}));
    EXPECT_EQ(EngineUtils::Texture2DToSprite(nullptr), nullptr);
}

}  // namespace
