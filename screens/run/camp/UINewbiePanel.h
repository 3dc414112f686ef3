#pragma once
// The starting heroes (panel 55), in the first run of the lowest difficulty: a few starting sets of
// heroes with starting gold; choosing one grants its gold and heroes once and closes the panel, and the
// run keeps that it was chosen. A tap on a hero card shows its tip; the background hides it.
// Template properties: "coinLb", "tipsPanel", "btn", "uINewbieSelectHeroListItems" (list).
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class UICollocationHeroPanel;
class UINewbieSelectHeroListItem;

class UINewbiePanel : public UIBase {
public:
    engine::Handle<engine::Text> coinLb;
    engine::Handle<UICollocationHeroPanel> tipsPanel;
    engine::Handle<engine::Button> btn;
    std::vector<engine::Handle<UINewbieSelectHeroListItem>> uINewbieSelectHeroListItems;

    // The select buttons are bound here, once: a set is granted once per choice however often the
    // panel opened.
    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override;

    void Choose(int entry);

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void ShowTip(bool on);
    std::vector<int> selectListeners;
    int bgListener = 0;
};
