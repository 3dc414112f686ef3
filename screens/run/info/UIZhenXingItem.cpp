/*
 * Fills one pooled row of the hand-type list and passes taps on it to its owner. SetData takes the
 * row's index, type, level info and callback, then draws the row from the chart table,
 * BattleManager and LevelConfig. Refresh compares an index with the stored one to show or hide the
 * selection mark. Dispose has to run before the row goes back to the pool, because it drops the
 * listener and the callback that SetData put in place.
 */
#include "screens/run/info/UIZhenXingItem.h"

#include <algorithm>

#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/log/RyxDebug.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/common/RunWidgets.h"

using RunWidgets::SetActive;
using RunWidgets::SetText;

namespace {

// The limit is inclusive: 9 gives the plain 等级：9, while 10 gets the colour tags around its number.
constexpr int32_t HighLevel = 10;

}  // namespace

void UIZhenXingItem::Deserialize(const engine::Properties& p)
{
    p.Read("icon", icon);
    p.Read("zhenXingName", zhenXingName);
    p.Read("zhenXingNbName", zhenXingNbName);
    p.Read("zhenXingLv", zhenXingLv);
    p.Read("zhenXingCount", zhenXingCount);
    p.Read("zhenXingDamage", zhenXingDamage);
    p.Read("zhenXingDamageDes", zhenXingDamageDes);
    p.Read("button", button);
    p.Read("selected", selected);
}

std::string UIZhenXingItem::LevelText(int32_t level)
{
    const std::string value = std::to_string(level);
    return level >= HighLevel ? "等级：<color=#f5755c>" + value + "</color>" : "等级：" + value;
}

std::string UIZhenXingItem::DamageText(int32_t chips, int32_t rate)
{
    return "<color=#1fa3ff>" + std::to_string(chips) + "</color> x <color=#f5755c>" + std::to_string(rate) + "</color>";
}

// Level and count come from the passed info, but chips and multiplier are looked up in LevelConfig
// by type. On false the labels keep what they held before, so the caller must not leave the row on
// display.
bool UIZhenXingItem::SetData(int idx, PlayCardTypeEnum playCardTypeEnum, PlayCardTypeInfo playCardTypeInfo,
                             ClickAction action)
{
    mIdx = idx;
    mPlayCardTypeEnum = playCardTypeEnum;
    mPlayCardTypeInfo = playCardTypeInfo;
    mClickItemAction = std::move(action);
    const Table::ZhenTuCfg* chart = Table::Find<Table::TbZhenTu>(static_cast<int>(playCardTypeEnum));
    if (!chart) {
        RyxDebug::LogError("UIZhenXingItem: 牌型 " + std::to_string(static_cast<int>(playCardTypeEnum)) +
                           " 没有阵图配置，跳过此行");
        return false;
    }
    RunWidgets::SetSprite(icon, "ZhenTu/" + chart->Image);
    SetText(zhenXingName, chart->BossName);
    SetText(zhenXingNbName, chart->BossName);
    mDes = chart->Text;
    SetText(zhenXingDamageDes, chart->LevelDes);
    // Both name labels carry the same text and exactly one is shown, so the highlight is a switch
    // of labels, not of style.
    const std::vector<PlayCardTypeEnum> highest = BattleManager::Instance().MaxLevelCardType();
    const bool top = std::find(highest.begin(), highest.end(), playCardTypeEnum) != highest.end();
    SetActive(zhenXingNbName, top);
    SetActive(zhenXingName, !top);
    SetText(zhenXingLv, LevelText(playCardTypeInfo.PlayCardLevel));
    SetText(zhenXingCount, "次数：" + std::to_string(playCardTypeInfo.PlayCardTypeCount));
    SetText(zhenXingDamage,
            DamageText(LevelConfig::CardTypeScore(playCardTypeEnum), LevelConfig::CardTypeRate(playCardTypeEnum)));
    SetActive(selected, false);
    // A listener of 0 means none is attached. Without this test a second SetData without Dispose
    // would attach another, and one tap would report twice.
    if (engine::Button* b = button.Get(); b && listener == 0)
        listener = b->onClick.AddListener(this, [this] { OnClickItem(); });
    return true;
}

void UIZhenXingItem::Refresh(int idx)
{
    SetActive(selected, idx == mIdx);
}

void UIZhenXingItem::OnClickItem()
{
    if (mClickItemAction) mClickItemAction(mIdx, mDes, Object());
}

void UIZhenXingItem::Dispose()
{
    if (engine::Button* b = button.Get(); b && listener != 0) b->onClick.RemoveListener(listener);
    listener = 0;
    mClickItemAction = nullptr;
}
