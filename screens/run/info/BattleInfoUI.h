#pragma once
// Panel 12: the run information popup of the run screen, with three tabs: the hand types (shown
// first), the current level and the decrees bought. No arguments. It only reads the run.
//
// Each tab fills at its first showing after the popup is shown, and every fill replaces the rows of
// the last one, so a popup kept open across runs shows the run of the moment and never a row twice.
#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/UIBase.h"
#include "ui/widgets/ButtonBindings.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
class UICommonDragView;
class UILevelView;
class UIZhenXingView;
class UIZhengLingView;

class BattleInfoUI : public UIBase {
public:
    engine::Handle<engine::Button> btnClose;
    std::string SpSelected, SpNoSelected;
    engine::Handle<UIZhenXingView> TfZhenXing;
    engine::Handle<UILevelView> TfLevelInfo;
    engine::Handle<UIZhengLingView> TfZhengLing;
    engine::Handle<engine::Button> btnZhenXing;
    engine::Handle<engine::Image> imgZhenXing;
    engine::Handle<engine::Button> btnLevel;
    engine::Handle<engine::Image> imgLevel;
    engine::Handle<engine::Button> btnZhengLing;
    engine::Handle<engine::Image> imgZhengLing;
    engine::Handle<UICommonDragView> dragView;
    bool zhenXingInit = false, levelInit = false, zhengLingInit = false;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override;

    void ShowZhenXing();
    void ShowLevel();
    void ShowZhengLing();
    void OnEndDrag();
    void Close();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    enum class Tab { ZhenXing, Level, ZhengLing };
    void Select(Tab tab);
    ButtonBindings buttons;
    int dragListener = 0;
};
