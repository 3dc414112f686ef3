#pragma once
// The debug panel of test builds: sets up a run by hand (heroes, gold, decrees, strategy cards, seals,
// enhancements and weapons, any pack, a level jump, the current level's tributes, the daily sign-in
// reset) through the run's own operations, and shows the in-game console's latest lines. It is a
// component on a scene object, not a panel of the panel manager: the scene setup of a test build
// places it and makes it active (PlaceInScene), and every action that passes its input check, except
// the sign-in reset, closes it. A Release build has neither the panel nor its template.
#include <cstdint>
#include <string>
#include <vector>

#include "content/heroes/HeroInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class SceneObject;
class Text;
class Toggle;
}  // namespace engine

class UITestPanel : public engine::Component {
public:
    static constexpr const char* TemplateAddress = "UIPrefabs/UITestPanel/UITestPanel.prefab";
    // Each row of an open list; the hero list is as high as its heroes.
    static constexpr float HeroRowHeight = 60.f;
    static constexpr int ConsoleLines = 7;

    engine::Handle<engine::InputField> heroInput, coinInput, zhengLingInput, packageInput, jinNangInput, jumpLevelInput,
        gongPin1Input, gongPin2Input;
    engine::Handle<engine::Button> heroAddBtn, coinAddBtn, zhengLingAddBtn, packageAddBtn, jinNangAddBtn, waxSealAddBtn,
        strengthAddBtn, heroWeaponBtn, soliderWeaponBtn, jumpLevelBtn, gongPin1Btn, gongPin2Btn;
    engine::Handle<engine::Text> heroTips, zhengLingTips, packageTypeTips, jinNangTips, waxSealTips, strengthTips,
        soliderWeaponTips;
    engine::Handle<engine::Dropdown> waxSealDropdown, packageTypeDropdown, packageIndexDropdown, strengthDropdown,
        heroListDropdown, weaponDropdown, soliderWeaponDropdown;
    engine::Handle<engine::Button> closeBtn, resetSignInBtn;
    engine::Handle<engine::Toggle> isForeverHero;
    engine::Handle<engine::Text> consoleTxt;

    int32_t heroCnt = 0, zhengLingCnt = 0, jinNangCnt = 0;
    // The ids typed for a pack, per pack kind, kept for the whole process; nothing reads them.
    static inline std::vector<int32_t> jinNangIds, heroIds, zhenTuIds, soliderIds, fashuIds;

    const std::vector<std::string> waxSealOptions{"蓝色蜡封", "金色蜡封", "紫色蜡封", "红色蜡封"};
    const std::vector<std::string> packageTypeOptions{"锦囊包", "英雄包", "阵图包", "士兵包", "法术包"};
    const std::vector<std::string> jinNangPackageOptions{"3选1", "4选1", "5选1", "5选2"};
    const std::vector<std::string> zhenTuPackageOptions{"3选1", "4选1", "5选1", "5选2"};
    const std::vector<std::string> soliderPackageOptions{"3选1", "4选1", "5选1", "5选2"};
    const std::vector<std::string> heroPackageOptions{"2选1", "3选1", "4选1", "4选2"};
    const std::vector<std::string> faShuPackageOptions{"2选1", "3选1", "4选1", "4选2"};
    const std::vector<std::string> strengthOptions{"清除",   "奖励牌", "倍率牌", "万能牌", "玻璃牌",
                                                   "钢铁牌", "石头牌", "黄金牌", "幸运牌", "百战牌"};
    std::vector<std::string> heroOptions;
    const std::vector<std::string> weaponOptions{"大剑", "双剑", "玉如意", "开山斧"};
    const std::vector<std::string> soliderWeaponOptions{"拳套", "铠甲", "烈酒"};

    int32_t waxSealIdx = 0, packageTypeIdx = 0, packageIdx = 0, strengthIdx = 0, heroIdx = -1, weaponIdx = 0;
    int32_t packageId = 1;
    int32_t soliderWeaponIdx = 0;
    std::vector<HeroInfoPtr> heroList;

    void Show(bool b);
    void OnClose();

    void OnWaxSealDropDown(int index);
    void OnPackageTypeDropDown(int index);
    void OnPackageIdxDropDown(int index);
    void OnStrengthDropDown(int index);
    void OnHeroListDropDown(int index);
    void OnWeaponDropDown(int index);
    void OnSoliderWeaponDropDown(int index);

    void OnHeroAdd();
    void OnCoinAdd();
    void OnZhengLingAdd();
    void OnJinNangAdd();
    void OnPackageAdd();
    void OnWaxSealAdd();
    void OnStrengthAdd();
    void OnHeroWeaponAdd();
    void OnSoliderWeaponAdd();
    void JumpLevelBtn();
    void GongPin1Btn();
    void GongPin2Btn();
    void ResetSignInBtn();

    // A test build's scene: a small button at the screen's left edge that shows the panel (made from
    // its template at the first press) and hides it again.
    static void PlaceInScene(engine::SceneObject& uiRoot);

protected:
    void Deserialize(const engine::Properties& properties) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void GongPinBtn(int32_t round, const engine::Handle<engine::InputField>& input);
    void RefreshConsole();

    size_t shownConsoleLines = static_cast<size_t>(-1);
    std::string shownConsoleLast;
};
