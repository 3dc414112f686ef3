#pragma once
// The book's hero page: a three-column grid of hero tiles sorted by stars then id, a star filter
// (all, 3 to 6 stars) and a collection filter (all, collected, locked), and a scroll that brings the
// row of the first new hero to the top.
//
// Template properties: "countLb" (Text), "starDropDown", "typeDropdown" (Dropdowns), "root" (the
// tiles' parent), "sr" (ScrollRect), "layoutGroup" (GridLayoutGroup).
#include <vector>

#include "engine/Args.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "screens/lobby/book/BookHeroFilters.h"
#include "screens/lobby/book/UIBookData.h"

namespace engine {
class Dropdown;
class GridLayoutGroup;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace engine
class UIBookHeroItem;

namespace BookHeroOrder {

inline constexpr int Columns = 3;

// Ascending stars, equal stars by ascending id; entries without a hero row last.
void Sort(BookDataList& entries);
// The content's y that puts the row of position `index` at the top.
float RowTop(int index, float cellHeight, float spacingY, float topInset);

}  // namespace BookHeroOrder

class UIBookHeroView : public engine::Component {
public:
    static constexpr unsigned ScrollDelayMs = 100;

    engine::Handle<engine::Text> countLb;
    engine::Handle<engine::Dropdown> starDropDown, typeDropdown;
    engine::Handle<engine::SceneObject> root;
    engine::Handle<engine::ScrollRect> sr;
    engine::Handle<engine::GridLayoutGroup> layoutGroup;
    int starIdx = 0;
    int typeIdx = 0;
    std::vector<engine::Handle<UIBookHeroItem>> gameObjects;

    void Init();
    void ShowScrollView();
    void SetData() { ShowScrollView(); }
    void MoveToNewHero();
    void OnStarDropDown(int idx);
    void OnTypeDropDown(int idx);
    void OnRefreshBookPanel(const engine::Args& args);
    void OnRefreshMainUIRedPoint(const engine::Args& args);
    void ClearGameObject();
    void Dispose();

    // The entries shown, in the order shown (the page's own list).
    const BookDataList& Shown() const { return shown; }

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    BookDataList shown;
    BookHeroFilters::Bindings filters;
    int fill = 0;  // the latest filling; tiles of an earlier one go back to the pool
};
