#pragma once
// One row of the daily tasks: the first reward, the task text, the progress bar and text, and by status
// the claim button (1), the go button (0) or the claimed mark on a grey row (2). A goal of 0 shows a
// full bar. A claim waits for its answer: a second press before it does nothing.
// Template properties: "itemImg", "itemTxt", "taskTxt", "progressSlider", "progressTxt", "progressBg",
// "progressImg", "bgImg", "itemBgImg", "progressBgImg", "getBtnBgImg", "goBtnBgImg", "getBtn", "goBtn",
// "notGetObj", "sprites" (0 any reward but diamonds, 1 diamonds).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

class OneTask : public engine::Component {
public:
    int taskId = 0;
    engine::Handle<engine::Image> itemImg, progressBg, progressImg, bgImg, itemBgImg, progressBgImg, getBtnBgImg,
        goBtnBgImg;
    engine::Handle<engine::Text> itemTxt, taskTxt, progressTxt;
    engine::Handle<engine::Slider> progressSlider;
    engine::Handle<engine::Button> getBtn, goBtn;
    engine::Handle<engine::SceneObject> notGetObj;
    std::vector<std::string> sprites;
    bool waiting = false;
    // Runs after a claim's answer has been applied (the panel moves the row last).
    std::function<void(OneTask&)> onClaimed;

    void RefreshOneTask(int id);
    void SetOneTaskColor(bool normal);
    void OnGet();
    void OnGo();

    // completed / need, 1 for a goal of 0, kept within 0 to 1.
    static float Progress(int completed, int need);

protected:
    void Deserialize(const engine::Properties& properties) override;
    void Awake() override;
    void OnDestroy() override;

private:
    std::map<std::string, engine::Color> textColors;  // the template's colours of the greyed texts
    int getListener = 0;
    int goListener = 0;
};
