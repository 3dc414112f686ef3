/*
 * Runs one tutorial step at a time on the overlay. Show takes the step's id, and Layout applies
 * the row for its type and either places the hole at once or starts a timed series of looks.
 * LookForTarget handles each look; once the series is over, LateUpdate watches the target of a
 * hand step. The continue button and an accepted touch close the panel first and then ask
 * GuideManager for the next step. The looks share the counter showing, which is raised by each
 * show and each close made here, so a late callback can tell that its step is over.
 */
#include "screens/run/guide/UIGuidePanel.h"

#include <cmath>
#include <string>

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/codecs/ClassExtend.h"
#include "core/helpers/EngineUtils.h"
#include "core/log/RyxDebug.h"
#include "core/timer/Timer.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/common/RunWidgets.h"
#include "screens/run/guide/GuideClickMask.h"
#include "screens/run/guide/GuideManager.h"
#include "screens/run/guide/GuideStepLayout.h"
#include "ui/panels/UIManager.h"

using RunWidgets::SetActive;

namespace {

constexpr uint32_t LookEveryMs = 500;
constexpr float MaskSeconds = 0.2f;
constexpr int32_t ArrowBelow = 1;
constexpr int32_t ArrowAbove = 0;
// Added once to the width and once to the height: a 100 x 60 hole gets a ring of 124 x 84.
constexpr float RingMargin = 24.f;

engine::Image* HoleImage(const engine::Handle<engine::SceneObject>& mask)
{
    engine::SceneObject* object = mask.Get();
    return object ? object->GetComponent<engine::Image>() : nullptr;
}

// Found among active objects, and at least partly on the screen.
engine::SceneObject* OnScreen(const std::string& path)
{
    engine::SceneObject* target = path.empty() ? nullptr : engine::FindObject(path);
    if (!target) return nullptr;
    const engine::Rect box = engine::ScreenBounds(*target);
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    // Plain overlap with the screen rectangle: a box at x = -50 counts when it is 60 wide, but not
    // when it is 40 wide, as it then ends at -10. Touching an edge is not enough.
    const bool visible = box.x < width && box.y < height && box.x + box.width > 0 && box.y + box.height > 0;
    return visible ? target : nullptr;
}

engine::Vector2 SizeOf(const engine::Handle<engine::SceneObject>& object)
{
    const engine::SceneObject* o = object.Get();
    return o ? engine::RectSize(*o) : engine::Vector2{};
}

}  // namespace

void UIGuidePanel::Deserialize(const engine::Properties& p)
{
    p.Read("squreMask", squreMask);
    p.Read("circleMask", circleMask);
    p.Read("downArrObj", downArrObj);
    p.Read("upArrObj", upArrObj);
    p.Read("NormalMask", NormalMask);
    p.Read("arrRt", arrRt);
    p.Read("handRt", handRt);
    p.Read("characterRt", characterRt);
    p.Read("characterReverseRt", characterReverseRt);
    p.Read("contentNoCharacterRt", contentNoCharacterRt);
    p.Read("content", content);
    p.Read("contentReverse", contentReverse);
    p.Read("contentNoCharacter", contentNoCharacter);
    p.Read("NormalBtn", NormalBtn);
    p.Read("SkipBtn", SkipBtn);
    p.Read("holeRing", holeRing);
}

// Runs again for each step, so it resets what the last one left: the running looks and the refusal
// mark.
void UIGuidePanel::Show(const engine::Args& args)
{
    // Without an int32_t id the call returns before any state or listener changes.
    if (!args.Is<int32_t>(0)) {
        RyxDebug::LogError("UIGuidePanel.Show: 缺少引导 Id");
        return;
    }
    guideId = args.Get<int32_t>(0);
    ++showing;
    looking = false;
    refused = false;
    if (engine::SceneObject* mask = squreMask.Get()) {
        if (GuideClickMask* filter = mask->GetComponent<GuideClickMask>()) guideClickMask = filter;
    }
    // The filter keeps this callback, so it captures a handle rather than the bare pointer; if the
    // panel is gone, the call does nothing.
    engine::Handle<UIGuidePanel> self(this);
    if (GuideClickMask* filter = guideClickMask.Get()) {
        filter->clickCallback = [self](bool success) {
            if (UIGuidePanel* panel = self.Get()) panel->OnClickUI(success);
        };
    }
    const Table::GuideCfg* step = GuideManager::Instance().Item(guideId);
    UIManager::Instance().ShowAndHideMask(EMaskType::Guide, MaskSeconds);
    if (step) Layout(*step);
    // Added even when the id has no step, so both buttons still answer. Hide removes the listeners
    // by the ids kept here, so each Show needs its Hide before the next one.
    if (engine::Button* b = NormalBtn.Get()) normalListener = b->onClick.AddListener(this, [this] { OnClickNormal(); });
    if (engine::Button* b = SkipBtn.Get()) skipListener = b->onClick.AddListener(this, [this] { OnClickSkip(); });
}

