#pragma once
// The row of one book entry that is not a hero: name, picture and background. Pooled by template
// path; the variants differ only in their template. A tap opens the item tips (34) with the entry.
//
// Template properties: "itemName" (Text), "item", "itemBg", "bossDi" (Images; the frame only in the
// boss row), "btn" (Button), "strengCardSprites", "waxCardSprites", "bossWeaponSprites",
// "solidereWeaponSprites" (sprite names).
#include <string>
#include <vector>

#include "core/pool/IPoolItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "screens/lobby/book/BookPicture.h"
#include "screens/lobby/book/UIBookData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIBookItem : public engine::Component, public IPoolItem {
public:
    static constexpr float WaxSealScale = 1.7f;

    engine::Handle<engine::Text> itemName;
    engine::Handle<engine::Image> item, itemBg, bossDi;
    engine::Handle<engine::Button> btn;
    std::vector<std::string> strengCardSprites, waxCardSprites, bossWeaponSprites, solidereWeaponSprites;
    UIBookDataPtr uiBookData;

    // Returns at once; the pictures arrive later, and only those of the latest entry are shown.
    void SetData(UIBookDataPtr data);
    void OnClickBtn();
    // Unbinds the tap and drops the pictures still on their way; called before the row is pooled.
    void Dispose();

    std::string GetAssetPath() const override { return "UIBookPanel/UIBookItem"; }
    engine::SceneObject* GetGameObject() override { return &Object(); }

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int clickBinding = -1;
    DrawStamp stamp;
};

class UIBookBossItem : public UIBookItem {
public:
    std::string GetAssetPath() const override { return "UIBookPanel/UIBookBossItem"; }
};

class UIBookStrengthItem : public UIBookItem {
public:
    std::string GetAssetPath() const override { return "UIBookPanel/UIBookStrengthItem"; }
};

class UIBookWeaponItem : public UIBookItem {
public:
    std::string GetAssetPath() const override { return "UIBookPanel/UIBookWeaponItem"; }
};
