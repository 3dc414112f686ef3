#pragma once
// The plane of the run screen before each fight: the three rounds of the current level, the owned
// tributes and the deck button. It holds no run state: every refresh reads the run again.
#include "engine/Args.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace engine

class LevelSelectPlane : public engine::Component {
public:
    static constexpr int GuideGroups[] = {2, 12, 19};

    engine::Handle<engine::SceneObject> levelInfoS, gongPinS;
    engine::Handle<engine::Button> soldierBtn;
    engine::Handle<engine::Text> soldierTxt;
    engine::Handle<engine::ScrollRect> sr;

    void Init();
    void Dispose();
    void RefreshUI();
    void RefreshLabel(const engine::Args& args = {});
    void RefreshSoldierTxt(const engine::Args& args = {});
    void OnChangeLevelScroll(const engine::Args& args = {});
    void SoldierBtn();

protected:
    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;

private:
    int soldierListener = 0;
};
