#pragma once
// The stake choice (panel 63), arguments [record id, difficulty, level, round, hero ids]: up to three
// stakes in tickets from the server configuration, each with its reward. A stake the wallet covers
// creates the challenge, one request at a time; the tickets then follow the server's totals.
// Template properties: "levelTxt", "roundTxt", "createSeedBtn", "createSeedBtn2", "createSeedBtn3",
// "expendTxt", "expendTxt2", "expendTxt3", "allAwardsTxt", "allAwardsTxt2", "allAwardsTxt3", "heroRoot",
// "tipsPanel" (the hero tooltip), "dragView", "btn".
#include <array>

#include "engine/scene/Handle.h"
#include "screens/lobby/seeds/HeroStrip.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class UIIntroductionDragView;

class UICreateSeedMode : public UIBase {
public:
    static constexpr int RewardPerTicket = 1000;

    int id = 0;
    engine::Handle<engine::Text> levelTxt, roundTxt;
    std::array<engine::Handle<engine::Button>, 3> createSeedBtn;
    std::array<int, 3> expendNum{};
    std::array<engine::Handle<engine::Text>, 3> expendTxt, allAwardsTxt;
    HeroStrip strip;
    engine::Handle<UIIntroductionDragView> dragView;
    engine::Handle<engine::Button> btn;
    bool creating = false;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override { strip.DestroyCards(); }
    // Stake k (0, 1, 2).
    void CreateSeedBtn(int k);

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int closeListener = 0, dragListener = 0;
};
