/*
 * Shows the ranking page held by UIRankManager and turns tab changes into ChangeRankType calls. A
 * tab handler draws nothing itself: RefreshView leads to OnRefreshView, which redraws through
 * ShowUI. Button and tab listeners last from Init to Dispose, while the refresh listener and the
 * list's row callback last from Show to Hide. Podium, list and own row all read the manager's
 * current data on every draw, so the panel holds no copy that could grow old.
 */
#include "screens/lobby/rank/UIRankPanel.h"

#include <string>

#include "core/audio/AudioManager.h"
#include "engine/scene/Properties.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "net/UIRankManager.h"
#include "screens/lobby/rank/UIRankItem.h"
#include "ui/dialogs/EConfirmType.h"
#include "ui/lists/LoopScrollList.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

// Does nothing while there is no audio manager. Show calls OnClickDay directly, so opening the
// board comes through here too.
void ClickSound()
{
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect("");
}

}  // namespace

void UIRankPanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("btnBack", btnBack);
    properties.Read("btnDay", btnDay);
    properties.Read("btnMonth", btnMonth);
    properties.Read("btnWeek", btnWeek);
    properties.Read("view", view);
    properties.Read("objTips", objTips);
    properties.Read("myRankItem", myRankItem);
    properties.Read("top3RankItems", top3RankItems);
    properties.Read("btnRankReward", btnRankReward);
    properties.Read("btnHelp", btnHelp);
    properties.Read("curIdx", curIdx);
}

// The listener ids are kept because Dispose can only remove a listener by its id.
void UIRankPanel::Init()
{
    if (engine::Button* b = btnBack.Get()) backListener = b->onClick.AddListener(this, [this] { OnClickBack(); });
    if (engine::Toggle* t = btnDay.Get())
        dayListener = t->onValueChanged.AddListener(this, [this](bool on) { OnClickDay(on); });
    if (engine::Toggle* t = btnMonth.Get())
        monthListener = t->onValueChanged.AddListener(this, [this](bool on) { OnClickMonth(on); });
    if (engine::Toggle* t = btnWeek.Get())
        weekListener = t->onValueChanged.AddListener(this, [this](bool on) { OnClickWeek(on); });
    if (engine::Button* b = btnRankReward.Get())
        rewardListener = b->onClick.AddListener(this, [this] { OnRankReward(); });
    if (engine::Button* b = btnHelp.Get()) helpListener = b->onClick.AddListener(this, [this] { OnClickHelp(); });
}

void UIRankPanel::Dispose()
{
    if (engine::Button* b = btnBack.Get()) b->onClick.RemoveListener(backListener);
    if (engine::Toggle* t = btnDay.Get()) t->onValueChanged.RemoveListener(dayListener);
    if (engine::Toggle* t = btnMonth.Get()) t->onValueChanged.RemoveListener(monthListener);
    if (engine::Toggle* t = btnWeek.Get()) t->onValueChanged.RemoveListener(weekListener);
    if (engine::Button* b = btnRankReward.Get()) b->onClick.RemoveListener(rewardListener);
    if (engine::Button* b = btnHelp.Get()) b->onClick.RemoveListener(helpListener);
}

void UIRankPanel::Show(const engine::Args&)
{
    // The tab is set silently and its handler called by hand, so the daily board is requested
    // exactly once, whether or not the tab was already on.
    if (engine::Toggle* t = btnDay.Get()) t->SetIsOnWithoutNotify(true);
    OnClickDay(true);
    refreshListener = UIRankManager::Instance().RefreshView.AddListener(this, [this] { OnRefreshView(); });
    // Has to be set before ShowUI gives the list its count, because this callback fills the rows.
    // It holds a handle instead of the bare pointer, so a call after the panel is gone does
    // nothing.
    if (LoopScrollList* list = view.Get())
        list->ItemCallback = [self = engine::Handle<UIRankPanel>(this)](int index, engine::SceneObject* row) {
            if (UIRankPanel* panel = self.Get()) panel->RankItemCallBack(index, row);
        };
    ShowUI();
    if (engine::Button* b = btnRankReward.Get())
        b->Object().SetActive(UIRankManager::Instance().OpenWeeklyRankReward());
}

