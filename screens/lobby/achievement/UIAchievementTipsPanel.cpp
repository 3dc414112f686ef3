/*
 * Shows the details of one achievement and offers the action that fits its status. Show keeps the
 * record passed to it, and the wear and take-off handlers later use its id for their request to
 * UIAchievementManager. All three handlers close the panel without waiting for an answer.
 * Listeners are added in Show and removed in Hide, so those two must run in pairs, while the
 * turning rays are started in Init.
 */
#include "screens/lobby/achievement/UIAchievementTipsPanel.h"

#include <cstdio>

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/assets/AaMgr.h"
#include "core/helpers/EngineUtils.h"
#include "engine/scene/Properties.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/UIAchievementManager.h"
#include "ui/panels/UIManager.h"

void UIAchievementTipsPanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("guang", guang);
    properties.Read("icon", icon);
    properties.Read("achievementName", achievementName);
    properties.Read("achievementDes", achievementDes);
    properties.Read("achievementlock", achievementlock);
    properties.Read("achievementTime", achievementTime);
    properties.Read("putOnBtn", putOnBtn);
    properties.Read("takeOffBtn", takeOffBtn);
    properties.Read("unCompleteBtn", unCompleteBtn);
}

// Formats with two decimals first and trims afterwards: 125000 gives "12.50" and then "12.5",
// 10000 gives "1.00" and then "1". A small rate such as 40 rounds to "0.00" and ends as "0".
std::string UIAchievementTipsPanel::RateText(int32_t rate)
{
    char text[32];
    // The divisor is a double because whole-number division would lose the decimals. Even the
    // lowest int32_t needs only ten characters here, well within the buffer.
    std::snprintf(text, sizeof text, "%.2f", rate / 10000.0);
    std::string value = text;
    // Zeros may go only behind a point. In "100.00" the trimming stops at the point, leaving
    // "100." and then "100", so the zeros of the whole part survive.
    if (value.find('.') != std::string::npos) {
        value.erase(value.find_last_not_of('0') + 1);
        if (!value.empty() && value.back() == '.') value.pop_back();
    }
    return value;
}

void UIAchievementTipsPanel::Init()
{
    if (!guang.Get()) return;
    // A turn to 360 degrees ends at the angle it started from, so a shortest-way rotation would
    // not move at all; the mode forces the full circle. Linear easing with a restart hides the
    // seam between turns, at 60 degrees per second.
    engine::Tween::LocalRotate(guang, {0.f, 0.f, 360.f}, SecondsPerTurn, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetId(Object().Name());
}

void UIAchievementTipsPanel::Show(const engine::Args& args)
{
    // Attached before the argument is checked, so that Hide has listeners to remove even when Show
    // returns early.
    if (engine::Button* b = putOnBtn.Get()) putOnListener = b->onClick.AddListener(this, [this] { OnPutOn(); });
    if (engine::Button* b = takeOffBtn.Get()) takeOffListener = b->onClick.AddListener(this, [this] { OnTakeOff(); });
    if (engine::Button* b = unCompleteBtn.Get())
        unCompleteListener = b->onClick.AddListener(this, [this] { OnUnComplete(); });
    // Forgets the record of the previous showing. If no valid argument follows, the wear and
    // take-off buttons only close the panel instead of acting on an old id.
    info.reset();
    if (!args.Is<AchievementInfo>(0)) return;
    info = args.Get<AchievementInfo>(0);
    const Table::AchievementCfg* row = Table::Find<Table::TbAchievement>(info->id);
    if (!row) return;
    AaMgr::Instance().LoadSpriteAtlasAsync(AtlasName::Achievement, row->Pic, [image = icon](engine::SpritePtr sprite) {
        if (engine::Image* target = image.Get()) target->SetSprite(sprite);
    });
    if (engine::Text* t = achievementName.Get()) t->SetText(row->Name);
    if (engine::Text* t = achievementDes.Get()) t->SetText(row->Des);
    if (engine::Text* t = achievementTime.Get()) t->SetText(EngineUtils::GetTimeFormat(info->createTime));
    const int32_t status = info->status;
    const bool reached = status != 0;
    // Status 0 brings up the "not reached" button and hides the time, StatusWorn brings up take
    // off, and any other value brings up wear.
    if (engine::Button* b = putOnBtn.Get())
        b->Object().SetActive(reached && status != UIAchievementManager::StatusWorn);
    if (engine::Button* b = takeOffBtn.Get()) b->Object().SetActive(status == UIAchievementManager::StatusWorn);
    if (engine::Button* b = unCompleteBtn.Get()) b->Object().SetActive(!reached);
    if (engine::Text* t = achievementTime.Get()) t->Object().SetActive(reached);
    // The colour tag closes after the percent sign, so only the number and the sign are red.
    if (engine::Text* t = achievementlock.Get())
        t->SetText("<color=#FF0000>" + RateText(info->rate) + "%</color>玩家已解锁");
}

// Needs the ids stored by the latest Show. If the listeners stayed, the next opening would add a
// second set and one tap would run its handler twice.
void UIAchievementTipsPanel::Hide()
{
    if (engine::Button* b = putOnBtn.Get()) b->onClick.RemoveListener(putOnListener);
    if (engine::Button* b = takeOffBtn.Get()) b->onClick.RemoveListener(takeOffListener);
    if (engine::Button* b = unCompleteBtn.Get()) b->onClick.RemoveListener(unCompleteListener);
}

void UIAchievementTipsPanel::OnPutOn()
{
    if (info) UIAchievementManager::Instance().PutOnOrTakeOff(info->id, UIAchievementManager::PutOn);
    CloseUI(true);
}

void UIAchievementTipsPanel::OnTakeOff()
{
    if (info) UIAchievementManager::Instance().PutOnOrTakeOff(info->id, UIAchievementManager::TakeOff);
    CloseUI(true);
}

void UIAchievementTipsPanel::OnUnComplete()
{
    UIManager::Instance().ShowMessage("未达成！");
    CloseUI(true);
}
