#pragma once
// The weapon page: hero weapons and soldier weapons in two grids, each with its counter.
// Template properties: "bossWeaponcountLb", "soliderWeaponcountLb", "titleLb" (Texts),
// "bossWeaponRoot", "soliderWeaponRoot" (the grids' objects), "bossWeapongridLayout",
// "soliderWeaponGridLayout" (GridLayoutGroups).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "screens/lobby/book/UIBookData.h"

namespace engine {
class GridLayoutGroup;
class SceneObject;
class Text;
}  // namespace engine
class UIBookItem;

namespace BookWeapons {

inline constexpr const char* Title = "武器";
inline constexpr const char* RowPath = "UIBookPanel/UIBookWeaponItem";

struct Group {
    BookDataList entries;
    const char* counter;
    engine::Handle<engine::Text> counterLb;
    engine::Handle<engine::SceneObject> root;
    engine::Handle<engine::GridLayoutGroup> grid;
};

// The weapon list split by kind, hero weapons first, each in catalogue order; each group's counter
// and grid are set up when it has entries (an empty group keeps its template counter).
std::vector<Group> Split(const BookDataList& weapons, Group heroWeapons, Group soldierWeapons);

}  // namespace BookWeapons

class UIBookWeaponView : public engine::Component {
public:
    engine::Handle<engine::Text> bossWeaponcountLb, soliderWeaponcountLb, titleLb;
    engine::Handle<engine::SceneObject> bossWeaponRoot, soliderWeaponRoot;
    engine::Handle<engine::GridLayoutGroup> bossWeapongridLayout, soliderWeaponGridLayout;
    BookDataList bookDatas;
    std::vector<engine::Handle<UIBookItem>> gameObjects;

    void Init();
    void SetData();
    void ClearGameObject();
    void Dispose() { ClearGameObject(); }

protected:
    void Deserialize(const engine::Properties& properties) override;
};
