#pragma once
// One row of the run information's hand-type tab: the hand type's chart icon and name (in its
// highlighted style for the types of the highest level above 1), its level, how often it was played,
// its base chips and multiplier at the current level and what a level adds. A pooled item.
#include <functional>
#include <string>

#include "battle/hands/PlayCardTypeEnum.h"
#include "battle/hands/PlayCardTypeInfo.h"
#include "core/pool/IPoolItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIZhenXingItem : public engine::Component, public IPoolItem {
public:
    using ClickAction = std::function<void(int idx, const std::string& des, engine::SceneObject& target)>;

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> zhenXingName, zhenXingNbName, zhenXingLv, zhenXingCount, zhenXingDamage,
        zhenXingDamageDes;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::SceneObject> selected;
    ClickAction mClickItemAction;
    int mIdx = 0;
    std::string mDes;
    PlayCardTypeEnum mPlayCardTypeEnum = PlayCardTypeEnum::Null;
    PlayCardTypeInfo mPlayCardTypeInfo;

    // False (with an error line) when the hand type has no chart row: the row shows nothing of it.
    bool SetData(int idx, PlayCardTypeEnum playCardTypeEnum, PlayCardTypeInfo playCardTypeInfo, ClickAction action);
    void Refresh(int idx);
    void OnClickItem();
    void Dispose();

    // The level line: ten and above in the colour of a high level.
    static std::string LevelText(int32_t level);
    static std::string DamageText(int32_t chips, int32_t rate);

    std::string GetAssetPath() const override { return "UIBattlePanel/UIZhenXingItem"; }
    engine::SceneObject* GetGameObject() override { return &Object(); }

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int listener = 0;
};
