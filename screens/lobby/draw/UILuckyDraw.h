#pragma once
// Panel 52, the lucky draw: the heroes still to be drawn by star (a button per star opens them, a
// mark shows a star with none left), the wallet, the single draw (free while free draws are left)
// and the ten-draw with their prices, and the box that opens on every answer before the reveal (54).
//
// One draw is in flight at a time: taps while a request is pending send nothing; the lock ends with
// the answer, a refusal or a lost call. The wallet shown is the server's answer.
//
// Template properties: "star3Obj" ... "star6Obj" (objects), "star3Btn" ... "star6Btn", "oneDrawBtn",
// "freeDrawBtn", "moreDrawBtn", "closeBtn", "bgBtn" (Buttons), "goldText", "diamondText",
// "lanXingFuText", "oneExpendTxt", "moreDrawText", "moreExpendTxt" (Texts), "openBoxPanel", "boxObj",
// "boxEffect" (objects; the box carries its image, the effect a UIFrameAnim).
#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
struct DrawAnswer;

class UILuckyDraw : public UIBase {
public:
    static constexpr const char* NotEnoughDiamond = "钻石不足";
    static constexpr const char* AllHeroesOwned = "您已经拥有所有英雄";
    static constexpr const char* MoreDrawLabel = "开启十次";

    engine::Handle<engine::SceneObject> star3Obj, star4Obj, star5Obj, star6Obj;
    engine::Handle<engine::Button> star3Btn, star4Btn, star5Btn, star6Btn;
    engine::Handle<engine::Text> goldText, diamondText, lanXingFuText;
    engine::Handle<engine::Button> oneDrawBtn, freeDrawBtn;
    engine::Handle<engine::Text> oneExpendTxt;
    engine::Handle<engine::Button> moreDrawBtn;
    engine::Handle<engine::Text> moreDrawText, moreExpendTxt;
    engine::Handle<engine::Button> closeBtn, bgBtn;
    engine::Handle<engine::SceneObject> openBoxPanel, boxObj, boxEffect;
    std::vector<int32_t> remainStar3, remainStar4, remainStar5, remainStar6;
    int moreDrawCount = 10;
    std::vector<int32_t> heroIds;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override {}

    void CloseBtn();
    void OneDrawBtn();
    void MoreDrawBtn();
    void Star3Btn() { OpenStar(remainStar3); }
    void Star4Btn() { OpenStar(remainStar4); }
    void Star5Btn() { OpenStar(remainStar5); }
    void Star6Btn() { OpenStar(remainStar6); }
    void RefreshMoney();
    void RemainRemoveHeroID(int32_t heroId);
    engine::Routine OpenBoxAni();

    bool Pending() const { return pending; }

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void Draw(int count);
    void OnAnswer(const DrawAnswer& answer, bool single);
    void SortRemaining();
    void ShowStars();
    void ShowDrawButtons();
    void ResetBox();
    void OpenStar(const std::vector<int32_t>& heroes);

    bool pending = false;
};
