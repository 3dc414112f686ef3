#pragma once
// Panel 32: a stand-alone list of one kind, laid out as the book's item page; its rows are made
// anew at every opening. Arguments: [EBookType kind as an int]. Nothing in the game opens it.
// Template properties: "returnBtn" (Button) and those of the item page.
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "screens/lobby/book/UIBookData.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class GridLayoutGroup;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class UIBookItem;

class UIBookItemPanel : public UIBase {
public:
    engine::Handle<engine::Button> returnBtn;
    engine::Handle<engine::Text> countLb, titleLb;
    engine::Handle<engine::SceneObject> root;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::GridLayoutGroup> gridLayout;
    std::vector<std::string> sprites;
    BookDataList bookDatas;
    std::vector<engine::Handle<UIBookItem>> gameObjects;
    EBookType eBookType = EBookType::Hero;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;
    void OnReturnBtn();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int returnBinding = -1;
};
