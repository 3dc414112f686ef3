#pragma once
// The icon of one reward or wallet item with its amount and a got mark; pooled ("UICommon/UICommonItem").
// A tap pushes OnClickItem with the reward and the widget's object. An id missing from the item
// table, or a picture list too short for the value, is logged and the icon left as it was.
// Template properties: "icon", "icon1", "icon2" (Images), "count" (Text), "gotObj", "button".
#include <cstdint>
#include <string>

#include "core/pool/IPoolItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "protocol/records/IdAndValue.h"
#include "protocol/records/MailRecords.h"
#include "protocol/records/RunRecords.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UICommonItem : public engine::Component, public IPoolItem {
public:
    static constexpr const char* AssetPath = "UICommon/UICommonItem";
    static constexpr int TwoPartType = 10000;
    static constexpr int WalletType = 1;

    engine::Handle<engine::Image> icon, icon1, icon2;
    engine::Handle<engine::Text> count;
    engine::Handle<engine::SceneObject> gotObj;
    engine::Handle<engine::Button> button;
    RewardsInfo mReward;

    std::string GetAssetPath() const override { return AssetPath; }
    engine::SceneObject* GetGameObject() override { return &Object(); }

    void SetData(const S2CAttachements& attachment, bool got);
    void SetData(const RewardsInfo& reward, bool got);
    void SetData(const LongIdAndLongValue& pair, bool got);
    virtual void SetData(int64_t id, int64_t value, bool got);
    void RefreshStatus(bool got);
    void OnClickItem();

protected:
    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int clickListener = 0;
};
