/*
 * Plays the boss banner's entrance or sets its final pose, and keeps the ring turning. Show fills
 * in the texts and requests the boss's sprite; the completion then runs StartPose and
 * OpenPanelAni, or NoMoveOpen, and starts TurnRing in both cases. The entrance is one Sequence and
 * the ring a separate endless tween, so Hide and Dispose have to stop both. isPlayPanelAni marks
 * the time the entrance runs.
 */
#include "screens/run/popups/UIBossEnterPanel.h"

#include <string>
#include <vector>

#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "content/bosses/BossCollect.h"
#include "core/assets/AaMgr.h"
#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventMgr.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/common/EventArgs.h"
#include "screens/run/common/RunWidgets.h"
#include "screens/run/guide/GuideManager.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

// Both paths are looked up by name with FindObject, so renaming or moving a node of the battle
// panel's tree breaks the tutorial dialogue in CloseBossEnterPanel.
constexpr const char* FirstHeroPath = "Canvas/1/UIBattlePanel(Clone)/Top/heros/HeroCard(Clone)";
constexpr const char* BossPicturePath = "Canvas/1/UIBattlePanel(Clone)/BattlePlane/Image/heroImg";

// The two bosses whose rule names what they punish: 4 the hand type of the run, 11 the most played troop.
std::string RuleText(const Table::BossCardCfg& boss)
{
    std::string text = boss.BossDes;
    if (boss.Id != 4 && boss.Id != 11) return text;
    const BattleManager& run = BattleManager::Instance();
    const std::string name = boss.Id == 4 ? GameCore::CardTypeMap(run.playCardTypeEnum)
                                          : GameCore::GetCardTypeName(static_cast<int32_t>(run.GetPlayCardTypeMax()));
    // Only the first {0} is filled, 3 being the length of that placeholder: "Beats {0}!" with the
    // name Pair becomes "Beats Pair!". A text without it stays as configured.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
    return text;
}

// A null object is skipped, so callers can pass Frame() or ObjectOf() unchecked.
void Place(engine::SceneObject* object, engine::Vector2 at)
{
    if (object) object->Rect().SetAnchoredPosition(at);
}

// A decoration fades as a whole: its image and the lettering on it.
std::vector<engine::Graphic*> Decoration(const engine::Handle<engine::Image>& image)
{
    std::vector<engine::Graphic*> parts;
    if (engine::Image* i = image.Get()) {
        parts.push_back(i);
        for (engine::Text* text : i->Object().GetComponentsInChildren<engine::Text>(true)) parts.push_back(text);
    }
    return parts;
}

// Only the alpha changes, so each part keeps its own tint.
void SetAlpha(const engine::Handle<engine::Image>& image, float alpha)
{
    for (engine::Graphic* part : Decoration(image)) {
        engine::Color c = part->GetColor();
        c.a = alpha;
        part->SetColor(c);
    }
}

engine::SceneObject* ObjectOf(const engine::Handle<engine::Image>& image)
{
    return image ? &image->Object() : nullptr;
}

}  // namespace

void UIBossEnterPanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("bgBtn", bgBtn);
    properties.Read("bg", bg);
    properties.Read("bossQuan", bossQuan);
    properties.Read("bossImg", bossImg);
    properties.Read("leftImg", leftImg);
    properties.Read("rightImg", rightImg);
    properties.Read("bossDese", bossDese);
    properties.Read("bossDesTxt", bossDesTxt);
    properties.Read("bossNameTxt", bossNameTxt);
}

void UIBossEnterPanel::Init()
{
    if (engine::Button* b = bgBtn.Get()) b->onClick.AddListener(this, [this] { CloseBossEnterPanel(); });
}

