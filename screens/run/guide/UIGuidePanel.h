#pragma once
// The tutorial overlay (panel 29): one step at a time, a dark layer with a hole over the step's
// target, the pointing hand or an arrow, a text box with or without the character, the continue and
// skip buttons. Text steps advance by continue; hand steps only by a touch released inside the
// target, which is the one place the dark layer lets touches through. The overlay then closes itself
// and tells GuideManager, which opens it again for the next step.
//
// A target that is not on screen is looked for again every 500 ms; a hand step whose target is still
// missing at a look gives up its group (logged as an error naming the step), so the player is never
// held behind the overlay. A guided action that the game refuses (a purchase short of gold, a spell
// that cannot be cast) does not complete its step: the step stays, and when the refusal closed the
// target's panel the overlay closes with the group left due, to start again at its next occasion.
#include <cstdint>

#include "engine/Args.h"
#include "engine/Math.h"
#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
namespace Table {
class GuideCfg;
}
class GuideClickMask;
struct GuideStepLayout;

class UIGuidePanel : public UIBase {
public:
    engine::Handle<engine::SceneObject> squreMask, circleMask, downArrObj, upArrObj;
    engine::Handle<engine::Image> NormalMask;
    engine::Handle<engine::SceneObject> arrRt, handRt;
    engine::Handle<engine::SceneObject> characterRt, characterReverseRt, contentNoCharacterRt;
    engine::Handle<engine::Text> content, contentReverse, contentNoCharacter;
    engine::Handle<engine::Button> NormalBtn, SkipBtn;
    int32_t guideId = 0;
    engine::Handle<GuideClickMask> guideClickMask;
    engine::Handle<engine::SceneObject> holeRing;  // a glow around the hole, sized with it

    void Init() override {}
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override {}

    // The hole, in the overlay's coordinates.
    void SetMask(engine::Vector2 position, engine::Vector2 size);
    engine::Vector2 HoleCenter() const;
    engine::Vector2 HoleSize() const;

    void OnClickNormal();
    void OnClickSkip();
    void OnClickUI(bool success);

protected:
    void Deserialize(const engine::Properties& properties) override;
    // After the click filter's check of the frame, so a touch that completes the step comes first.
    void LateUpdate() override;

private:
    void Layout(const Table::GuideCfg& step);
    void SetContent(const Table::GuideCfg& step);
    // Places the hole, the hand or the arrow on the target of the step; false when it is not on screen.
    bool PlaceTarget(const Table::GuideCfg& step);
    // The skip button stands in the top corner that leaves the hole uncovered.
    void KeepSkipOffHole(engine::Vector2 center, engine::Vector2 size);
    void LookForTarget(int32_t showing);
    void StartLooking(const GuideStepLayout& layout);
    void GiveUpStep(const Table::GuideCfg& step);
    void Close();

    int32_t showing = 0;  // counts the shows, so a look left over from an earlier step does nothing
    int lookTimer = -1;
    bool looking = false;
    int looksLeft = 0;
    bool refused = false;  // the step's action was refused while it showed
    int normalListener = 0, skipListener = 0;
};
