#pragma once
// The first-game screen (3): types its line of dialogue one letter each time more than 0.2 s have
// gathered (at most one a frame), once per panel object; the start button leads to the lobby.
// Template properties: "btnStart", "txtDialog".
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UIFirstGamePanel : public UIBase {
public:
    static constexpr float LetterSeconds = 0.2f;

    engine::Handle<engine::Button> btnStart;
    engine::Handle<engine::Text> txtDialog;
    const std::string s = "主公您终于来了，我们一起拯救百姓吧！";
    bool isGo = true;
    float lastTime = 0;
    std::vector<std::string> arr;
    size_t index = 0;

    void Init() override {}
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override {}

protected:
    void Deserialize(const engine::Properties& properties) override;
    void Update() override;

private:
    int startListener = 0;
};
