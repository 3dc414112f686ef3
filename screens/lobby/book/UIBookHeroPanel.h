#pragma once
// Panel 31: the hero page as a stand-alone panel, with its own stack of idle tiles instead of the
// pool and no scroll to the new hero. Nothing in the game opens it.
// Template properties: "returnBtn" (Button), "countLb" (Text), "starDropDown", "typeDropdown"
// (Dropdowns), "root" (the tiles' parent), "heroItem" (the tile template object, kept inactive).
#include <vector>

#include "engine/Args.h"
#include "engine/scene/Handle.h"
#include "screens/lobby/book/BookHeroFilters.h"
#include "screens/lobby/book/UIBookData.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Dropdown;
class SceneObject;
class Text;
}  // namespace engine
class UIBookHeroItem;

class UIBookHeroPanel : public UIBase {
public:
    engine::Handle<engine::Button> returnBtn;
    engine::Handle<engine::Text> countLb;
    engine::Handle<engine::Dropdown> starDropDown, typeDropdown;
    engine::Handle<engine::SceneObject> root, heroItem;
    std::vector<engine::Handle<UIBookHeroItem>> stack;
    int starIdx = 0;
    int typeIdx = 0;
    std::vector<engine::Handle<UIBookHeroItem>> gameObjects;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;
    void ShowScrollView();
    void OnStarDropDown(int idx);
    void OnTypeDropDown(int idx);
    void OnRefreshBookPanel(const engine::Args& args);
    void OnRefreshMainUIRedPoint(const engine::Args& args);
    UIBookHeroItem* GetItem();
    void EnterPool(UIBookHeroItem* item);
    void ClearPool();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int returnBinding = -1;
    BookHeroFilters::Bindings filters;
};
