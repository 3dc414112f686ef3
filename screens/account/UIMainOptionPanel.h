#pragma once
// The settings panel (25): music and effect volumes (applied as they move, saved when the panel hides)
// and the account change, which logs the account out on the server before going back to the login.
// Template properties: "btnChangeAccount", "adSlider", "effectSlider".
#include "core/save/records/GameSettingSaveData.h"
#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

class UIMainOptionPanel : public UIBase {
public:
    engine::Handle<engine::Button> btnChangeAccount;
    engine::Handle<engine::Slider> adSlider, effectSlider;
    GameSettingSaveData gameSettingSaveData;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override;
    void ChangeAccount();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int accountListener = 0, musicListener = 0, effectListener = 0;
};
