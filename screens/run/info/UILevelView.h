#pragma once
// The level tab of the run information: the current level's three rounds with their defenders, the
// defence each fight will use, the gold reward, the first two rounds' tributes and how each round was
// passed (skipped or won), with the marker on the current round. Tapping a tribute shows it; the boss
// button shows the third defender's banner.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UILevelView : public engine::Component {
public:
    static constexpr float SelectYRound1 = 467.f, SelectYRound2 = -7.f, SelectYRound3 = -487.f;

    engine::Handle<engine::Image> gongPin1Img, goldImg1;
    engine::Handle<engine::Text> txt1Gold, txt1Score, txt1Name;
    engine::Handle<engine::SceneObject> passTypeJump1, passTypeBattle1;
    engine::Handle<engine::Image> gongPin2Img, goldImg2;
    engine::Handle<engine::Text> txt2Gold, txt2Score, txt2Name;
    engine::Handle<engine::SceneObject> passTypeJump2, passTypeBattle2;
    engine::Handle<engine::Text> txt3Gold, txt3Score, txt3Name;
    engine::Handle<engine::Image> bossImg;
    engine::Handle<engine::SceneObject> passTypeJump3, passTypeBattle3;
    engine::Handle<engine::Button> bossBtn;
    engine::Handle<engine::SceneObject> RtfSelect;

    void Init();
    void SetData();
    void BossBtnShow();
    void GongPinBtn(const engine::SceneObject& icon);
    void Dispose() {}

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    engine::Routine Fill();
    int32_t bossId3 = 0;
};
