#pragma once
// The achievement tips (panel 66), argument: one AchievementInfo. Badge on its turning light rays,
// name, description, the share of players who reached it and when the player did; wear, take off, or
// "not reached" by status. Template properties: "guang", "icon", "achievementName", "achievementDes",
// "achievementlock", "achievementTime", "putOnBtn", "takeOffBtn", "unCompleteBtn".
#include <optional>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "protocol/records/AchievementRecords.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIAchievementTipsPanel : public UIBase {
public:
    static constexpr float SecondsPerTurn = 6.f;

    engine::Handle<engine::SceneObject> guang;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> achievementName, achievementDes, achievementlock, achievementTime;
    engine::Handle<engine::Button> putOnBtn, takeOffBtn, unCompleteBtn;
    std::optional<AchievementInfo> info;

    // The unlock share: rate / 10 000 with at most two decimals, trailing zeros and point dropped.
    static std::string RateText(int32_t rate);

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override {}
    void OnPutOn();
    void OnTakeOff();
    void OnUnComplete();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int putOnListener = 0, takeOffListener = 0, unCompleteListener = 0;
};
