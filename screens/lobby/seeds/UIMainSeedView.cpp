/*
 * Keeps the open challenges in two forms, the full list and groups by stageType, and draws one of
 * them into reusable rows. Showing the tab or a RefreshSeedBattlePlan event requests the list; the
 * answer refills both containers and redraws, while the dropdown redraws from what is held without
 * asking the server. The event binding exists only while the tab is shown, and OnDestroy covers a
 * view destroyed before it was hidden.
 */
#include "screens/lobby/seeds/UIMainSeedView.h"

#include <string>

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/events/EventMgr.h"
#include "engine/Preferences.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "net/NetManager.h"
#include "screens/lobby/UIMainPanel.h"
#include "screens/lobby/seeds/BattleSeedObj.h"
#include "screens/lobby/seeds/SeedEntries.h"
#include "screens/lobby/seeds/UISeedBattleHint.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

void UIMainSeedView::Deserialize(const engine::Properties& properties)
{
    properties.Read("stageTypeDropdown", stageTypeDropdown);
    properties.Read("seedBattleTxt", seedBattleTxt);
    properties.Read("nullHintObj", nullHintObj);
    properties.Read("battleSeedObjS", battleSeedObjS);
    properties.Read("BattleSeedAssets", BattleSeedAssets);
    properties.Read("hintBtn", hintBtn);
    properties.Read("nowBattleBtn", nowBattleBtn);
    properties.Read("createBattleBtn", createBattleBtn);
    properties.Read("myBattleBtn", myBattleBtn);
}

void UIMainSeedView::Awake()
{
    const std::pair<engine::Handle<engine::Button>, int> opens[] = {{hintBtn, UIID::UISeedBattleHint},
                                                                    {nowBattleBtn, UIID::UIMySeedBattleRecords},
                                                                    {createBattleBtn, UIID::UICreateSeedBattle},
                                                                    {myBattleBtn, UIID::UIMySeedBattleInfo}};
    for (const auto& [button, id] : opens) {
        // The id is copied to a plain local because C++17 does not let a lambda capture a
        // structured binding.
        const int panel = id;
        if (engine::Button* b = button.Get())
            b->onClick.AddListener(this, [panel] { UIManager::Instance().Show(panel, {}, nullptr, true); });
    }
    if (engine::Dropdown* dropdown = stageTypeDropdown.Get()) {
        dropdown->onValueChanged.AddListener(this, [this](int option) { StageTypeDropdown(option); });
        std::vector<std::string> names;
        for (const Table::DifficultyCfg& row : Table::Rows<Table::TbDifficulty>())
            if (row.Id != 1) names.push_back(row.Name);
        dropdown->AddOptions(names);
    }
    pkListSeedInfos.clear();
    pkListSeedInfosDic.clear();
}

void UIMainSeedView::OnDestroy()
{
    if (refreshBinding) EventMgr::Instance().RemoveEvent(EventEnum::RefreshSeedBattlePlan, *refreshBinding);
}

void UIMainSeedView::ShowUI(bool show)
{
    if (show) {
        // A second ShowUI(true) without a hide in between keeps the existing binding, so the
        // handler is not registered twice.
        if (!refreshBinding) {
            refreshBinding.emplace(engine::Handle<UIMainSeedView>(this), &UIMainSeedView::RefreshSeedBattlePlan);
            EventMgr::Instance().RegistEvent(EventEnum::RefreshSeedBattlePlan, *refreshBinding);
        }
        RefreshSeedBattlePlan({});
        // UISeedBattleHint stores 1 under this key when its toggle is on; while the key is 0 or
        // unset, the rules open at each showing.
        if (engine::Preferences::GetInt(UISeedBattleHint::PrefKey, 0) == 0)
            UIManager::Instance().Show(UIID::UISeedBattleHint, {}, nullptr, true);
        Object().SetActive(true);
        return;
    }
    if (refreshBinding) EventMgr::Instance().RemoveEvent(EventEnum::RefreshSeedBattlePlan, *refreshBinding);
    // The reset lets the next showing register again, since ShowUI tests for an empty binding.
    refreshBinding.reset();
    // The lobby shows its voucher counter again, which the seed tab hides.
    if (UIMainPanel* lobby = Object().GetComponentInParent<UIMainPanel>()) lobby->CloseSeedPlane();
    Object().SetActive(false);
}

void UIMainSeedView::BattleSeedObjType(const PkListSeedInfo& entry)
{
    pkListSeedInfosDic[entry.pkInfo.stageType].push_back(entry);
}

void UIMainSeedView::RefreshSeedBattlePlan(const engine::Args&)
{
    // The rows go back to their start position before the request, so this happens even when there
    // is no NetManager.
    if (engine::SceneObject* rows = battleSeedObjS.Get()) rows->Rect().SetAnchoredPosition({0.f, 0.f});
    NetManager* net = NetManager::Instance();
    if (!net) return;
    net->PkList(PkListReq{20, 0, 0}, [self = engine::Handle<UIMainSeedView>(this)](const std::string& data) {
        UIMainSeedView* view = self.Get();
        if (!view) return;
        // Both containers are emptied together before the refill; otherwise a repeated answer
        // would add its entries to the old ones.
        view->pkListSeedInfos.clear();
        view->pkListSeedInfosDic.clear();
        for (const PkListSeedInfo& entry : SeedEntries::ReadList(data, SeedEntries::Column::Tab)) {
            view->pkListSeedInfos.push_back(entry);
            view->BattleSeedObjType(entry);
        }
        view->RefreshPkListSeedInfo(0);
    });
}

void UIMainSeedView::RefreshPkListSeedInfo(int stageType)
{
    // The shared empty vector gives a stageType without entries something to refer to, so source
    // can stay a reference and no list is copied.
    static const std::vector<PkListSeedInfo> none;
    const auto group = pkListSeedInfosDic.find(stageType);
    const std::vector<PkListSeedInfo>& source =
        stageType == 0 ? pkListSeedInfos : (group == pkListSeedInfosDic.end() ? none : group->second);
    int visible = 0;
    // The lambda holds locals by reference, so it may only run inside this DrawRows call.
    SeedEntries::DrawRows(battleSeedObjS.Get(), BattleSeedAssets.Get(), static_cast<int>(source.size()),
                          [&](engine::SceneObject& row, int index) {
                              if (BattleSeedObj* item = row.GetComponent<BattleSeedObj>())
                                  visible += item->RefreshBattleSeedObj(source[static_cast<size_t>(index)]) ? 1 : 0;
                          });
    // Only rows whose refresh returned true are counted: 12 entries with 3 refused read "9/50".
    // The hint goes by the entries instead, so it stays hidden at "0/50" as long as there are
    // entries.
    if (engine::Text* t = seedBattleTxt.Get()) t->SetText(std::to_string(visible) + "/" + std::to_string(ShownAtMost));
    if (engine::SceneObject* hint = nullHintObj.Get()) hint->SetActive(source.empty());
}

void UIMainSeedView::StageTypeDropdown(int option)
{
    RefreshPkListSeedInfo(option);
}
