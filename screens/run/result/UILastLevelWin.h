#pragma once
// The final win panel (panel 14), after the eighth level and after every endless level: the run's
// statistics, fireworks once an endless level has been won, and the way on: into the endless levels
// through the shop, a new run of the same kind, or back to the lobby.
#include <vector>

#include "engine/Args.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "screens/run/result/RunStatistics.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

class UILastLevelWin : public UIBase {
public:
    static constexpr double FireworkSeconds = 0.35;

    RunStatistics stats;
    engine::Handle<engine::Button> endlessBtn;
    engine::Handle<engine::SceneObject> effectS;  // its children are the fireworks, each with a frame animation
    bool isFire = false;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override {}

    void MainUIBtn();
    void AgainBtn();
    void EndlessBtn();
    void CopyBtn();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    engine::Routine OpenFireworks();
    engine::Routine ShowCionEffect();
    void StopFireworks();

    engine::RoutineHandle fireworks;
    bool leaving = false;
};
