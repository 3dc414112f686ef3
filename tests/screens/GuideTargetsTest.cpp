#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "RunScreenFixture.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/assets/AaMgr.h"
#include "engine/scene/Scene.h"
#include "engine/ui/widgets/Button.h"
#include "ui/panels/UILoaderInfo.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr int HandStep = 2;
constexpr int HandAndTextStep = 3;

// A target path split into the layer, the panel's copy ("<template>(Clone)") and the path inside it.
struct Target {
    std::string layer, copy, inside;
};

bool Split(std::string_view path, Target& target)
{
    constexpr std::string_view root = "Canvas/";
    if (!path.starts_with(root)) return false;
    path.remove_prefix(root.size());
    const auto layerEnd = path.find('/');
    if (layerEnd == std::string_view::npos) return false;
    const auto copyEnd = path.find('/', layerEnd + 1);
    if (copyEnd == std::string_view::npos) return false;
    target.layer = path.substr(0, layerEnd);
    target.copy = path.substr(layerEnd + 1, copyEnd - layerEnd - 1);
    target.inside = path.substr(copyEnd + 1);
    return target.copy.ends_with("(Clone)") && !target.inside.empty();
}

class GuideTargetsTest : public RunScreenFixture {
protected:
    // The panel's copy as the panel manager makes it (same loader, same address), kept under an
    // inactive shelf so that nothing in it wakes up; none when the template does not load.
    engine::SceneObject* Copy(const UILoaderInfo& info)
    {
        auto& made = copies[info.UIID];
        if (made) return made;
        bool done = false;
        AaMgr::Instance().LoadUIAsync(info.UIPath, shelf, [&](engine::SceneObject* object) {
            made = object;
            done = true;
        });
        for (int frame = 0; !done && frame < 60; ++frame) driver->Frames(1);
        EXPECT_TRUE(done) << info.UIPath << " did not load";
        return made;
    }

    engine::SceneObject* shelf = nullptr;
    std::map<int, engine::SceneObject*> copies;
};

// The overlay finds a step's target by its path ("Canvas/<layer>/<template>(Clone)/<inside>") and gives
// up the step's group when it is missing, so each target must be an object of its panel's template,
// on the layer the panel opens on. Hand steps advance by a touch on the target, so theirs is a button.
// The planes and slots named are template objects that the screens show and hide, never make.
TEST_F(GuideTargetsTest, EveryTargetIsAnObjectOfItsPanelsTemplateOnThatPanelsLayer)
{
    std::map<std::string, const UILoaderInfo*> panels;  // by template name
    for (const Table::UICfg& row : Table::Rows<Table::TbUI>()) {
        if (const UILoaderInfo* info = UIManager::Instance().GetLoaderInfo(row.Id))
            panels.emplace(std::filesystem::path(info->UIPath).stem().string(), info);
    }
    ASSERT_FALSE(panels.empty());
    shelf = engine::SceneObject::Create("Shelf");
    shelf->SetActive(false);

    int targets = 0;
    for (const Table::GuideCfg& step : Table::Rows<Table::TbGuide>()) {
        if (step.Path.empty()) continue;
        ++targets;
        SCOPED_TRACE("step " + std::to_string(step.Id) + ": " + step.Path);
        Target target;
        if (!Split(step.Path, target)) {
            ADD_FAILURE() << "not of the form Canvas/<layer>/<template>(Clone)/<object>";
            continue;
        }
        const std::string name = target.copy.substr(0, target.copy.size() - std::string_view("(Clone)").size());
        const auto panel = panels.find(name);
        if (panel == panels.end()) {
            ADD_FAILURE() << name << " is no panel of the panel table";
            continue;
        }
        EXPECT_EQ(target.layer, std::to_string(static_cast<int>(panel->second->Layer))) << name << "'s layer";
        engine::SceneObject* copy = Copy(*panel->second);
        if (!copy) continue;
        EXPECT_EQ(copy->Name(), target.copy);
        engine::SceneObject* object = copy->Find(target.inside);
        if (!object) {
            ADD_FAILURE() << name << " has no object " << target.inside;
            continue;
        }
        if (step.Type == HandStep || step.Type == HandAndTextStep) {
            EXPECT_NE(object->GetComponent<engine::Button>(), nullptr) << "a hand step's target is no button";
        }
    }
    EXPECT_GT(targets, 0) << "the tutorial points at nothing";
}

}  // namespace
