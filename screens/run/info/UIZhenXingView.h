#pragma once
// The hand-type tab of the run information: a row per hand type of the run, in the run's order, and a
// tip bubble beside the tapped row (left of odd rows, right of even ones).
//
// Each fill first returns the rows of the last one to the pool, and a row that arrives from a fill
// that is no longer the latest goes straight back, so a tab filled again never shows a row twice.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Text;
}
class UIZhenXingItem;

class UIZhenXingView : public engine::Component {
public:
    static constexpr float TipX = -125.f;
    static constexpr float TipBelowRow = 68.5f;

    engine::Handle<engine::SceneObject> root, leftTipsObj, rightTipsObj;
    engine::Handle<engine::Text> leftTipsTxt, rightTipsTxt;
    std::vector<engine::Handle<UIZhenXingItem>> ltItems;
    int preIdx = -1;

    void Init();
    void SetData();
    void ClickItem(int idx, const std::string& des, engine::SceneObject& target);
    void HideTips(int idx);
    void OnEndDrag();
    void Dispose();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void ReturnRows();
    int fill = 0;
    int arrived = 0;
};
