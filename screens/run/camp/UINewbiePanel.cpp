/*
 * Fills the starting sets from the TbNewbie rows when the panel opens and grants one set when its
 * button is pressed. Init binds the select buttons by index and Dispose unbinds them, while Show
 * and Hide pair up the cards and the background listener. A pressed index leads through Choose to
 * the set's row and heroes, which go to BattleManager and HeroCollect. BattleManager's
 * NewbieConfig flag, not the panel, remembers that the choice was made.
 */
#include "screens/run/camp/UINewbiePanel.h"

#include "battle/run/BattleManager.h"
#include "config/ScreenRecords.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroInfo.h"
#include "core/helpers/GameUtils.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/camp/UINewbieSelectHeroListItem.h"
#include "screens/run/collocation/UICollocationHeroPanel.h"

void UINewbiePanel::Deserialize(const engine::Properties& p)
{
    p.Read("coinLb", coinLb);
    p.Read("tipsPanel", tipsPanel);
    p.Read("btn", btn);
    p.Read("uINewbieSelectHeroListItems", uINewbieSelectHeroListItems);
}

void UINewbiePanel::Init()
{
    for (size_t i = 0; i < uINewbieSelectHeroListItems.size(); ++i) {
        UINewbieSelectHeroListItem* entry = uINewbieSelectHeroListItems[i].Get();
        engine::Button* select = entry ? entry->selectBtn.Get() : nullptr;
        // A missing button still stores 0, so position i in selectListeners stays matched to entry
        // i when Dispose removes them.
        selectListeners.push_back(select ? select->onClick.AddListener(this, [this, i] { Choose(static_cast<int>(i)); })
                                         : 0);
    }
}

void UINewbiePanel::Dispose()
{
    for (size_t i = 0; i < uINewbieSelectHeroListItems.size() && i < selectListeners.size(); ++i) {
        UINewbieSelectHeroListItem* entry = uINewbieSelectHeroListItems[i].Get();
        if (engine::Button* select = entry ? entry->selectBtn.Get() : nullptr)
            select->onClick.RemoveListener(selectListeners[i]);
    }
    selectListeners.clear();
}

void UINewbiePanel::ShowTip(bool on)
{
    if (UICollocationHeroPanel* tip = tipsPanel.Get()) tip->Object().SetActive(on);
}

void UINewbiePanel::Show(const engine::Args&)
{
    const auto& rows = Table::Rows<Table::TbNewbie>();
    // The check for no rows must come before front(), which is undefined on an empty list.
    if (engine::Text* coins = coinLb.Get()) coins->SetText(rows.empty() ? "0" : std::to_string(rows.front().JinbiNum));
    // The cards keep this callback, so it holds a handle instead of a raw pointer and does nothing
    // once the panel is gone.
    engine::Handle<UINewbiePanel> self(this);
    const auto tip = [self](std::shared_ptr<HeroInfo> hero, engine::SceneObject& card) {
        UINewbiePanel* panel = self.Get();
        if (!panel || !hero) return;
        const Table::HeroCfg* row = HeroCollect::Instance().GetHero(hero->tableId);
        UICollocationHeroPanel* tipPanel = panel->tipsPanel.Get();
        if (!row || !tipPanel) {
            panel->ShowTip(false);
            return;
        }
        panel->ShowTip(true);
        tipPanel->RankInit(GameUtils::GetHeroQualityName(row->Star, row->Name), row->MagicDes, row->Star, card);
    };
    // Stops at the shorter of the two lists: with 3 entries and 2 rows the third entry gets no
    // data, and Choose refuses an entry whose mCfg is null.
    for (size_t i = 0; i < uINewbieSelectHeroListItems.size() && i < rows.size(); ++i)
        if (UINewbieSelectHeroListItem* entry = uINewbieSelectHeroListItems[i].Get()) entry->SetData(rows[i], tip);
    ShowTip(false);
    if (engine::Button* bg = btn.Get()) bgListener = bg->onClick.AddListener(this, [this] { ShowTip(false); });
}

void UINewbiePanel::Hide()
{
    // Clear gives the cards back, so the next Show can fill the entries without doubling them.
    for (auto it = uINewbieSelectHeroListItems.rbegin(); it != uINewbieSelectHeroListItems.rend(); ++it)
        if (UINewbieSelectHeroListItem* entry = it->Get()) entry->Clear();
    if (engine::Button* bg = btn.Get()) bg->onClick.RemoveListener(bgListener);
}

void UINewbiePanel::Choose(int entry)
{
    if (entry < 0 || entry >= static_cast<int>(uINewbieSelectHeroListItems.size())) return;
    UINewbieSelectHeroListItem* set = uINewbieSelectHeroListItems[static_cast<size_t>(entry)].Get();
    BattleManager& run = BattleManager::Instance();
    // Once chosen, the run keeps it: a second press before the close grants nothing more.
    if (!set || !set->mCfg || run.NewbieConfig) return;
    run.AddCurrentTotalGold(set->mCfg->JinbiNum, false);
    for (const std::shared_ptr<HeroInfo>& hero : set->heroInfos) HeroCollect::Instance().AddHeroListId(hero, true);
    // Set before closing, so the guard above already holds while CloseUI runs.
    run.NewbieConfig = true;
    CloseUI(false);
}
