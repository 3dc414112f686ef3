/*
 * Runs tweens against real scene objects and reads the result back from the objects themselves.
 * The tests build boxes in the fixture's layer, start tweens on them, advance the driver by frames
 * or seconds and then compare the properties. Nothing moves between driver calls, so a tween can
 * be killed or its target destroyed at an exact moment.
 */
#include "WidgetFixture.h"
#include "engine/Time.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/widgets/CanvasGroup.h"

namespace engine {
namespace {

class TweenTargetTest : public WidgetFixture {};

TEST_F(TweenTargetTest, RectImageTextAndGroupTargetsMoveWithTheFrameClock)
{
    SceneObject* card = Box(layer, "Card", {0, 0}, {100, 100});
    Text* text = Label(card, "Text", "牌");
    auto* group = card->AddComponent<CanvasGroup>();
    Image* image = card->GetComponent<Image>();
    image->SetType(ImageType::Filled);

    Tween::AnchorPosY(card, 600.f, 0.5f).SetEase(Ease::Linear);
    Tween::Scale(card, 2.f, 0.5f).SetEase(Ease::Linear);
    Tween::LocalRotate(card, {0, 0, 90}, 0.5f).SetEase(Ease::Linear);
    Tween::FillAmount(image, 0.f, 0.5f).SetEase(Ease::Linear);
    Tween::Fade(group, 0.f, 0.5f).SetEase(Ease::Linear);
    Tween::Fade(text, 0.f, 0.5f).SetEase(Ease::Linear);
    // The box starts white, so on the way to red its green falls from 1 to 0 and can be read as
    // progress.
    Tween::ColorTo(image, Color{1, 0, 0, 1}, 0.5f).SetEase(Ease::Linear);
    driver->Frames(15);  // a quarter second
    EXPECT_NEAR(card->Rect().AnchoredPosition().y, 300.f, 0.5f);
    EXPECT_NEAR(card->Rect().LocalScale().x, 1.5f, 1e-3f);
    EXPECT_NEAR(card->Rect().LocalEulerAngles().z, 45.f, 0.1f);
    EXPECT_NEAR(image->FillAmount(), 0.5f, 1e-3f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(text->GetAlpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(image->GetColor().g, 0.5f, 1e-3f);
    // 15 + 20 = 35 frames pass the 30 that half a second takes, so the end values are exact and
    // the manager has dropped every tween.
    driver->Frames(20);
    EXPECT_FLOAT_EQ(card->Rect().AnchoredPosition().y, 600.f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenTargetTest, WorldMoveAndKillByTarget)
{
    SceneObject* a = Box(layer, "A", {0, 0}, {100, 100});
    SceneObject* b = Box(layer, "B", {0, 0}, {100, 100});
    Tween::Move(a, {1.f, 2.f, 0.f}, 0.2f);
    Tween::AnchorPosX(b, 500.f, 0.2f);
    // The result counts the killed tweens: the one on `b`, not the one on `a`. No frame has run
    // yet, so `b` stays at 0.
    EXPECT_EQ(Tween::KillTarget(b), 1);
    driver->Seconds(0.3);
    EXPECT_NEAR(WorldPosition(*a).x, 1.f, 1e-3f);
    EXPECT_NEAR(WorldPosition(*a).y, 2.f, 1e-3f);
    EXPECT_FLOAT_EQ(b->Rect().AnchoredPosition().x, 0.f);
}

TEST_F(TweenTargetTest, TweenOfADestroyedObjectEndsQuietlyAndItsSequenceGoesOn)
{
    SceneObject* toast = Box(layer, "Toast", {0, 0}, {100, 100});
    auto* group = toast->AddComponent<CanvasGroup>();
    int returned = 0;
    Sequence seq = Sequence::Create();
    // The callback sits at 2 s, where the fade ends. The toast dies at 0.5 s and the clock runs on
    // to 3.5 s, so the sequence must keep time without its target.
    seq.Append(Tween::Fade(group, 0.f, 2.f)).InsertCallback(2.f, [&] { ++returned; });
    TweenHandle move = Tween::AnchorPosY(toast, 100.f, 1.f).OnComplete([&] { ++returned; });
    driver->Seconds(0.5);
    Destroy(toast);
    driver->Seconds(3.0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(returned, 1);  // the sequence's own callback still ran; the move's did not
    EXPECT_TRUE(errors.empty());
}

TEST_F(TweenTargetTest, TimeScaleStopsGameTimeTweensButNotThoseThatIgnoreIt)
{
    SceneObject* a = Box(layer, "A", {0, 0}, {100, 100});
    SceneObject* b = Box(layer, "B", {0, 0}, {100, 100});
    Tween::AnchorPosX(a, 100.f, 0.5f);
    Tween::AnchorPosX(b, 100.f, 0.5f).SetIgnoreTimeScale();
    Time::SetTimeScale(0.f);
    driver->Frames(60);
    // The scale is global, so it is put back before the test ends.
    Time::SetTimeScale(1.f);
    EXPECT_FLOAT_EQ(a->Rect().AnchoredPosition().x, 0.f);
    EXPECT_FLOAT_EQ(b->Rect().AnchoredPosition().x, 100.f);
}

}  // namespace
}  // namespace engine
