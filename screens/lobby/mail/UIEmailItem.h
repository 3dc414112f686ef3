#pragma once
// One row of a mail list (pooled, "UIEmailPanel/UIEmailItem"): the envelope, the title, the time
// left, the attachment mark, the state stamp and the red point of its mail. While the row is active
// a tap opens the mail's detail. The title is another player's text: the template shows it plain.
// Template properties: "imageList", "statusList" (UIImageList), "rewardObj", "redPointObj",
// "mailTitle", "remainTime", "openMailBtn".
#include <string>

#include "core/pool/IPoolItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "protocol/records/MailRecords.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace UITools {
class UIImageList;
}

class UIEmailItem : public engine::Component, public IPoolItem {
public:
    static constexpr const char* AssetPath = "UIEmailPanel/UIEmailItem";

    int MailId = 0;
    // The mail type of its mail: 0 received, 1 sent, -1 in neither map.
    int type = -1;
    engine::Handle<UITools::UIImageList> imageList, statusList;
    engine::Handle<engine::SceneObject> rewardObj, redPointObj;
    engine::Handle<engine::Text> mailTitle, remainTime;
    engine::Handle<engine::Button> openMailBtn;

    std::string GetAssetPath() const override { return AssetPath; }
    engine::SceneObject* GetGameObject() override { return &Object(); }

    // Nothing for none.
    void SetData(const S2CEmailItem* item);
    // Draws the mail as its map holds it now (as it was filled when no map holds it).
    void Refresh();
    // The owning view calls it before the row goes back to the pool.
    void Dispose();

protected:
    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind();
    void Unbind();
    void Draw(const S2CEmailItem& mail);

    S2CEmailItem filled;
    int clickListener = 0;
};