// Undoes Show: closes the hole, detaches the filter and the buttons and stops the timer, leaving
// nothing to fire between two steps.
void UIGuidePanel::Hide()
{
    SetMask({}, {});
    if (GuideClickMask* filter = guideClickMask.Get()) {
        filter->clickCallback = nullptr;
        filter->SetTarget(nullptr);
    }
    if (engine::Button* b = NormalBtn.Get()) b->onClick.RemoveListener(normalListener);
    if (engine::Button* b = SkipBtn.Get()) b->onClick.RemoveListener(skipListener);
    normalListener = skipListener = 0;
    // -1 stands for no timer, both at the start and after each Hide.
    if (lookTimer != -1) Timer::Instance().RemoveTimer(lookTimer);
    lookTimer = -1;
    looking = false;
}

void UIGuidePanel::SetMask(engine::Vector2 position, engine::Vector2 size)
{
    if (engine::Image* hole = HoleImage(squreMask)) hole->SetHoleRect(position, size);
    if (engine::SceneObject* ring = holeRing.Get()) {
        // A closed hole (size 0) and one as wide as the overlay get no ring; only a hole around a
        // target does.
        const bool around = size.x > 0 && size.y > 0 && size.x < engine::RectSize(Object()).x;
        ring->SetActive(around);
        ring->Rect().SetAnchoredPosition(position);
        ring->Rect().SetSizeDelta(size + engine::Vector2{RingMargin, RingMargin});
    }
}

engine::Vector2 UIGuidePanel::HoleCenter() const
{
    const engine::Image* hole = HoleImage(squreMask);
    return hole ? hole->HoleCenter() : engine::Vector2{};
}

engine::Vector2 UIGuidePanel::HoleSize() const
{
    const engine::Image* hole = HoleImage(squreMask);
    // The image reports half the size, hence the doubling: a half size of 50 x 30 is a hole of 100
    // x 60.
    return hole ? hole->HoleHalfSize() * 2.f : engine::Vector2{};
}

void UIGuidePanel::Layout(const Table::GuideCfg& step)
{
    SetActive(circleMask, false);
    const std::optional<GuideStepLayout> layout = LayoutOfGuideType(step.Type);
    if (layout) {
        if (engine::Image* plain = NormalMask.Get()) plain->Object().SetActive(layout->plainLayer);
        SetActive(arrRt, layout->arrow);
        SetActive(handRt, layout->hand);
        SetActive(NormalBtn, layout->continueButton);
        if (engine::Button* skip = SkipBtn.Get()) {
            engine::RectTransform& rect = skip->Object().Rect();
            // Back to the positive side first, since the last step may have moved the button
            // across: x = -300 becomes 300. PlaceTarget may flip it again for this step's hole.
            rect.SetAnchoredPosition({std::abs(rect.AnchoredPosition().x), rect.AnchoredPosition().y});
        }
        switch (layout->hole) {
            case GuideHole::Closed:
                SetMask({}, {});
                break;
            case GuideHole::WholeRoot:
                SetMask({}, engine::RectSize(Object()));
                break;
            case GuideHole::OverTarget:
                // Closed before the search, so the hole of the previous step does not stay open
                // while this target is missing.
                SetMask({}, {});
                if (!PlaceTarget(step)) StartLooking(*layout);
                break;
        }
    }
    SetContent(step);
}

// Moves and fills one box, then sets the visibility of all three, which also turns off the box of
// the previous step. For type 2 the text is still written, but no box shows.
void UIGuidePanel::SetContent(const Table::GuideCfg& step)
{
    const GuideTextBox box = TextBoxOfGuideStep(step.Type, step.Reverse);
    const engine::Vector2 at = ClassExtend::StringToVector2(step.Position);
    const engine::Handle<engine::SceneObject>& boxRt = box == GuideTextBox::NoCharacter        ? contentNoCharacterRt
                                                       : box == GuideTextBox::CharacterReverse ? characterReverseRt
                                                                                               : characterRt;
    const engine::Handle<engine::Text>& text = box == GuideTextBox::NoCharacter        ? contentNoCharacter
                                               : box == GuideTextBox::CharacterReverse ? contentReverse
                                                                                       : content;
    if (engine::SceneObject* o = boxRt.Get()) o->Rect().SetAnchoredPosition(at);
    RunWidgets::SetText(text, step.Content);
    SetActive(characterRt, GuideTextBoxShown(GuideTextBox::Character, step.Type, step.Reverse));
    SetActive(characterReverseRt, GuideTextBoxShown(GuideTextBox::CharacterReverse, step.Type, step.Reverse));
    SetActive(contentNoCharacterRt, GuideTextBoxShown(GuideTextBox::NoCharacter, step.Type, step.Reverse));
}

