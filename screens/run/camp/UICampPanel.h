#pragma once
// The camp choice before a normal run (panel 27), opened with [start action]: the camps with left and
// right arrows and a point each, the current difficulty, continue (shown while a run is saved) and a
// new run, which a locked camp refuses and which asks first while a run is saved.
// Template properties: "flagIcon", "campIcon", "leftCampBtn", "rightCampBtn", "goOnBtn", "startBtn",
// "closeBtn", "lockBtn", "pointRoot", "deckDes", "deckName", "difficultyDes", "difficultyName".
#include <functional>
#include <optional>
#include <vector>

#include "core/events/EventBinding.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/UIBase.h"
#include "ui/widgets/ButtonBindings.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class UIPointItem;

class UICampPanel : public UIBase {
public:
    static constexpr const char* PointTemplate = "UICampPanel/UIPointItem";
    static constexpr const char* SeedBattleWarning = "开启新游戏，种子挑战赛将失败，是否开启新游戏";
    static constexpr const char* SavedRunWarning = "开启新游戏，当前征战进度将丢失，是否开启新游戏";

    engine::Handle<engine::Image> flagIcon, campIcon;
    engine::Handle<engine::Button> leftCampBtn, rightCampBtn, goOnBtn, startBtn, closeBtn, lockBtn;
    engine::Handle<engine::SceneObject> pointRoot;
    engine::Handle<engine::Text> deckDes, deckName, difficultyDes, difficultyName;
    std::function<void()> action;
    std::vector<engine::Handle<UIPointItem>> uIPointItems;
    double startTime = 0, endTime = 0;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override;

    void ShowCampInfo();
    void RefreshPoints();
    void OnChangeCamp(const engine::Args& args);
    void OnContinue();
    void OnNewRun();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void OnPoint(UIPointItem& point, int expected);

    ButtonBindings bound;
    std::optional<EventBinding> changeBinding;
    int showing = 0;  // counts openings, so points of an earlier opening are dropped
};
