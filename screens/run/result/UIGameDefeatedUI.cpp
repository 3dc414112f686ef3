/*
 * Fills the defeat screen from the live BattleManager when it is shown, and turns its buttons into
 * state changes of the game shell. Init ties the buttons to their handlers; Show then picks which
 * buttons appear, hands level, seed, reward and avatar to the shared statistics block, and draws
 * the taunt. The two ways out share the flag leaving, so the first press decides and later ones do
 * nothing.
 */
#include "screens/run/result/UIGameDefeatedUI.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/run/BattleManager.h"
#include "config/DataManager.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/codecs/DelimitedText.h"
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

using RunWidgets::SetActive;

namespace {

constexpr int32_t FirstDifficulty = 1;

void Sound(const char* path)
{
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect(path);
}

}  // namespace

void UIGameDefeatedUI::Deserialize(const engine::Properties& properties)
{
    stats.Read(properties);
    properties.Read("talkText", talkText);
    properties.Read("mainUIBigBtn", mainUIBigBtn);
    properties.Read("bossIconObj", bossIconObj);
    properties.Read("talkBg", talkBg);
}

void UIGameDefeatedUI::Init()
{
    // The inner lambda copies handler because bind's own parameters are gone by the time a click
    // arrives. A button the template lacks is skipped.
    auto bind = [this](const engine::Handle<engine::Button>& button, void (UIGameDefeatedUI::*handler)()) {
        if (engine::Button* b = button.Get()) b->onClick.AddListener(this, [this, handler] { (this->*handler)(); });
    };
    bind(stats.mainUIBtn, &UIGameDefeatedUI::MainUIBtn);
    bind(mainUIBigBtn, &UIGameDefeatedUI::MainUIBtn);
    bind(stats.againBtn, &UIGameDefeatedUI::AgainBtn);
    bind(stats.copyBtn, &UIGameDefeatedUI::CopyBtn);
}

void UIGameDefeatedUI::Show(const engine::Args&)
{
    ShowButtons();
    Sound(AudioConst::Level_Lose);
    const BattleManager& run = BattleManager::Instance();
    // Level 13 gives 13 / 26 = 0.5. A deep endless run goes past 1, for example 30 / 26, and
    // relies on the clamp in Fill.
    stats.Fill(run.Level, static_cast<float>(run.Level) / ProgressLevels);
    stats.ShowSeed();
    // The amount is worked out even when the block stays hidden, since both arguments are
    // evaluated before the call.
    stats.ShowGoldBars(run.DifficultyId != FirstDifficulty && run.Level >= GoldBarsFromLevel,
                       RunReward::PassGoldBars(true));
    stats.ShowAvatar(*this);
    ShowTaunt();
}

void UIGameDefeatedUI::ShowButtons()
{
    const BattleManager& run = BattleManager::Instance();
    const bool seedChallenge = run.CurBattleType == EBattleType::Seed;
    SetActive(mainUIBigBtn, seedChallenge);
    SetActive(stats.againBtn, !seedChallenge);
    SetActive(stats.mainUIBtn, !seedChallenge);
    // The rest dresses the again button, which a seed challenge has just hidden.
    if (seedChallenge) return;
    engine::Button* again = stats.againBtn.Get();
    if (!again) return;
    engine::SceneObject& button = again->Object();
    const bool free = run.DifficultyId == FirstDifficulty;
    // Child 0 sits at height 8 when it stands alone and moves up to 35 when children 1 and 2 are
    // shown with it. The child order in the template therefore matters.
    if (button.ChildCount() > 0) button.GetChild(0)->Rect().SetAnchoredPosition({-2, free ? 8.f : 35.f});
    for (int i = 1; i <= 2 && i < button.ChildCount(); ++i) button.GetChild(i)->SetActive(!free);
}

// The setting holds text ids separated by '*', and one is picked at random. Missing settings, an
// id that does not parse or an id without a text row all leave line null, which hides the icon and
// the speech background.
void UIGameDefeatedUI::ShowTaunt()
{
    const Table::GameCfg* settings = Table::DataManager::Instance().GameConfig();
    const std::vector<std::string_view> talks =
        settings ? DelimitedText::Split(settings->ShibaiTalk, '*') : std::vector<std::string_view>{};
    const Table::TextCfg* line = nullptr;
    // The pick indexes the list directly, so an empty list must not get this far.
    if (!talks.empty()) {
        const int32_t pick = engine::UnseededRandom::Range(0, static_cast<int32_t>(talks.size()));
        const std::optional<int32_t> id = DelimitedText::ParseInt32(talks[static_cast<std::size_t>(pick)]);
        if (id) line = Table::Find<Table::TbText>(*id);
    }
    // Levels up to 8 show the taunt; from 9 on both objects are switched off even though a line
    // was found.
    const bool shown = line && BattleManager::Instance().Level < TauntBelowLevel;
    if (shown) RunWidgets::SetText(talkText, line->NormalText);
    SetActive(bossIconObj, shown);
    SetActive(talkBg, shown);
}

void UIGameDefeatedUI::MainUIBtn()
{
    if (leaving) return;
    leaving = true;
    Sound(AudioConst::Button_Close);
    UIManager::Instance().Close(UIID::UIBattlePanel);
    if (GameShell* shell = GameShell::Current()) shell->ChangeGameStatus(EGameState::EnterGame);
}

void UIGameDefeatedUI::AgainBtn()
{
    if (leaving) return;
    leaving = true;
    Sound(AudioConst::Button_Close);
    BattleManager& run = BattleManager::Instance();
    // The run is prepared before EnterGame so that the new run can see these values.
    run.SetPreCampId(run.CampId);
    run.intiSeed = true;
    if (GameShell* shell = GameShell::Current()) shell->EnterGame(true, run.CurBattleType);
    CloseUI(true);
}

void UIGameDefeatedUI::CopyBtn()
{
    Sound("");
}
