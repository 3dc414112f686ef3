#pragma once
// Panel 48: the soldier cards a spell has just added to the deck. They grow in one after another,
// wait, then fly into the deck pile and the popup closes; a tap on the background sends them all at
// once and closes. Arguments: the list of added cards (already in the deck).
#include <vector>

#include "battle/cards/Card.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/UIBase.h"
#include "ui/widgets/ButtonBindings.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class SoldierCardUI;

class UIAddSoldierCard : public UIBase {
public:
    static constexpr float GrowSeconds = 0.2f, Stagger = 0.03f, WaitSeconds = 1.5f, PerCardSeconds = 0.17f;

    engine::Handle<engine::SceneObject> soldierCardS, soldierCardAsset, soldierObj;
    engine::Handle<engine::Text> soldierTxt;
    engine::Handle<engine::Button> bgCloseBtn;
    float soldierStartPoint = -420.f;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override {}

    void RefreshSoldierPackShow(const std::vector<CardPtr>& cards);
    void BgCloseBtn();
    // The shown card widgets, first to last.
    std::vector<SoldierCardUI*> ShownCards() const;

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    engine::Routine SelectedCardMove();
    ButtonBindings buttons;
};
