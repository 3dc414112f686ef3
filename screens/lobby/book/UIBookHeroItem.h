#pragma once
// A hero tile of the picture book and of the lucky draw: quality background, picture, frame, name in
// the colour of its stars, a star row (a special row for six stars), the lock of a hero still to be
// won (greyed) and the red point of a new hero. A tap opens the hero tips (33). Pooled.
//
// Template properties: "lockObj", "starLv6Root", "starNormalRoot", "redPoint" (objects), "heroName"
// (Text), "heroDi", "hero", "itemDi" (Images), "btn" (Button), "images" (four frames by quality).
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
class SceneObject;
class Text;
}  // namespace engine

namespace BookHeroLook {

// Star row: the six-star row for 6, else the first `star` cells of the normal row.
void ShowStars(engine::SceneObject* sixRow, engine::SceneObject* normalRow, int star);
// The frame index of a star count: 3 for six and more, 2 for five, 1 for four, 0 below.
int FrameIndex(int star);
bool IsNew(int heroId);

}  // namespace BookHeroLook

class UIBookHeroItem : public engine::Component, public IPoolItem {
public:
    engine::Handle<engine::SceneObject> lockObj, starLv6Root, starNormalRoot, redPoint;
    engine::Handle<engine::Text> heroName;
    engine::Handle<engine::Image> heroDi, hero, itemDi;
    engine::Handle<engine::Button> btn;
    std::vector<std::string> images;
    UIBookDataPtr bookData;
    bool mShowRedPoint = false;

    // Returns at once; the pictures arrive later, and only those of the latest entry are shown.
    void SetData(UIBookDataPtr data, bool showRedPoint);
    void RefreshRedPoint();
    void OnClickBtn();
    // The frame sprite of a star count from `images`; empty when the list lacks it.
    std::string GetHeroBgQualityBg(int star) const;
    // Unbinds the tap and drops the pictures still on their way; called before the tile is pooled.
    void Dispose();

    std::string GetAssetPath() const override { return "UIBookPanel/UIBookHeroItem"; }
    engine::SceneObject* GetGameObject() override { return &Object(); }

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int clickBinding = -1;
    DrawStamp stamp;
};