void UIBossEnterPanel::Show(const engine::Args& args)
{
    // Cleared before the checks, so a Show that returns early does not leave the flag set.
    isPlayPanelAni = false;
    if (!HasEventArgs(args, 2, "UIBossEnterPanel.Show")) return;
    const bool animate = args.Get<bool>(0);
    bossId = args.Get<int32_t>(1);
    const Table::BossCardCfg* boss = BossCollect::Instance().GetBossCard(bossId);
    if (!boss) return;
    RunWidgets::SetText(bossNameTxt, boss->BossName);
    RunWidgets::SetText(bossDesTxt, RuleText(*boss));
    // Until the picture arrives the banner stands in its first pose, so nothing jumps when it starts.
    if (animate) StartPose();
    // A kept banner is shown while still inactive, so the steps are tweens and callbacks, not a routine.
    AaMgr::Instance()
        .LoadHeroSpriteAsync(ModelNameEnum::Battle, boss->BossImage)
        .OnComplete(this, [this, animate](const engine::Async<engine::SpritePtr>& op) {
            // Without a sprite the image stays as it is, and the banner still opens.
            if (engine::Image* image = bossImg.Get(); image && op.Result()) image->SetSprite(op.Result());
            if (animate) {
                // The tweens run from wherever the objects stand, so the first pose is set again
                // right before they start.
                StartPose();
                OpenPanelAni();
            } else {
                NoMoveOpen();
            }
            TurnRing();
        });
}

// Everything is switched on but kept out of sight by zero fill, alpha or scale, or by standing far
// to the right. OpenPanelAni therefore animates values only and switches no object on.
void UIBossEnterPanel::StartPose()
{
    if (engine::Image* band = bg.Get()) band->SetFillAmount(0.f);
    RunWidgets::SetActive(bossQuan, true);
    if (engine::SceneObject* frame = Frame()) frame->SetActive(true);
    RunWidgets::SetActive(leftImg, true);
    RunWidgets::SetActive(rightImg, true);
    RunWidgets::SetActive(bossDese, true);
    SetAlpha(leftImg, 0.f);
    SetAlpha(rightImg, 0.f);
    Place(bossQuan.Get(), RingFrom);
    Place(Frame(), FrameFrom);
    Place(ObjectOf(leftImg), LeftFrom);
    Place(ObjectOf(rightImg), RightFrom);
    // The rule block already stands in its final place, because the entrance changes only its
    // scale.
    if (engine::SceneObject* block = bossDese.Get()) {
        block->Rect().SetLocalScale({0.f, 0.f, 0.f});
        block->Rect().SetAnchoredPosition(RuleAt);
    }
}

// Sets each value that StartPose sets, so it also replaces the pose left by an entrance that was
// cut short.
void UIBossEnterPanel::NoMoveOpen()
{
    if (engine::Image* band = bg.Get()) band->SetFillAmount(1.f);
    RunWidgets::SetActive(bossQuan, true);
    if (engine::SceneObject* frame = Frame()) frame->SetActive(true);
    RunWidgets::SetActive(leftImg, true);
    RunWidgets::SetActive(rightImg, true);
    RunWidgets::SetActive(bossDese, true);
    SetAlpha(leftImg, 1.f);
    SetAlpha(rightImg, 1.f);
    Place(bossQuan.Get(), RingAt);
    Place(Frame(), FrameAt);
    Place(ObjectOf(leftImg), LeftAt);
    Place(ObjectOf(rightImg), RightAt);
    if (engine::SceneObject* block = bossDese.Get()) {
        block->Rect().SetLocalScale({1.f, 1.f, 1.f});
        block->Rect().SetAnchoredPosition(RuleAt);
    }
}

