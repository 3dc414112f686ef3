#pragma once
// The profile (23): name (plain text), avatar, player id and version, and the ways to the avatar
// choice, the rename, the redeem code, the notice, the settings and the players' chat group. While
// shown it redraws on OnChangeName and OnChangeHead.
// Template properties: "ima_head", "player_Name", "btn_ChangeHead", "ben_ChangeName", "btn_OpenHead",
// "btn_QQ", "btn_RedeemCode", "btn_Noticed", "btn_Setting", "version", "playerId".
#include <optional>
#include <vector>

#include "core/events/EventBinding.h"
#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIPlayerInfoPanel : public UIBase {
public:
    engine::Handle<engine::Image> ima_head;
    engine::Handle<engine::Text> player_Name, version, playerId;
    engine::Handle<engine::Button> btn_ChangeHead, ben_ChangeName, btn_OpenHead, btn_QQ, btn_RedeemCode, btn_Noticed,
        btn_Setting;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override;

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void OnChangeName(const engine::Args& args);
    void OnChangeHead(const engine::Args& args);

    std::vector<std::pair<engine::Handle<engine::Button>, int>> bindings;
    std::optional<EventBinding> nameChanged, headChanged;
};
