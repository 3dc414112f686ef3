#pragma once
// The banter before the first boss fight (panel 49): four fixed lines, hero and boss in turn, each in
// a speech bubble beside its speaker; the press after the last line closes the dialog and asks the
// tutorial for group 15.
#include <string>
#include <vector>

#include "engine/Args.h"
#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

class UIDiaglogPanel : public UIBase {
public:
    static constexpr int GuideGroup = 15;

    engine::Handle<engine::Button> nextBtn;
    engine::Handle<engine::SceneObject> rootRt, heroRt, bossRt;
    engine::Handle<engine::Text> heroDialog, bossDialog;
    std::vector<std::string> dialogs = {"速速开城投降!", "无谋鼠辈，安敢犯我边境", "哪里来的嘤嘤怪",
                                        "气煞我也！吃我一计"};
    int idx = 0;

    void Init() override {}
    // [hero scene object, boss scene object]: the speakers, by handle.
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override {}

    void OnNext();
    void OnClose();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int nextListener = 0;
};
