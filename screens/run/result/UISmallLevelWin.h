#pragma once
// The round-won panel (panel 13): the round's score against the city's defence, the reward lines of
// the round (the fight's captions and gold, and the gold bars of a deep level's last round) growing in
// one by one, the total, and the confirm that flies the coins to the gold counter and leads into the
// shop. It reads the run and the fight at showing time and keeps no run state.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Args.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

class UISmallLevelWin : public UIBase {
public:
    static constexpr float LineHeight = 70.f;
    static constexpr float ListBaseHeight = 670.f;
    static constexpr double StepSeconds = 0.2;
    static constexpr double CoinFlightSeconds = 0.8;
    static constexpr const char* GoldBarCaption = "获得金条";

    engine::Handle<engine::Text> allScoreTxt, bossDefenseTxt;
    engine::Handle<engine::SceneObject> maskBg, levelBgRectTra, allCoinBg;
    engine::Handle<engine::Text> allCoinTxt;
    engine::Handle<engine::Button> confirmBtn;
    engine::Handle<engine::SceneObject> cionPos, cionEffect, awardBgS, awardBgAsset;
    std::vector<std::string> sprites;  // reward icons: 0 gold, 1 gold bars

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override {}

    void ConfirmBtn();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    // The reward line at index, reused or made from the template, filled and placed.
    engine::SceneObject* GetAwardBg(int32_t index, const std::string& caption, const std::string& amount);
    engine::Routine ShowAwardBg(int32_t lastIndex);
    engine::Routine ShowCionEffect();

    bool confirmed = false;
};
