#pragma once
// One reward band of the weekly ranking: a medal for bands 1 to 3, else the "from-to" ranks, and the
// band's reward icons. Template properties: "imageList", "rankLb", "root", "btn".
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "protocol/records/RankRecords.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace UITools {
class UIImageList;
}
class UICommonItem;

class UIRankRewardPreviewItem : public engine::Component {
public:
    static constexpr const char* AssetPath = "UIRankPanel/UIRankRewardItem";

    engine::Handle<UITools::UIImageList> imageList;
    engine::Handle<engine::Text> rankLb;
    engine::Handle<engine::SceneObject> root;
    engine::Handle<engine::Button> btn;
    std::vector<engine::Handle<UICommonItem>> ltItems;
    std::function<void()> clickAction;

    void SetData(int index, const WeeklyRankRewardInfo& band, std::function<void()> action);
    void OnClick();
    void Dispose();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int clickListener = 0;
};
