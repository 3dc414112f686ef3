#pragma once
// The decree page: each decree that unlocks another, paired with it behind an arrow, and a counter
// of every listed decree. Filled once per opening of the book.
// Template properties: "zhengLingCountLb", "titleLb" (Texts), "root" (the rows' parent),
// "gridLayout" (GridLayoutGroup).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "screens/lobby/book/UIBookData.h"

namespace engine {
class GridLayoutGroup;
class SceneObject;
class Text;
}  // namespace engine
class UIBookZhengLingGroupItem;

class UIBookZhengLingView : public engine::Component {
public:
    static constexpr const char* Title = "政令";
    static constexpr const char* Counter = "政令：{0}/{1}";

    engine::Handle<engine::Text> zhengLingCountLb, titleLb;
    engine::Handle<engine::SceneObject> root;
    engine::Handle<engine::GridLayoutGroup> gridLayout;
    BookDataList bookDatas;
    std::vector<engine::Handle<UIBookZhengLingGroupItem>> gameObjects;

    void Init();
    void SetData();
    void ClearGameObject();
    void Dispose() { ClearGameObject(); }

protected:
    void Deserialize(const engine::Properties& properties) override;
};
