/*
 * Offers three stakes for one finished run and turns a press into a create request. Show reads the
 * arguments and fills expendNum from the configuration; CreateSeedBtn relies on that id and
 * expendNum, so Show has to run first. The answer updates the wallet before the events are pushed,
 * so listeners find the new balance, and then leads the player to the own-challenge panel.
 */
#include "screens/lobby/seeds/UICreateSeedMode.h"

#include <nlohmann/json.hpp>

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/events/EventMgr.h"
#include "core/save/PlayerDataManager.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/GameConfiguredMgr.h"
#include "net/NetManager.h"
#include "screens/lobby/guide/UIIntroductionDragView.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

void UICreateSeedMode::Deserialize(const engine::Properties& properties)
{
    properties.Read("levelTxt", levelTxt);
    properties.Read("roundTxt", roundTxt);
    // The three arrays run in parallel: index k ties a button, its stake text and its reward text
    // to the same stake.
    const char* buttons[] = {"createSeedBtn", "createSeedBtn2", "createSeedBtn3"};
    const char* stakes[] = {"expendTxt", "expendTxt2", "expendTxt3"};
    const char* rewards[] = {"allAwardsTxt", "allAwardsTxt2", "allAwardsTxt3"};
    for (size_t k = 0; k < 3; ++k) {
        properties.Read(buttons[k], createSeedBtn[k]);
        properties.Read(stakes[k], expendTxt[k]);
        properties.Read(rewards[k], allAwardsTxt[k]);
    }
    properties.Read("heroRoot", strip.heroRoot);
    properties.Read("tipsPanel", strip.tipsPanel);
    properties.Read("dragView", dragView);
    properties.Read("btn", btn);
}

void UICreateSeedMode::Init()
{
    // The stake buttons are bound once here, whereas Show adds its listeners at every opening and
    // Hide must remove them by the kept ids, or they would pile up.
    for (int k = 0; k < 3; ++k)
        if (engine::Button* b = createSeedBtn[static_cast<size_t>(k)].Get())
            b->onClick.AddListener(this, [this, k] { CreateSeedBtn(k); });
}

void UICreateSeedMode::Show(const engine::Args& args)
{
    if (engine::Button* b = btn.Get()) closeListener = b->onClick.AddListener(this, [this] { strip.HideTip(); });
    if (UIIntroductionDragView* drag = dragView.Get())
        dragListener = drag->OnBeginDragAction.AddListener(this, [this] { strip.HideTip(); });
    strip.HideTip();
    // Each argument is type-checked before it is read; one that fails the check falls back to 0,
    // or to an empty hero list.
    id = args.Is<int32_t>(0) ? args.Get<int32_t>(0) : 0;
    const int32_t stageType = args.Is<int32_t>(1) ? args.Get<int32_t>(1) : 0;
    const Table::DifficultyCfg* difficulty = Table::Find<Table::TbDifficulty>(stageType);
    if (engine::Text* t = levelTxt.Get()) t->SetText(difficulty ? difficulty->Name : std::string());
    if (engine::Text* t = roundTxt.Get())
        t->SetText("州郡：" + std::to_string(args.Is<int32_t>(2) ? args.Get<int32_t>(2) : 0) + "/" +
                   std::to_string(args.Is<int32_t>(3) ? args.Get<int32_t>(3) : 0));
    const std::vector<int32_t>& models = GameConfiguredMgr::Instance().createModels;
    for (size_t k = 0; k < 3; ++k) {
        // A configured 3 shows the stake "3" and the reward "x3000"; a stake absent from the list
        // becomes 0, which CreateSeedBtn refuses.
        expendNum[k] = k < models.size() ? models[k] : 0;
        if (k < models.size())
            if (engine::Text* t = allAwardsTxt[k].Get()) t->SetText("x" + std::to_string(models[k] * RewardPerTicket));
        if (engine::Text* t = expendTxt[k].Get()) t->SetText(std::to_string(expendNum[k]));
    }
    strip.Build(args.Is<std::vector<int32_t>>(4) ? args.Get<std::vector<int32_t>>(4) : std::vector<int32_t>{}, this);
}

void UICreateSeedMode::Hide()
{
    if (engine::Button* b = btn.Get()) b->onClick.RemoveListener(closeListener);
    if (UIIntroductionDragView* drag = dragView.Get()) drag->OnBeginDragAction.RemoveListener(dragListener);
}

void UICreateSeedMode::CreateSeedBtn(int k)
{
    const int stake = expendNum[static_cast<size_t>(k)];
    if (stake == 0) {
        UIManager::Instance().ShowMessage("配置拉取失败");
        return;
    }
    GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    if (!wallet || wallet->LanXingFu < stake) {
        UIManager::Instance().ShowMessage("岚星符不足");
        return;
    }
    NetManager* net = NetManager::Instance();
    // The flag drops further presses until one of the two callbacks clears it, so a double press
    // cannot stake twice.
    if (!net || creating) return;
    creating = true;
    engine::Handle<UICreateSeedMode> self(this);
    net->PkCreate(
        PkCreateReq{id, stake},
        [self, stake](const std::string& data) {
            // The server's totals, not a local subtraction.
            if (GlobalConfigSavaData* held = PlayerDataManager::Instance().GlobalConfigSaveData()) {
                // Parsing with exceptions off yields a discarded value for bad text, which
                // is_object rejects. Without an integer lxFu the stake is taken from the held
                // amount, with 0 as the floor: 5 held and 3 staked leave 2.
                const nlohmann::json totals = nlohmann::json::parse(data, nullptr, false);
                const auto lxFu = totals.is_object() ? totals.find("lxFu") : totals.end();
                held->LanXingFu = totals.is_object() && lxFu != totals.end() && lxFu->is_number_integer()
                                      ? lxFu->get<int64_t>()
                                      : std::max<int64_t>(0, held->LanXingFu - stake);
            }
            EventMgr::Instance().PushEvent(EventEnum::RefreshMoneyNumber);
            EventMgr::Instance().PushEvent(EventEnum::RefreshSeedBattlePlan);
            UIManager& panels = UIManager::Instance();
            if (panels.IsOpening(UIID::UICreateSeedBattle)) panels.Close(UIID::UICreateSeedBattle);
            // An open own-challenge panel is told to ask again; a closed one is opened instead,
            // and its Show asks by itself.
            if (panels.IsOpening(UIID::UIMySeedBattleInfo))
                EventMgr::Instance().PushEvent(EventEnum::RefreshUIMySeedBattleInfo);
            else
                panels.Show(UIID::UIMySeedBattleInfo, {}, nullptr, true);
            // The panel may be gone by now; the wallet, the events and the panel changes above do
            // not depend on it.
            if (UICreateSeedMode* panel = self.Get()) {
                panel->creating = false;
                panel->CloseUI(true);
            }
            panels.ShowMessage("创建种子挑战赛成功");
        },
        [self] {
            // This second callback only lifts the flag: the wallet stays as it is and the stake
            // buttons work again.
            if (UICreateSeedMode* panel = self.Get()) panel->creating = false;
        });
}
