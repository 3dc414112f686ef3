#pragma once
// One progress dot of the stages tab: its shape by position (first, last, middle), the connector to
// the next dot, the look of an unlocked or locked difficulty, and the marker of the selected one.
// Template properties: "difficutltyBg", "line", "point", "completeLine", "difficultyLb", "imageList",
// "pointImgList", "curPointImgList".
#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Text;
}
namespace UITools {
class UIImageList;
}

class UIProcessItem : public engine::Component {
public:
    engine::Handle<engine::SceneObject> difficutltyBg, line, point, completeLine;
    engine::Handle<engine::Text> difficultyLb;
    engine::Handle<UITools::UIImageList> imageList, pointImgList, curPointImgList;
    int mDifficultyId = 0;

    // processStatus: 0 first, 1 last, 2 in between.
    void SetData(int difficultyId, int processStatus, engine::Vector2 position);
    void RefreshUI();

protected:
    void Deserialize(const engine::Properties& properties) override;
};
