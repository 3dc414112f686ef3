#pragma once
// Panel 34: the large picture, name and description of a tapped book row, over a turning glow.
// Arguments: [UIBookData entry]; anything else shows nothing new.
//
// Template properties: "guang" (the glow object), "itemName", "itemDes" (Texts), "item", "boss",
// "bossDi" (Images), "btn" (Button), "strengCardSprites", "waxCardSprites", "bossWeaponSprites",
// "soliderWeaponSprites" (sprite names).
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Handle.h"
#include "screens/lobby/book/BookPicture.h"
#include "screens/lobby/book/UIBookData.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

class UIBookItemTipsPanel : public UIBase {
public:
    static constexpr float ItemScale = 2.5f;
    static constexpr engine::Vector2 ItemPosition{0.f, 450.f};

    engine::Handle<engine::SceneObject> guang;
    engine::Handle<engine::Text> itemName, itemDes;
    engine::Handle<engine::Image> item, boss, bossDi;
    engine::Handle<engine::Button> btn;
    std::vector<std::string> strengCardSprites, waxCardSprites, bossWeaponSprites, soliderWeaponSprites;
    UIBookDataPtr uiBookData;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;
    void OnClickBtn();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int clickBinding = -1;
    DrawStamp stamp;
};