// Undoes what Show set up. Without it a hidden panel would go on redrawing at each refresh, and
// the next Show would add a second listener.
void UIRankPanel::Hide()
{
    if (LoopScrollList* list = view.Get()) list->ItemCallback = nullptr;
    UIRankManager::Instance().RefreshView.RemoveListener(refreshListener);
    refreshListener = 0;
}

void UIRankPanel::OnClickBack()
{
    // The kept ranking is dropped on this way out; Hide alone leaves it in the manager.
    UIRankManager::Instance().ClearData();
    CloseUI(true);
}

void UIRankPanel::OnRankReward()
{
    UIManager::Instance().Show(UIID::UIRankRewardPreviewPanel);
}

void UIRankPanel::OnClickHelp()
{
    UIManager::ShowConfirmPanel(EConfirmType::Single, "提示", HelpText, nullptr, nullptr, nullptr);
}

void UIRankPanel::OnClickDay(bool on)
{
    // A tab reports being switched off as well; only the one switched on may request its board.
    if (!on) return;
    ClickSound();
    UIRankManager::Instance().ChangeRankType(UIRankManager::ERankType::Daily);
}

void UIRankPanel::OnClickMonth(bool on)
{
    if (!on) return;
    ClickSound();
    UIRankManager::Instance().ChangeRankType(UIRankManager::ERankType::Monthly);
}

void UIRankPanel::OnClickWeek(bool on)
{
    if (!on) return;
    ClickSound();
    UIRankManager::Instance().ChangeRankType(UIRankManager::ERankType::Weekly);
}

// Counts the whole page, podium included, so the list starts again at rank 1.
int UIRankPanel::ItemCountFunc() const
{
    return static_cast<int>(UIRankManager::Instance().LtRankItems().size());
}

void UIRankPanel::ShowUI()
{
    const UIRankManager& ranks = UIRankManager::Instance();
    const std::vector<S2CRankItem>& page = ranks.LtRankItems();
    // Slots past the end of the page are emptied: with two entries, slots 0 and 1 get ranks 1 and
    // 2 and slot 2 shows the empty form.
    for (size_t i = 0; i < top3RankItems.size(); ++i) {
        UIRankItem* slot = top3RankItems[i].Get();
        if (!slot) continue;
        if (i < page.size())
            slot->SetData(page[i], static_cast<int>(i) + 1, true);
        else
            slot->SetData(std::nullopt);
    }
    if (LoopScrollList* list = view.Get()) {
        list->Object().SetActive(!page.empty());
        list->Clear();
        list->SetTotalCount(ItemCountFunc());
    }
    const std::optional<S2CRankItem>& mine = ranks.MyRankItem();
    if (engine::SceneObject* tips = objTips.Get()) tips->SetActive(!mine);
    if (UIRankItem* own = myRankItem.Get()) {
        own->Object().SetActive(mine.has_value());
        // The own rank comes from the entry's index as it stands, since the player may be outside
        // the page. Page rows take their rank from their position instead.
        if (mine) own->SetData(mine, mine->index, false);
    }
}

// Fills a recycled row for a zero-based index, so index 0 is rank 1. The page is fetched anew on
// each call and the index checked against it, because the page may have become shorter since the
// list was given its count.
void UIRankPanel::RankItemCallBack(int index, engine::SceneObject* row)
{
    if (!row) return;
    row->SetName(std::to_string(index));
    const std::vector<S2CRankItem>& page = UIRankManager::Instance().LtRankItems();
    UIRankItem* item = row->GetComponent<UIRankItem>();
    if (!item || index < 0 || index >= static_cast<int>(page.size())) return;
    item->SetData(page[static_cast<size_t>(index)], index + 1, false);
}

// ShowUI comes first, as the jump needs the new count. An empty page has no row to jump to and its
// list is hidden.
void UIRankPanel::OnRefreshView()
{
    ShowUI();
    if (LoopScrollList* list = view.Get(); list && !UIRankManager::Instance().LtRankItems().empty())
        list->JumpToIndex(curIdx);
}
