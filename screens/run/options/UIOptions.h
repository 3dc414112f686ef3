#pragma once
// Panel 11: the options of a run: the picture book, the introduction, the city list, a new run and the
// way back to the lobby, with the app's version. No arguments. A seed-challenge run offers no new run
// (its seed is the challenge's); a new run on a difficulty above the first shows its cost.
#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"
#include "ui/widgets/ButtonBindings.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UIOptions : public UIBase {
public:
    static constexpr float GroupYWithNewGame = 337.f, GroupYWithoutNewGame = 246.f;

    engine::Handle<engine::Button> btnBook, btnIntroduction, btnBoss, btnMenu, btnNewGame;
    engine::Handle<engine::Text> version;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;

    void OnClickBook();
    void OnClickIntroduction();
    void OnClickBoss();
    void NewGame();
    void Menu();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    ButtonBindings buttons;
};