void UIBossEnterPanel::OpenPanelAni()
{
    // A sequence left from an earlier opening would go on moving the same objects against the new
    // one.
    aniSequence.Kill();
    isPlayPanelAni = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect(AudioConst::Boss_Jin_Chang);
    // Each step starts once the wait after the previous one has passed: 0.03, 0.3, 0.5, 0.5 and 0.2 s.
    constexpr float fillAt = 0.03f, slideAt = fillAt + 0.3f, sidesAt = slideAt + 0.5f, ruleAt = sidesAt + 0.5f;
    // The steps start at 0.03, 0.33, 0.83 and 1.33 s, and the end is at 1.53 s. The band's 0.3 s
    // fill is done just as the ring and the frame start to slide, and the rule block's 0.2 s
    // growth ends together with the closing callback. A change to one duration needs a look at the
    // waits as well.
    constexpr float endAt = ruleAt + 0.2f;
    engine::Sequence seq = engine::Sequence::Create();
    if (bg) seq.Insert(fillAt, engine::Tween::FillAmount(bg, 1.f, 0.3f));
    seq.Insert(slideAt, engine::Tween::AnchorPos(bossQuan, RingAt, 0.2f).SetEase(engine::Ease::InOutQuart));
    if (engine::SceneObject* frame = Frame())
        seq.Insert(slideAt, engine::Tween::AnchorPos(engine::Handle<engine::SceneObject>(frame), FrameSlideTo, 0.2f)
                                .SetEase(engine::Ease::InOutQuart));
    for (const engine::Handle<engine::Image>& side : {leftImg, rightImg}) {
        if (!side) continue;
        const engine::Vector2 to = side.Get() == leftImg.Get() ? LeftAt : RightAt;
        // The image and each piece of lettering need their own fade, but one move of the image's
        // object carries its children along. The left one goes from x -300 to 27.7, the right one
        // from 500 to 184.
        for (engine::Graphic* part : Decoration(side))
            seq.Insert(sidesAt, engine::Tween::Fade(engine::Handle<engine::Graphic>(part), 1.f, 0.15f));
        seq.Insert(sidesAt, engine::Tween::AnchorPos(engine::Handle<engine::SceneObject>(&side->Object()), to, 0.2f)
                                .SetEase(engine::Ease::InOutQuart));
    }
    seq.Insert(ruleAt, engine::Tween::Scale(bossDese, 1.f, 0.2f).SetEase(engine::Ease::InOutQuart));
    // The callback resolves a handle, so it does nothing once the panel is gone.
    engine::Handle<UIBossEnterPanel> self(this);
    seq.InsertCallback(endAt, [self] {
        if (UIBossEnterPanel* panel = self.Get()) panel->isPlayPanelAni = false;
    });
    aniSequence = seq.LinkTo(self);
}

// Each loop adds -5 degrees in 0.1 s to where the last one ended, which makes 50 degrees a second,
// or a full turn in 7.2 s. Linear easing keeps the joins between loops invisible. The old tween is
// stopped first, since two on one ring would add up.
void UIBossEnterPanel::TurnRing()
{
    StopRing();
    if (!bossQuan) return;
    quanTween =
        engine::Tween::LocalRotate(bossQuan, {0.f, 0.f, RingStepDegrees}, RingStepSeconds, engine::RotateMode::Additive)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
}

void UIBossEnterPanel::StopRing()
{
    quanTween.Kill();
    quanTween = {};
}

void UIBossEnterPanel::Hide()
{
    aniSequence.Kill();
    StopRing();
    // A killed sequence may never reach its end callback, so the flag is cleared here.
    isPlayPanelAni = false;
}

void UIBossEnterPanel::Dispose()
{
    aniSequence.Kill();
    StopRing();
}

void UIBossEnterPanel::CloseBossEnterPanel()
{
    EventMgr::Instance().PushEvent(EventEnum::OnStartGuide, engine::Args::Of(GuideGroup));
    const GuideManager& guide = GuideManager::Instance();
    const BattleManager& run = BattleManager::Instance();
    // The dialogue opens only at its own step of a running guide, in round 3 of level 1. It gets
    // the first hero card and the boss picture as its two arguments.
    if (guide.BStartGuide() && guide.CurGuideID == GuideDialogStep && run.Level == 1 && run.Round == 3) {
        engine::SceneObject* hero = engine::FindObject(FirstHeroPath);
        engine::SceneObject* boss = engine::FindObject(BossPicturePath);
        UIManager::Instance().Show(
            UIID::UIDiaglogPanel,
            engine::Args::Of(engine::Handle<engine::SceneObject>(hero), engine::Handle<engine::SceneObject>(boss)),
            nullptr, true);
    }
    CloseUI(false);
}

// The poses move the picture's parent, so the picture travels with its frame. The result is null
// when the picture or its parent is missing, and callers must allow for that.
engine::SceneObject* UIBossEnterPanel::Frame() const
{
    const engine::Image* picture = bossImg.Get();
    return picture ? picture->Object().Parent() : nullptr;
}
