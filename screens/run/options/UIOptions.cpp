/*
 * Binds five buttons in Init and lays the panel out anew at each Show from the current run's
 * battle type and difficulty. The three information buttons open their panel and then close this
 * one, while NewGame and Menu go through the game shell, which may be absent and is then skipped.
 * Dispose releases the bindings through the shared ButtonBindings.
 */
#include "screens/run/options/UIOptions.h"

#include "battle/run/BattleManager.h"
#include "battle/run/DifficultyManager.h"
#include "core/settings/Global.h"
#include "core/shell/GameShell.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/common/RunWidgets.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

void UIOptions::Deserialize(const engine::Properties& p)
{
    p.Read("btnBook", btnBook);
    p.Read("btnIntroduction", btnIntroduction);
    p.Read("btnBoss", btnBoss);
    p.Read("btnMenu", btnMenu);
    p.Read("btnNewGame", btnNewGame);
    p.Read("version", version);
}

void UIOptions::Init()
{
    buttons.Bind(this, btnBook, [this] { OnClickBook(); });
    buttons.Bind(this, btnIntroduction, [this] { OnClickIntroduction(); });
    buttons.Bind(this, btnBoss, [this] { OnClickBoss(); });
    buttons.Bind(this, btnNewGame, [this] { NewGame(); });
    buttons.Bind(this, btnMenu, [this] { Menu(); });
}

void UIOptions::Dispose()
{
    buttons.UnbindAll();
}

void UIOptions::Show(const engine::Args&)
{
    RunWidgets::SetText(version, "当前版本:" + Global::Settings().appVersion);
    engine::Button* newGame = btnNewGame.Get();
    if (!newGame) return;
    engine::SceneObject& button = newGame->Object();
    engine::SceneObject* group = button.Parent();
    // Visibility and group position are both written for either kind of run, so a layout left by
    // an earlier Show cannot remain: the group sits at y 246 without the button and at 337 with
    // it.
    const bool seedRun = BattleManager::Instance().CurBattleType == EBattleType::Seed;
    button.SetActive(!seedRun);
    if (group) group->Rect().SetAnchoredPosition({0.f, seedRun ? GroupYWithoutNewGame : GroupYWithNewGame});
    if (seedRun) return;
    // On difficulty 1, child 1 sits at (30, 5) and children 2 and 3 are hidden; on any other it
    // moves to (-7, 3) and both are shown.
    const bool paid = DifficultyManager::Instance().CurDifficulty() != 1;
    if (button.ChildCount() > 1)
        button.GetChild(1)->Rect().SetAnchoredPosition(paid ? engine::Vector2{-7.f, 3.f} : engine::Vector2{30.f, 5.f});
    for (int i = 2; i <= 3 && i < button.ChildCount(); ++i) button.GetChild(i)->SetActive(paid);
}

void UIOptions::OnClickBook()
{
    UIManager::Instance().Show(UIID::UIBookPanel, engine::Args::Of(true));
    CloseUI(true);
}

void UIOptions::OnClickIntroduction()
{
    UIManager::Instance().Show(UIID::UIIntroductionPanel);
    CloseUI(true);
}

void UIOptions::OnClickBoss()
{
    UIManager::Instance().Show(UIID::UICityInfoPanel);
    CloseUI(true);
}

void UIOptions::NewGame()
{
    CloseUI(true);
    // The flag goes up before EnterGame, which is given the current battle type again.
    BattleManager::Instance().intiSeed = true;
    if (GameShell* shell = GameShell::Current()) shell->EnterGame(true, BattleManager::Instance().CurBattleType);
}

void UIOptions::Menu()
{
    UIManager::Instance().Close(UIID::UIBattlePanel);
    if (GameShell* shell = GameShell::Current()) shell->ChangeGameStatus(EGameState::EnterGame);
    CloseUI(true);
}
