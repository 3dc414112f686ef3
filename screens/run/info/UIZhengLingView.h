#pragma once
// The decree tab of the run information: the decrees bought in this run, three to a row, or a note
// when there are none; a tapped decree shows its description bubble until it or the area around the
// decrees is tapped again. Each fill first removes the items of the last one.
#include <vector>

#include "engine/Args.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

class SoldierCardDes;
class ZhengLingPanelItem;

class UIZhengLingView : public engine::Component {
public:
    static constexpr float Column = 300.f, FirstX = -300.f, FirstY = -30.f, RowHeight = 300.f;
    static constexpr float LeftColumnsBelowX = 10.f;
    static constexpr uint32_t ReparentMs = 10;

    engine::Handle<engine::SceneObject> ZhengLingObj, Des1Obj, Des2Obj, TfRectMask, TfScContent, TfEmpty;
    engine::Handle<SoldierCardDes> zhengLingDes;
    engine::Handle<ZhengLingPanelItem> selectedZhengLing;

    void Init();
    void SetData();
    void ZhengLingPanelItemClick(const engine::Args& args);
    void ClearZhengLingDes();
    void Dispose();

    // The place of the i-th decree in the scroll content, and the content's height for n decrees.
    static engine::Vector2 ItemPosition(int i);
    static float ContentHeight(int n);

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void DestroyBubble();
    std::vector<engine::Handle<engine::SceneObject>> items;
    bool registered = false;
};
