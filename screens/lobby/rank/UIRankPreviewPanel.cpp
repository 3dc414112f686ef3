/*
 * Keeps the "not today" choice as a timestamp in the preferences and offers the way to the reward
 * preview. OnToggleClick writes the stamp and Show reads it back, both through Key, so the choice
 * belongs to one player.
 */
#include "screens/lobby/rank/UIRankPreviewPanel.h"

#include <string>

#include "core/helpers/EngineUtils.h"
#include "core/helpers/GameUtils.h"
#include "core/save/PlayerDataManager.h"
#include "engine/Preferences.h"
#include "engine/scene/Properties.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "net/UIRankManager.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

std::string Key()
{
    return UIRankManager::PreviewKey(PlayerDataManager::Instance().PlayerId());
}

}  // namespace

void UIRankPreviewPanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("goBtn", goBtn);
    properties.Read("toggle", toggle);
}

void UIRankPreviewPanel::Init()
{
    if (engine::Button* b = goBtn.Get()) goListener = b->onClick.AddListener(this, [this] { OnGoTo(); });
    if (engine::Toggle* t = toggle.Get())
        toggleListener = t->onValueChanged.AddListener(this, [this](bool on) { OnToggleClick(on); });
}

void UIRankPreviewPanel::Dispose()
{
    if (engine::Button* b = goBtn.Get()) b->onClick.RemoveListener(goListener);
    if (engine::Toggle* t = toggle.Get()) t->onValueChanged.RemoveListener(toggleListener);
}

void UIRankPreviewPanel::Show(const engine::Args&)
{
    int64_t stamp = 0;
    // Text that is no number, or one too large for the type, makes stoll throw and counts as never
    // ticked.
    try {
        stamp = std::stoll(engine::Preferences::GetString(Key(), "0"));
    } catch (const std::exception&) {
        stamp = 0;
    }
    // A stamp from yesterday shows the toggle clear without rewriting it. Setting it silently
    // matters: a notification would run OnToggleClick and overwrite the stored moment.
    if (engine::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(GameUtils::IsSameDay(stamp));
}

void UIRankPreviewPanel::OnToggleClick(bool on)
{
    engine::Preferences::SetString(Key(), on ? std::to_string(EngineUtils::GetTimeStamp()) : "0");
}

void UIRankPreviewPanel::OnGoTo()
{
    CloseUI(true);
    UIManager::Instance().Show(UIID::UIRankRewardPreviewPanel);
}
