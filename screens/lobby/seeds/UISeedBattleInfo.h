#pragma once
// A challenge's detail (panel 61, and 62 with another layout), argument: the PkListSeedInfo of the
// detail answer. The creator's best score and most played hand type, the creator's heroes with their
// tooltip, and the challengers in answer order. Template properties: "maxScoreTxt", "zhenXingTxt",
// "heroRoot", "tipsPanel" (the hero tooltip), "btn", "dragView", "seedBattlePeopleS",
// "seedBattlePeopleAssets", "nullHintObj".
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "screens/lobby/seeds/HeroStrip.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class UIIntroductionDragView;

class UISeedBattleInfo : public UIBase {
public:
    engine::Handle<engine::Text> maxScoreTxt, zhenXingTxt;
    HeroStrip strip;
    engine::Handle<engine::Button> btn;
    engine::Handle<UIIntroductionDragView> dragView;
    engine::Handle<engine::SceneObject> seedBattlePeopleS, seedBattlePeopleAssets, nullHintObj;

    void Init() override {}
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override { strip.DestroyCards(); }

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int closeListener = 0, dragListener = 0;
};
