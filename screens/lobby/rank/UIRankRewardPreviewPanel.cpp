/*
 * Runs a panel with two tabs, the weekly reward bands and last week's ranking, plus a tooltip for
 * tapped reward icons. Show rebuilds the reward tab, while the ranking is requested when its tab
 * is first opened. Rows are loaded through callbacks that hold a handle to the panel and add
 * themselves to ltRewardsItems or ltRankItems; the size of that list gives the next row its
 * number. rewardInit and rankInit turn true when the last row is placed, and from then on a tab
 * change only switches visibility.
 */
#include "screens/lobby/rank/UIRankRewardPreviewPanel.h"

#include <chrono>
#include <cstdio>

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/assets/AaMgr.h"
#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "net/GameConfiguredMgr.h"
#include "net/UIRankManager.h"
#include "protocol/records/RunRecords.h"
#include "screens/lobby/guide/UIIntroductionDragView.h"
#include "screens/lobby/rank/LoadRow.h"
#include "screens/lobby/rank/UIRankItem.h"
#include "screens/lobby/rank/UIRankRewardPreviewItem.h"

namespace {

// Pads month and day to two digits, giving ten characters for a four-digit year, which fits the
// buffer with its end mark.
std::string DotDate(std::chrono::sys_days day)
{
    const std::chrono::year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d.%02u.%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace

void UIRankRewardPreviewPanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("rewardPreviewToggle", rewardPreviewToggle);
    properties.Read("rankToggle", rankToggle);
    properties.Read("rewardPreviewObj", rewardPreviewObj);
    properties.Read("rankObj", rankObj);
    properties.Read("tipsObj", tipsObj);
    properties.Read("rewardPreviewRoot", rewardPreviewRoot);
    properties.Read("rankRoot", rankRoot);
    properties.Read("rewardPreviewText", rewardPreviewText);
    properties.Read("rankText", rankText);
    properties.Read("dateLb", dateLb);
    properties.Read("desLb", desLb);
    properties.Read("dragView", dragView);
}

// Gives a Monday to Sunday range as "from-to". Days are cut in UTC, as no time zone is applied
// here.
std::string UIRankRewardPreviewPanel::GetDateFormat(int64_t nowMillis)
{
    using namespace std::chrono;
    const sys_days today = floor<days>(sys_time<milliseconds>(milliseconds(nowMillis)));
    // c_encoding counts Sunday as 0 and Saturday as 6. A Wednesday (3) goes back 9 days and a
    // Monday (1) goes back 7, both to the Monday of the week before. A Sunday (0) goes back 6, to
    // the Monday of the week that ends that day.
    const sys_days start = today - days(weekday{today}.c_encoding() + 6);
    return DotDate(start) + "-" + DotDate(start + days(6));
}

void UIRankRewardPreviewPanel::Init()
{
    if (engine::Toggle* t = rewardPreviewToggle.Get())
        rewardToggleListener = t->onValueChanged.AddListener(this, [this](bool on) { OnToggleRewardPreview(on); });
    if (engine::Toggle* t = rankToggle.Get())
        rankToggleListener = t->onValueChanged.AddListener(this, [this](bool on) { OnToggleRank(on); });
    if (UIIntroductionDragView* drag = dragView.Get()) {
        beginDragListener = drag->OnBeginDragAction.AddListener(this, [this] { OnBeginDrag(); });
        endDragListener = drag->OnEndDragAction.AddListener(this, [this] { OnEndDrag(); });
    }
    // The binding is kept as a member because Dispose has to hand the same one to RemoveEvent. It
    // stays registered from Init to Dispose, not just while the panel is shown.
    itemBinding.emplace(engine::Handle<UIRankRewardPreviewPanel>(this), &UIRankRewardPreviewPanel::OnClickItem);
    EventMgr::Instance().RegistEvent(EventEnum::OnClickItem, *itemBinding);
}

// Empties both tabs, for Show before it rebuilds and for Dispose. The lists must be cleared as
// well, since their sizes number the next rows.
void UIRankRewardPreviewPanel::DestroyRows()
{
    for (auto it = ltRewardsItems.rbegin(); it != ltRewardsItems.rend(); ++it) {
        if (UIRankRewardPreviewItem* row = it->Get()) {
            // Dispose comes before Destroy, because it reaches the icons and the button through
            // the row. Ranking rows need no such call: they drop their listener in OnDisable.
            row->Dispose();
            engine::Destroy(&row->Object());
        }
    }
    ltRewardsItems.clear();
    for (auto it = ltRankItems.rbegin(); it != ltRankItems.rend(); ++it) {
        if (UIRankItem* row = it->Get()) engine::Destroy(&row->Object());
    }
    ltRankItems.clear();
}

void UIRankRewardPreviewPanel::Dispose()
{
    if (engine::Toggle* t = rewardPreviewToggle.Get()) t->onValueChanged.RemoveListener(rewardToggleListener);
    if (engine::Toggle* t = rankToggle.Get()) t->onValueChanged.RemoveListener(rankToggleListener);
    if (UIIntroductionDragView* drag = dragView.Get()) {
        drag->OnBeginDragAction.RemoveListener(beginDragListener);
        drag->OnEndDragAction.RemoveListener(endDragListener);
    }
    if (itemBinding) EventMgr::Instance().RemoveEvent(EventEnum::OnClickItem, *itemBinding);
    itemBinding.reset();
    DestroyRows();
}

// The label of the chosen tab sits at height -5, the other at 10.
void UIRankRewardPreviewPanel::PlaceLabel(engine::Text* label, bool on)
{
    if (label) label->Object().Rect().SetAnchoredPosition({0.f, on ? -5.f : 10.f});
}

// Always opens on the reward tab. Both toggles are set silently, so their handlers don't run and
// the views and labels are placed here by hand.
void UIRankRewardPreviewPanel::Show(const engine::Args&)
{
    DestroyRows();
    if (engine::Toggle* t = rewardPreviewToggle.Get()) t->SetIsOnWithoutNotify(true);
    if (engine::Toggle* t = rankToggle.Get()) t->SetIsOnWithoutNotify(false);
    // The flags are reset before the loading starts; done afterwards, this could wipe out a
    // rewardInit already set by rows that were placed at once.
    rewardInit = false;
    rankInit = false;
    LoadRewardPreview();
    if (engine::SceneObject* o = rewardPreviewObj.Get()) o->SetActive(true);
    if (engine::SceneObject* o = rankObj.Get()) o->SetActive(false);
    if (engine::SceneObject* o = tipsObj.Get()) o->SetActive(false);
    PlaceLabel(rewardPreviewText.Get(), true);
    PlaceLabel(rankText.Get(), false);
}

void UIRankRewardPreviewPanel::OnToggleRewardPreview(bool on)
{
    // Runs for both states, so the tab being left moves its label back; the rest concerns the
    // chosen tab alone.
    PlaceLabel(rewardPreviewText.Get(), on);
    if (!on) return;
    if (!rewardInit) LoadRewardPreview();
    if (engine::SceneObject* o = rewardPreviewObj.Get()) o->SetActive(true);
    if (engine::SceneObject* o = rankObj.Get()) o->SetActive(false);
    if (engine::SceneObject* o = tipsObj.Get()) o->SetActive(false);
}

void UIRankRewardPreviewPanel::OnToggleRank(bool on)
{
    PlaceLabel(rankText.Get(), on);
    if (!on) return;
    if (engine::SceneObject* o = rewardPreviewObj.Get()) o->SetActive(false);
    if (rankInit) {
        if (engine::SceneObject* o = rankObj.Get()) o->SetActive(true);
    } else {
        // The ranking view stays hidden here until the answer arrives and PlaceRankRows shows it.
        LoadRank();
    }
    if (engine::SceneObject* o = tipsObj.Get()) o->SetActive(false);
}

void UIRankRewardPreviewPanel::LoadRewardPreview()
{
    const std::vector<WeeklyRankRewardInfo>& bands = GameConfiguredMgr::Instance().WeeklyRankRewardInfos;
    // Without bands rewardInit stays false, so the next change to this tab looks again.
    if (bands.empty()) return;
    engine::Handle<UIRankRewardPreviewPanel> self(this);
    const size_t total = bands.size();
    // Each placed row takes the next number, whatever order the loads complete in.
    for (size_t i = 0; i < total; ++i) {
        // Copied, so the callback doesn't depend on the configured list staying unchanged until
        // the row has loaded.
        const WeeklyRankRewardInfo band = bands[i];
        LoadRow<UIRankRewardPreviewItem>(UIRankRewardPreviewItem::AssetPath, rewardPreviewRoot.Get(),
                                         [self, band, total](UIRankRewardPreviewItem* row) {
                                             UIRankRewardPreviewPanel* panel = self.Get();
                                             if (!panel) return;
                                             // Read before the row is added: the first placed row
                                             // finds an empty list and gets 1. With three bands,
                                             // the third makes the size equal the total and sets
                                             // rewardInit.
                                             const int index = static_cast<int>(panel->ltRewardsItems.size()) + 1;
                                             row->SetData(index, band, [self] {
                                                 if (UIRankRewardPreviewPanel* owner = self.Get()) owner->ClickItem();
                                             });
                                             panel->ltRewardsItems.emplace_back(row);
                                             if (panel->ltRewardsItems.size() == total) panel->rewardInit = true;
                                         });
    }
}

void UIRankRewardPreviewPanel::LoadRank()
{
    // A late answer after the panel is gone draws nothing.
    UIRankManager::Instance().ReqLastRank(
        [self = engine::Handle<UIRankRewardPreviewPanel>(this)](const std::string& from, const std::string& to,
                                                                const std::vector<S2CRankItem>& items) {
            if (UIRankRewardPreviewPanel* panel = self.Get()) panel->PlaceRankRows(from, to, items);
        });
}

// Sets the date range and starts one load per entry. An empty answer still shows its dates but
// leaves rankInit false, so the next change to this tab asks again.
void UIRankRewardPreviewPanel::PlaceRankRows(std::string dateFrom, std::string dateTo, std::vector<S2CRankItem> items)
{
    if (engine::Text* t = dateLb.Get()) t->SetText(dateFrom + "-" + dateTo);
    engine::Handle<UIRankRewardPreviewPanel> self(this);
    const size_t total = items.size();
    for (const S2CRankItem& entry : items) {
        LoadRow<UIRankItem>(UIRankItem::AssetPath, rankRoot.Get(), [self, entry, total](UIRankItem* row) {
            UIRankRewardPreviewPanel* panel = self.Get();
            if (!panel) return;
            row->Object().SetActive(true);
            // The rank is the place in the order of arrival, counted from 1; the entry's own index
            // isn't used.
            row->SetData(entry, static_cast<int>(panel->ltRankItems.size()) + 1, false);
            panel->ltRankItems.emplace_back(row);
            if (panel->ltRankItems.size() == total) panel->rankInit = true;
        });
    }
    // The player may have gone back to the reward tab while the request was under way. The view is
    // then left hidden, so that the two tabs don't show on top of each other.
    const engine::Toggle* rankTab = rankToggle.Get();
    if (engine::SceneObject* o = rankObj.Get(); o && rankTab && rankTab->IsOn()) o->SetActive(true);
}

// Handles the item click event: argument 0 is the reward and argument 1 the tapped icon. The tip
// is hidden first, so a tap on a reward of another kind, or one without a table row, closes the
// open tip.
void UIRankRewardPreviewPanel::OnClickItem(const engine::Args& args)
{
    engine::SceneObject* tip = tipsObj.Get();
    if (!tip) return;
    tip->SetActive(false);
    if (!args.Is<RewardsInfo>(0)) return;
    const RewardsInfo reward = args.Get<RewardsInfo>(0);
    if (reward.type == VoucherType) {
        const Table::ItemCfg* row = Table::Find<Table::TbItem>(VoucherType);
        if (!row) return;
        if (engine::Text* t = desLb.Get()) t->SetText(row->Description);
    } else if (reward.type == ShoppingCardType) {
        if (engine::Text* t = desLb.Get()) t->SetText(std::to_string(reward.count) + "元京东购物卡");
    } else {
        return;
    }
    tip->SetActive(true);
    engine::SceneObject* content = rewardPreviewObj.Get();
    // Without an icon to stand beside, the tip is still shown, at the place it had last.
    if (!content || !args.Is<engine::SceneObject*>(1)) return;
    engine::SceneObject* icon = args.Get<engine::SceneObject*>(1);
    if (!icon) return;
    // The icon's position is converted into the reward view's space and the tip set 35 units right
    // and up of it: (100, -40) gives (135, -5).
    const engine::Vector2 local = EngineUtils::Screen2UIPos(*content, engine::WorldPosition(*icon));
    tip->Rect().SetAnchoredPosition({local.x + 35.f, local.y + 35.f});
}

// Called by the band rows through the action given to SetData; a tap on a row closes the tip.
void UIRankRewardPreviewPanel::ClickItem()
{
    if (engine::SceneObject* tip = tipsObj.Get()) tip->SetActive(false);
}

// The tip is placed once, at the tap, and doesn't follow its icon, so it closes as soon as the
// content is dragged.
void UIRankRewardPreviewPanel::OnBeginDrag()
{
    if (engine::SceneObject* tip = tipsObj.Get()) tip->SetActive(false);
}