// Computes everything from the target's current position, so it can be called again at each look
// to follow a target that moves. It changes nothing when it returns false.
bool UIGuidePanel::PlaceTarget(const Table::GuideCfg& step)
{
    engine::SceneObject* target = OnScreen(step.Path);
    if (!target) return false;
    const bool hand = step.Type == 2 || step.Type == 3;
    const engine::Handle<engine::SceneObject>& pointer = hand ? handRt : arrRt;
    engine::SceneObject* pointerObject = pointer.Get();
    // Anchored positions are relative to the parent, so the target is converted into the space of
    // the pointer's parent. Type 5 hides the arrow but still uses its parent here; without a
    // pointer the overlay itself serves.
    engine::SceneObject* space = pointerObject && pointerObject->Parent() ? pointerObject->Parent() : &Object();
    engine::Vector2 p = EngineUtils::Screen2UIPos(*space, engine::WorldPosition(*target));
    const engine::Vector2 size = ClassExtend::StringToVector2(step.Area);
    // Applied before the hole is set, so the offset also shifts the skip button's test and any
    // pointer position derived from p.
    if (!step.Offset.empty()) p = p + ClassExtend::StringToVector2(step.Offset);
    SetMask(p, size);
    KeepSkipOffHole(p, size);
    if (hand) {
        const engine::Vector2 handSize = SizeOf(handRt);
        // By default the hand sits half its size to the right of and below the hole's centre: for
        // p = (200, 50) and a 120 x 100 hand, that is (260, 0). A HandPosition from the table
        // replaces this and is not added to p.
        const engine::Vector2 at = step.HandPosition.empty() ? p + engine::Vector2{handSize.x / 2, -handSize.y / 2}
                                                             : ClassExtend::StringToVector2(step.HandPosition);
        if (pointerObject) pointerObject->Rect().SetAnchoredPosition(at);
        // This is also the target LateUpdate watches, so only hand steps are checked for a target
        // that goes away.
        if (GuideClickMask* filter = guideClickMask.Get()) filter->SetTarget(target);
    } else if (step.Type == 4 && pointerObject) {
        if (step.ArrowPosition == ArrowBelow) {
            SetActive(downArrObj, true);
            SetActive(upArrObj, false);
            // A full hole height from the centre, so half a height beyond the edge: with the
            // centre at y = 100 and a height of 80, the hole ends at 60 and the arrow goes to 20.
            // The upper arrow goes to 180.
            pointerObject->Rect().SetAnchoredPosition({p.x, p.y - std::abs(size.y)});
        } else if (step.ArrowPosition == ArrowAbove) {
            SetActive(upArrObj, true);
            SetActive(downArrObj, false);
            pointerObject->Rect().SetAnchoredPosition({p.x, p.y + std::abs(size.y)});
        }
    }
    return true;
}

void UIGuidePanel::KeepSkipOffHole(engine::Vector2 center, engine::Vector2 size)
{
    engine::Button* skip = SkipBtn.Get();
    if (!skip) return;
    engine::RectTransform& rect = skip->Object().Rect();
    const engine::Vector2 at = rect.AnchoredPosition();
    const engine::Vector2 skipSize = engine::RectSize(skip->Object());
    const engine::Vector2 root = engine::RectSize(Object());
    // The button's centre in the overlay's coordinates: anchored to the top edge's middle.
    const auto covers = [&](float x) {
        const float y = root.y / 2 + at.y;
        // Two centred boxes overlap when twice the distance of their centres is less than the sum
        // of their sizes, on both axes. A button at x = 400, 160 wide, and a hole at x = 300, 200
        // wide, give 200 < 360, so they overlap horizontally.
        return std::abs(x - center.x) * 2 < skipSize.x + std::abs(size.x) &&
               std::abs(y - center.y) * 2 < skipSize.y + std::abs(size.y);
    };
    // Only the positive side is tested and it is preferred; the button goes to the mirrored x when
    // the hole would reach it there.
    const float side = std::abs(at.x);
    rect.SetAnchoredPosition({covers(side) ? -side : side, at.y});
}

