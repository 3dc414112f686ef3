#pragma once
// One difficulty card of the stages tab: its title, label and pictures, and its first-clear box:
// hidden once claimed, glowing and shaking every 6 s while claimable, idle before the first clear.
// A tap on the card opens the stage information; a tap on the box the reward list.
// Template properties: "stageName", "diffName", "stageIma", "diffIma", "btnStage", "btnReward", "guang",
// "animator".
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

class UIStageInfoItem : public engine::Component {
public:
    static constexpr uint32_t BoxLoopMs = 6000;
    static constexpr float GlowTurnSeconds = 6;

    engine::Handle<engine::Text> stageName, diffName;
    engine::Handle<engine::Image> stageIma, diffIma;
    engine::Handle<engine::Button> btnStage, btnReward;
    engine::Handle<engine::SceneObject> guang;
    engine::Handle<engine::Animator> animator;
    int mDifficultyId = 0;
    int timerId = 0;

    void SetData(int difficultyId);
    void RewardStatus();
    void OnClickRewardBtn();
    void OnClickStageBtn();

protected:
    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopBox();
    int rewardListener = 0, stageListener = 0, stateListener = 0;
};
