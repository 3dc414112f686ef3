#pragma once
// Panel 39, the strategy guide: a guide page the template carries and the hero combinations, one row
// per combination of the table with its heroes' cards, built on the first choice of their tab in each
// opening. A card shows the hero's tooltip; a drag, a tap on the background "Bg" or the guide tab hide
// it. A button opens the players' chat group.
//
// Template properties: "yunYingToggle", "collocationToggle" (Toggles), "yunYingObj", "collocationObj"
// (the two contents), "rowTemplate" (a row with UICollocationItem, kept inactive), "root" (the rows'
// parent), "yunYingText", "collocationText" (tab labels), "tipsPanel" (UICollocationHeroPanel),
// "bg1Btn", "qqBtn", "closeBtn" (Buttons), "DragView" (UIIntroductionDragView).
#include <vector>

#include "engine/Args.h"
#include "engine/Math.h"
#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Toggle;
struct PointerEventData;
}  // namespace engine
namespace Table {
class HeroesCombinationCfg;
}
class UICollocationHeroPanel;
class UICollocationItem;
class UIIntroductionDragView;

class UIIntroductionPanel : public UIBase {
public:
    static constexpr engine::Vector2 ChosenLabel{0.f, -5.f};
    static constexpr engine::Vector2 OtherLabel{0.f, 10.f};

    engine::Handle<engine::Toggle> yunYingToggle, collocationToggle;
    engine::Handle<engine::SceneObject> yunYingObj, collocationObj, rowTemplate, root;
    engine::Handle<engine::Text> yunYingText, collocationText;
    engine::Handle<UICollocationHeroPanel> tipsPanel;
    engine::Handle<engine::Button> bg1Btn, qqBtn, closeBtn;
    engine::Handle<UIIntroductionDragView> DragView;
    bool isInit = false;
    std::vector<const Table::HeroesCombinationCfg*> cfgs;
    std::vector<engine::Handle<UICollocationItem>> ltItems;
    bool isScrolling = false;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override;

    void OnToggleYunYing(bool on);
    void OnToggleCollocation(bool on);
    void LoadData();
    void ShowCollocationHeroInfo(const engine::Args& args);
    void OnBeginDrag() { isScrolling = true; }
    void OnEndDrag() { isScrolling = false; }
    void OnClickAction(engine::PointerEventData& data);
    void OnClickQQ();

protected:
    void Deserialize(const engine::Properties& properties) override;
    void Update() override;

private:
    void DestroyRows();
    void ShowTips(bool on);

    struct Bindings {
        int yunYing = -1, collocation = -1, qq = -1, beginDrag = -1, endDrag = -1, click = -1;
    } bindings;
    int closeBinding = -1;
};
