#pragma once
// One day of the sign-in cycle: its number, its reward (two on day 7) and its state: 0 signed, 1 can
// sign now, 2 not yet. Signing asks the server; a press waits for its answer (a second one does
// nothing), and a lost or refused sign-in leaves the day signable.
// Template properties: "dayTxt", "itemImg", "itemNumTxt", "itemAni", "itemImg2", "itemNumTxt2", "itemAni2",
// "signBoxObj", "getObj", "signAwardBtn", "sprites" (0 gold bars, 1 diamonds, and when given 2 tickets, 3
// vouchers).
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

class UIFrameAnim;
struct DayRewards;

class SignInAward : public engine::Component {
public:
    static constexpr const char* numberArray[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

    engine::Handle<engine::Text> dayTxt, itemNumTxt, itemNumTxt2;
    engine::Handle<engine::Image> itemImg, itemImg2;
    engine::Handle<UIFrameAnim> itemAni, itemAni2;
    engine::Handle<engine::SceneObject> signBoxObj, getObj;
    engine::Handle<engine::Button> signAwardBtn;
    std::vector<std::string> sprites;
    int signState = 2;
    int dayIndex = 0;
    bool waiting = false;

    void RefreshAwardShow(const DayRewards& day, int state);
    void RefreshSignStart(int state);
    void OnSign();

    // "第" + the day's numeral + "天"; days past 9 are written digit by digit.
    static std::string DayText(int day);

protected:
    void Deserialize(const engine::Properties& properties) override;
    void Awake() override;
    void OnDestroy() override;

private:
    int signListener = 0;
};
