#pragma once
// The city list (panel 41): the defence of the city of every level of the run at the run's difficulty,
// one row a level, rebuilt at every opening. A row template is requested for each entry of the level
// score table and rows are numbered in the order they arrive; the last entry's row stays hidden, so
// the list shows levels 1 to 25. Template properties: "root" (the rows' parent), "difficultyTitle",
// "difficultyDes" (Texts).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Args.h"
#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class UICityItem;

class UICItyInfoPanel : public UIBase {
public:
    static constexpr const char* ItemAddress = "UIPrefabs/UICItyInfoPanel/UICityItem.prefab";

    engine::Handle<engine::SceneObject> root;
    engine::Handle<engine::Text> difficultyTitle, difficultyDes;
    std::string childPath;
    std::vector<engine::Handle<UICityItem>> ltUICityItems;

    void Init() override {}
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void AddRow(engine::SceneObject* row, int32_t rowCount);

    int32_t openings = 0;
};