void UIGuidePanel::StartLooking(const GuideStepLayout& layout)
{
    // One series at a time: a second timer would count looksLeft down twice as fast.
    if (looking) return;
    looking = true;
    looksLeft = layout.retryTicks;
    UIManager::Instance().ShowMask(EMaskType::Guide);
    // The number of this show travels with the timer; LookForTarget compares it with the current
    // one.
    const int32_t show = showing;
    engine::Handle<UIGuidePanel> self(this);
    lookTimer = Timer::Instance().AddLoopTimes(
        LookEveryMs, layout.retryTicks,
        [self, show] {
            if (UIGuidePanel* panel = self.Get()) panel->LookForTarget(show);
        },
        self);
}

// One tick of the series. A target that is found does not end it: the remaining looks place the
// hole again.
void UIGuidePanel::LookForTarget(int32_t show)
{
    // Must come before the countdown, or a look left from an earlier step would use up one of the
    // current step's looks.
    if (show != showing || !Object().ActiveInHierarchy()) return;
    // After the last look a target that goes away again is looked for anew.
    if (--looksLeft <= 0) looking = false;
    UIManager::Instance().HideMask(EMaskType::Guide);
    const Table::GuideCfg* step = GuideManager::Instance().Item(guideId);
    if (!step) return;
    if (PlaceTarget(*step)) return;
    // A hand step gives up at the first look that misses, even with looks left, because the player
    // could not complete it without the target.
    if (step->Type == 2 || step->Type == 3) {
        GiveUpStep(*step);
        return;
    }
    // A highlight without its object: the layer stays closed and continue goes on.
    SetMask({}, {});
    SetActive(arrRt, false);
}

void UIGuidePanel::GiveUpStep(const Table::GuideCfg& step)
{
    RyxDebug::LogError("引导 Id = " + std::to_string(step.Id) + ": 还是没找到 path = " + step.Path +
                       " ,直接跳过改步骤");
    const int32_t id = guideId;
    // Raised before the manager is told, so any look still due for this step returns at once.
    ++showing;
    GuideManager::Instance().GuideGroupComplete(id);
    CloseUI(true);
}

// Takes over when the looks are done: if the target of a hand step vanishes, the step either
// closes after a refusal or goes back to looking.
void UIGuidePanel::LateUpdate()
{
    // While the looks run, LookForTarget deals with a missing target, so the two never act on it
    // together.
    if (looking) return;
    const Table::GuideCfg* step = Table::Find<Table::TbGuide>(guideId);
    if (!step || (step->Type != 2 && step->Type != 3)) return;
    const GuideClickMask* filter = guideClickMask.Get();
    const engine::SceneObject* target = filter ? filter->m_RectTransform.Get() : nullptr;
    if (target && target->ActiveInHierarchy()) return;
    // Without the filter there is no target to judge by, so the step is left as it is.
    if (!filter) return;
    if (refused) {
        // The refusal closed the target's panel: the group is still due and starts again with it.
        RyxDebug::Log("引导 Id = " + std::to_string(guideId) + " 的操作未成功, 该组稍后重新开始");
        ++showing;
        CloseUI(true);
        return;
    }
    if (const std::optional<GuideStepLayout> layout = LayoutOfGuideType(step->Type)) {
        // The target went away without a refusal: the hole closes now, and the next look comes 500
        // ms later. If the target is still missing then, the group is given up.
        SetMask({}, {});
        StartLooking(*layout);
    }
}

void UIGuidePanel::OnClickNormal()
{
    // Copied because NextStep may show this same panel with a new guideId. Closing comes first for
    // the same reason: done afterwards, it would close the next step.
    const int32_t id = guideId;
    Close();
    GuideManager::Instance().NextStep(id);
}

void UIGuidePanel::OnClickSkip()
{
    GuideManager::Instance().CloseGuide();
    Close();
}

// The argument is not used; GuideManager decides. It is asked about the current frame, so the
// callback has to run in the frame of the guided action.
void UIGuidePanel::OnClickUI(bool)
{
    if (GuideManager::Instance().ActionRefusedThisFrame()) {
        // Kept until the next Show. LateUpdate reads it only if the target disappears; otherwise
        // the player can simply try again.
        refused = true;
        RyxDebug::Log("引导 Id = " + std::to_string(guideId) + " 的操作被拒绝, 本步骤保留");
        return;
    }
    const int32_t id = guideId;
    if (GuideClickMask* filter = guideClickMask.Get()) filter->SetTarget(nullptr);
    Close();
    GuideManager::Instance().NextStep(id);
}

void UIGuidePanel::Close()
{
    ++showing;
    CloseUI(true);
}
