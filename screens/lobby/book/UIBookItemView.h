#pragma once
// The book's page of one kind drawn with item rows (strategy cards, formations, spells, bosses,
// enhancements, wax seals, packs, tributes): title, kind icon, counter and a grid of pooled rows.
//
// Template properties: "countLb", "titleLb" (Texts), "root" (the rows' parent), "icon" (Image),
// "gridLayout" (GridLayoutGroup), "sprites" (kind icons, index = kind - 1).
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "screens/lobby/book/UIBookData.h"

namespace engine {
class GridLayoutGroup;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class UIBookItem;

class UIBookItemView : public engine::Component {
public:
    engine::Handle<engine::Text> countLb, titleLb;
    engine::Handle<engine::SceneObject> root;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::GridLayoutGroup> gridLayout;
    std::vector<std::string> sprites;
    BookDataList bookDatas;
    std::vector<engine::Handle<UIBookItem>> gameObjects;
    EBookType mEBookType = EBookType::Hero;

    void Init();
    void SetData(EBookType eBookType);
    void ClearGameObject();
    void Dispose() { ClearGameObject(); }

protected:
    void Deserialize(const engine::Properties& properties) override;
};
