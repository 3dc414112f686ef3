#pragma once
// One ranking row ("UIRankPanel/UIRankItem"), on the podium, in the board's list, as the own row and
// in last week's ranking: rank marks, score in the Chinese short form, the player's name as plain
// text, progress, avatar and, in list mode, up to four worn achievements. A tap opens the player
// detail. Template properties: "rankIdxLb", "score", "userName", "headFrame", "head", "stageProcess",
// "btn", "bgImage", "iconImg" (image lists of four: ranks 1, 2, 3 and the rest), "acheivementRoot",
// "lineObj", "ltAchievementItems" (four UIAchievementItem).
#include <optional>
#include <string>
#include <vector>

#include "core/pool/IPoolItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "protocol/records/RankRecords.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace UITools {
class UIImageList;
}
class UIAchievementItem;

class UIRankItem : public engine::Component, public IPoolItem {
public:
    static constexpr const char* AssetPath = "UIRankPanel/UIRankItem";
    static constexpr int MaxAchievements = 4;

    engine::Handle<engine::Text> rankIdxLb, score, userName;
    engine::Handle<engine::Image> headFrame, head;
    engine::Handle<engine::Text> stageProcess;
    engine::Handle<engine::Button> btn;
    engine::Handle<UITools::UIImageList> bgImage, iconImg;
    engine::Handle<engine::SceneObject> acheivementRoot, lineObj;
    std::vector<engine::Handle<UIAchievementItem>> ltAchievementItems;
    std::optional<S2CRankItem> s2CRankItem;

    // The empty slot.
    void SetData(const std::optional<S2CRankItem>& item);
    void SetData(const std::optional<S2CRankItem>& item, int rank, bool isAwardPlatformShow);
    void OnClickItem();

    std::string GetAssetPath() const override { return AssetPath; }
    engine::SceneObject* GetGameObject() override { return &Object(); }

protected:
    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int clickListener = 0;
};
