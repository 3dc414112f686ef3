#pragma once
// One achievement row, pooled ("UIMainPanel/UIAchievementItem"): its badge and name, grey while not
// reached and with the worn mark while worn; a tap opens the achievement tips. In rank mode (another
// player's worn badges on a rank row) it is always in colour, without mark or name backing, and
// ignores taps. Template properties: "achievementName", "icon", "frame", "putOnObj", "nameDi", "btn".
#include <cstdint>
#include <string>

#include "core/pool/IPoolItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIAchievementItem : public engine::Component, public IPoolItem {
public:
    static constexpr const char* AssetPath = "UIMainPanel/UIAchievementItem";

    engine::Handle<engine::Text> achievementName;
    engine::Handle<engine::Image> icon, frame;
    engine::Handle<engine::SceneObject> putOnObj, nameDi;
    engine::Handle<engine::Button> btn;
    int32_t achievementId = 0;
    bool isRankShow = false;

    void SetData(int32_t id, bool rankShow);
    // Redraws the status when id is this row's.
    void RefreshUI(int32_t id);
    void Dispose();
    void OnClickBtn();

    std::string GetAssetPath() const override { return AssetPath; }
    engine::SceneObject* GetGameObject() override { return &Object(); }

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int clickListener = 0;
};
