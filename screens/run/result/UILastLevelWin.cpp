/*
 * Shows the result of a won final or endless level and leads on to the shop, a new run or the
 * lobby. Show reads the run, whose level counter is already one past the level won, and from that
 * picks the buttons and starts the fireworks routine. The button handlers stop that routine first;
 * the three that leave the panel then pass the shared flag leaving, which lets a single press
 * through.
 */
#include "screens/run/result/UILastLevelWin.h"

#include "battle/fight/GameControl.h"
#include "battle/run/BattleManager.h"
#include "content/shop/ShopEntry.h"
#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventMgr.h"
#include "core/save/PlayerDataManager.h"
#include "core/shell/GameShell.h"
#include "engine/Random.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/common/RunWidgets.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/UIFrameAnim.h"

using RunWidgets::SetActive;

namespace {

// The bar is full at 25 levels won, while 26 is compared with the run's counter, which stands one
// higher. Both describe the same win, so they have to change together.
constexpr int32_t ProgressLevels = 25;
constexpr int32_t LastLevel = 26;
constexpr int32_t FirstDifficulty = 1;

void Sound(const char* path)
{
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect(path);
}

}  // namespace

void UILastLevelWin::Deserialize(const engine::Properties& properties)
{
    stats.Read(properties);
    properties.Read("endlessBtn", endlessBtn);
    properties.Read("effectS", effectS);
}

void UILastLevelWin::Init()
{
    auto bind = [this](const engine::Handle<engine::Button>& button, void (UILastLevelWin::*handler)()) {
        if (engine::Button* b = button.Get()) b->onClick.AddListener(this, [this, handler] { (this->*handler)(); });
    };
    bind(stats.mainUIBtn, &UILastLevelWin::MainUIBtn);
    bind(stats.againBtn, &UILastLevelWin::AgainBtn);
    bind(endlessBtn, &UILastLevelWin::EndlessBtn);
    bind(stats.copyBtn, &UILastLevelWin::CopyBtn);
}

void UILastLevelWin::Show(const engine::Args&)
{
    // This local name ends with its block; the assignment at the end of Show goes to the member
    // handle of the same name.
    if (engine::SceneObject* fireworks = effectS.Get()) {
        for (int i = 0; i < fireworks->ChildCount(); ++i) fireworks->GetChild(i)->SetActive(false);
    }
    Sound(AudioConst::Level_Win);

    const BattleManager& run = BattleManager::Instance();
    // A counter of 9 means level 8 was won, and the bar shows 8 / 25 = 0.32.
    const int32_t won = run.Level - 1;
    stats.Fill(won, static_cast<float>(won) / static_cast<float>(ProgressLevels));
    // Exactly one of the lobby and endless buttons shows. If BeginEndlessLevel is 8, a counter of
    // 9 gives 8 < 8, so the endless button appears; a counter of 10 gives 8 < 9, so the lobby
    // button does.
    const bool endlessWon = run.BeginEndlessLevel < won;
    SetActive(stats.mainUIBtn, endlessWon);
    SetActive(endlessBtn, !endlessWon);
    stats.ShowSeed();
    stats.ShowGoldBars(run.DifficultyId != FirstDifficulty, RunReward::PassGoldBars(run.Level == LastLevel));
    stats.ShowAvatar(*this);
    // The same test as endlessWon, written against the counter instead of the level won. The
    // handle is kept so that StopFireworks can end the routine.
    if (run.BeginEndlessLevel + 1 < run.Level) fireworks = StartRoutine(OpenFireworks(), "OpenFireworks");
}

engine::Routine UILastLevelWin::OpenFireworks()
{
    isFire = true;
    const int count = effectS ? effectS->ChildCount() : 0;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* fireworks = effectS.Get();
        engine::SceneObject* one = fireworks && i < fireworks->ChildCount() ? fireworks->GetChild(i) : nullptr;
        if (!one) break;
        one->Rect().SetAnchoredPosition(
            {engine::UnseededRandom::Range(-450.5f, 450.5f), engine::UnseededRandom::Range(700.5f, 1000.5f)});
        if (UIFrameAnim* animation = one->GetComponent<UIFrameAnim>()) animation->Play();
        one->SetActive(true);
        engine::Handle<engine::SceneObject> shown = one;
        co_await engine::WaitSeconds(FireworkSeconds);
        if (shown) shown->SetActive(false);
    }
    isFire = false;
}

void UILastLevelWin::StopFireworks()
{
    if (!isFire) return;
    // A stopped routine never reaches its own reset, so the flag is cleared here.
    isFire = false;
    StopRoutine(fireworks);
}

void UILastLevelWin::MainUIBtn()
{
    StopFireworks();
    if (leaving) return;
    leaving = true;
    // The saved run is dropped before the shell changes state.
    PlayerDataManager::Instance().ClearGameData();
    Sound(AudioConst::Button_Close);
    UIManager::Instance().Close(UIID::UIBattlePanel);
    if (GameShell* shell = GameShell::Current()) shell->ChangeGameStatus(EGameState::EnterGame);
}

void UILastLevelWin::AgainBtn()
{
    StopFireworks();
    if (leaving) return;
    leaving = true;
    Sound(AudioConst::Button_Close);
    BattleManager& run = BattleManager::Instance();
    run.intiSeed = true;
    if (GameShell* shell = GameShell::Current()) shell->EnterGame(true, run.CurBattleType);
    CloseUI(true);
}

void UILastLevelWin::EndlessBtn()
{
    StopFireworks();
    if (leaving) return;
    // Set before the payment below, so a second press cannot pay the award twice.
    leaving = true;
    Sound("");
    if (GameControl* fight = GameControl::Current()) fight->SmallLevelCionAward();
    StartRoutine(ShowCionEffect(), "ShowCionEffect");
}

void UILastLevelWin::CopyBtn()
{
    StopFireworks();
    Sound("");
}

// The award was paid before this routine started, so the refresh after the shop entry finds the
// new gold.
engine::Routine UILastLevelWin::ShowCionEffect()
{
    co_await ShopEntry::Run();
    EventMgr::Instance().PushEvent(EventEnum::RefreshShopPlane);
    CloseUI(false);
}
