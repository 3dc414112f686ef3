#pragma once
// The defeat panel (panel 15): the run's statistics with the level reached, a taunt from the city in
// the early levels, and the way out: a new run of the same kind (its gold-bar cost marked above the
// first difficulty) or the lobby; a seed challenge offers only the lobby. The defeat itself has
// already deleted the saved run.
#include "engine/Args.h"
#include "engine/scene/Handle.h"
#include "screens/run/result/RunStatistics.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

class UIGameDefeatedUI : public UIBase {
public:
    static constexpr int32_t TauntBelowLevel = 9;
    static constexpr int32_t GoldBarsFromLevel = 8;
    static constexpr float ProgressLevels = 26.f;

    RunStatistics stats;
    engine::Handle<engine::Text> talkText;
    engine::Handle<engine::Button> mainUIBigBtn;
    engine::Handle<engine::SceneObject> bossIconObj, talkBg;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override {}

    void MainUIBtn();
    void AgainBtn();
    void CopyBtn();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void ShowButtons();
    void ShowTaunt();

    bool leaving = false;
};
