#pragma once
// Panel 45: the weapon page as a stand-alone panel; its rows are made anew at every opening.
// Arguments: [EBookType kind as an int] (kept, not read). Nothing in the game opens it.
// Template properties: "returnBtn" (Button) and those of the weapon page.
#include <vector>

#include "engine/scene/Handle.h"
#include "screens/lobby/book/UIBookData.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class GridLayoutGroup;
class SceneObject;
class Text;
}  // namespace engine
class UIBookItem;

class UIBookWeaponPanel : public UIBase {
public:
    engine::Handle<engine::Button> returnBtn;
    engine::Handle<engine::Text> bossWeaponcountLb, soliderWeaponcountLb, titleLb;
    engine::Handle<engine::SceneObject> bossWeaponRoot, soliderWeaponRoot;
    engine::Handle<engine::GridLayoutGroup> bossWeapongridLayout, soliderWeaponGridLayout;
    BookDataList bookDatas;
    std::vector<engine::Handle<UIBookItem>> gameObjects;
    EBookType eBookType = EBookType::Weapon;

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
