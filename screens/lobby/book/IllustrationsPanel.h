#pragma once
// Panel 9, the older hero gallery: every hero of the hero table as a card, with a counter and three
// sorts (table order, by country, by stars). Its cards are made once, in Init; the sorts only change
// what each card shows. Nothing in the game opens it.
//
// Template properties: "heroCountTxt" (Text), "closeBtn", "defaultSortBtn", "countrySortBtn",
// "starSortBtn" (Buttons), "view" (the list object: its first child's first child holds the cards),
// "sprites" (0 the chosen sort button, 1 the others).
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
namespace Table {
class HeroCfg;
}

class IllustrationsPanel : public UIBase {
public:
    static constexpr const char* CardTemplate = "UIPrefabs/IllustrationsPanel/illHeroCard.prefab";

    engine::Handle<engine::Text> heroCountTxt;
    engine::Handle<engine::Button> closeBtn, defaultSortBtn, countrySortBtn, starSortBtn;
    engine::Handle<engine::SceneObject> view;
    std::vector<const Table::HeroCfg*> magicSkillList;
    engine::Handle<engine::SceneObject> heroInfoS;
    std::vector<std::string> sprites;

    void Init() override;
    void Show(const engine::Args&) override {}
    void Hide() override {}
    void Dispose() override {}

    void ClosePanel();
    void DefaultSort();
    void CountrySort();
    void StarSort();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    engine::Routine MakeCards();
    void Choose(const engine::Handle<engine::Button>& chosen);
    void ShowOrder(const std::vector<const Table::HeroCfg*>& order);
};
