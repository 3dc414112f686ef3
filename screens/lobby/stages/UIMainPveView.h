#pragma once
// The stages tab (lobby tab 2): one card per difficulty in a horizontal carousel that wraps around and
// snaps to the card nearest the centre on release, a row of progress dots, the selected difficulty's
// win and loss counts, left and right buttons and the start button of a normal run. The cards and
// dots exist only while the tab is shown; the difficulty state is DifficultyManager's.
// Template properties: "btnStart", "btnLeft", "btnRight", "passNum", "noPassNum", "passObj", "imageList",
// "dragView", "processItemObj", "processDi", "processLineObj" (list).
#include <map>
#include <optional>
#include <vector>

#include "core/events/EventBinding.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "screens/lobby/main/IUIView.h"

namespace engine {
class Button;
class Template;
class Text;
}  // namespace engine
namespace UITools {
class UIImageList;
}
class UIMainDragView;
class UIProcessItem;
class UIStageInfoItem;

class UIMainPveView : public engine::Component, public IUIView {
public:
    static constexpr const char* CardTemplate = "UIMainPanel/UIStageInfoItem";
    static constexpr float CardY = -120;
    static constexpr float DotSpacing = 72;
    static constexpr float SnapSeconds = 0.2f;
    static constexpr uint32_t SnapMs = 200;

    engine::Handle<engine::Button> btnStart, btnLeft, btnRight;
    engine::Handle<engine::Text> passNum, noPassNum;
    engine::Handle<engine::SceneObject> passObj;
    engine::Handle<UITools::UIImageList> imageList;
    engine::Handle<UIMainDragView> dragView;
    engine::Handle<engine::SceneObject> processItemObj, processDi;
    std::vector<engine::Handle<engine::SceneObject>> processLineObj;

    std::vector<engine::Handle<UIStageInfoItem>> lt;
    std::map<int, engine::Handle<engine::SceneObject>> rtDic;
    std::vector<engine::Handle<UIProcessItem>> ltProcessItems;
    float width = 1080;
    float speed = 100;
    int curIdx = 0;

    void Init() override;
    void ShowUI(bool show) override;

    void RefreshUI(bool scrollChange);
    void OnMoveToTarget(int idx);
    void OnDragView(engine::Vector2 delta);
    void OnDragEndView();
    void OnClickStartBtn();
    // Dot i of m (from 1) sits at x = 72 × (i − (m + 1) / 2).
    static std::vector<engine::Vector2> DotPositions(int m);

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void Show();
    void Hide();
    void OnCardTemplate(const engine::Template& card);
    void OnChangeDifficulty(const engine::Args& args);
    void OnRefreshStageFirstPass(const engine::Args& args);

    std::optional<EventBinding> changeBinding, firstPassBinding;
    int startListener = 0, leftListener = 0, rightListener = 0, dragListener = 0, dragEndListener = 0;
    bool shown = false;
};
