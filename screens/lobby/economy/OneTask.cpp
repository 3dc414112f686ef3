/*
 * Shows one entry of GameConfiguredMgr's dayTaskDic and handles its two buttons. The row keeps
 * only the task id; RefreshOneTask reads the entry anew each time, so a change has to be written
 * to the dictionary before the row is redrawn. OnGet follows that order once the server has
 * answered: entry, wallet, red dot, then the row itself. OnGo leaves the task panel and hands the
 * camp panel a function that starts the battle.
 */
#include "screens/lobby/economy/OneTask.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "battle/run/DifficultyManager.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "core/reddot/RedNodeMgr.h"
#include "core/shell/GameShell.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "net/GameConfiguredMgr.h"
#include "net/NetManager.h"
#include "net/WalletAnswer.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

// The difficulty the go button starts, and the lobby's own refusal of a locked one.
constexpr int32_t GoDifficulty = 2;
constexpr const char* LockedToast = "尚未解锁此关，请先解锁上个关卡!";
const engine::Color GreyText{0.55f, 0.55f, 0.55f, 1.f};

}  // namespace

// Both numbers become float before the division, or 3 of 5 would give 0 instead of 0.6. Going past
// the goal, such as 7 of 5, is held at 1, and a negative goal counts as reached like 0.
float OneTask::Progress(int completed, int need)
{
    if (need <= 0) return 1.f;
    return std::clamp(static_cast<float>(completed) / static_cast<float>(need), 0.f, 1.f);
}

void OneTask::Deserialize(const engine::Properties& p)
{
    p.Read("itemImg", itemImg);
    p.Read("itemTxt", itemTxt);
    p.Read("taskTxt", taskTxt);
    p.Read("progressSlider", progressSlider);
    p.Read("progressTxt", progressTxt);
    p.Read("progressBg", progressBg);
    p.Read("progressImg", progressImg);
    p.Read("bgImg", bgImg);
    p.Read("itemBgImg", itemBgImg);
    p.Read("progressBgImg", progressBgImg);
    p.Read("getBtnBgImg", getBtnBgImg);
    p.Read("goBtnBgImg", goBtnBgImg);
    p.Read("getBtn", getBtn);
    p.Read("goBtn", goBtn);
    p.Read("notGetObj", notGetObj);
    p.Read("sprites", sprites);
}

void OneTask::Awake()
{
    if (engine::Button* b = getBtn.Get()) getListener = b->onClick.AddListener(this, [this] { OnGet(); });
    if (engine::Button* b = goBtn.Get()) goListener = b->onClick.AddListener(this, [this] { OnGo(); });
}

void OneTask::OnDestroy()
{
    if (engine::Button* b = getBtn.Get()) b->onClick.RemoveListener(getListener);
    if (engine::Button* b = goBtn.Get()) b->onClick.RemoveListener(goListener);
}

// The id is stored even when the dictionary has no such task; the row then keeps its old look and
// is not switched on. A task without rewards keeps the previous icon and amount, while the rest is
// still updated.
void OneTask::RefreshOneTask(int id)
{
    taskId = id;
    const auto& tasks = GameConfiguredMgr::Instance().dayTaskDic;
    auto it = tasks.find(id);
    if (it == tasks.end()) return;
    const DayTask& task = it->second;
    if (!task.rewards.empty()) {
        const ItemRewards& reward = task.rewards[0];
        const size_t sprite = reward.type == MoneyEnum::ZuanShi ? 1 : 0;
        if (sprite < sprites.size() && itemImg) {
            // The image handle is copied into the callback, so a sprite that arrives after the row
            // is gone is dropped.
            engine::Handle<engine::Image> target = itemImg;
            engine::SpriteSource::Resolve(sprites[sprite], [target](engine::SpritePtr s) {
                if (engine::Image* i = target.Get()) i->SetSprite(s);
            });
        }
        if (engine::Text* t = itemTxt.Get()) t->SetText("×" + std::to_string(reward.count));
    }
    if (engine::Text* t = taskTxt.Get()) t->SetText(task.name);
    // Set without notifying, so that drawing the row does not run the slider's change listeners.
    // The text below is not clamped: 7 of 5 reads "7/5" beside a full bar.
    if (engine::Slider* s = progressSlider.Get()) s->SetValueWithoutNotify(Progress(task.completed, task.need));
    if (engine::Text* t = progressTxt.Get())
        t->SetText(std::to_string(task.completed) + "/" + std::to_string(task.need));
    auto show = [](auto& handle, bool on) {
        if (handle) handle->Object().SetActive(on);
    };
    // A status other than 0, 1 or 2 changes neither buttons nor colours.
    switch (task.status) {
        case 2:
            SetOneTaskColor(false);
            show(getBtn, false);
            show(goBtn, false);
            if (notGetObj) notGetObj->SetActive(true);
            break;
        case 1:
            SetOneTaskColor(true);
            show(getBtn, true);
            show(goBtn, false);
            if (notGetObj) notGetObj->SetActive(false);
            break;
        case 0:
            SetOneTaskColor(true);
            show(getBtn, false);
            show(goBtn, true);
            if (notGetObj) notGetObj->SetActive(false);
            break;
        default:
            break;
    }
    Object().SetActive(true);
}

// Switches the whole row between normal and grey and may be called repeatedly with the same value.
// Images only change material, so nothing has to be remembered for them; texts get their colour
// overwritten, which is why it is saved first.
void OneTask::SetOneTaskColor(bool normal)
{
    for (auto* image :
         {&bgImg, &itemBgImg, &progressBgImg, &getBtnBgImg, &goBtnBgImg, &itemImg, &progressImg, &progressBg}) {
        if (engine::Image* i = image->Get())
            i->SetMaterial(normal ? engine::ImageMaterial::Default : engine::ImageMaterial::Grey);
    }
    for (auto* text : {&itemTxt, &taskTxt, &progressTxt}) {
        engine::Text* t = text->Get();
        if (!t) continue;
        // The template's colour is the normal one; it is kept while the row is grey.
        const std::string key = t->Object().Name();
        // Saved only the first time. A second grey call would otherwise store GreyText as the
        // normal colour, and the row could not get its own colour back. The key is the object's
        // name, so the three texts need different names.
        if (!normal && !textColors.count(key)) textColors[key] = t->GetColor();
        // A text that was never greyed has no entry and is left alone.
        if (normal && textColors.count(key)) t->SetColor(textColors[key]);
        if (!normal) t->SetColor(GreyText);
    }
}

void OneTask::OnGet()
{
    NetManager* net = NetManager::Instance();
    if (waiting || !net) return;
    waiting = true;
    engine::Handle<OneTask> self(this);
    // Copied for the callbacks, because the row may show another task by the time the answer
    // arrives; the claimed one is still the one marked.
    const int id = taskId;
    SendTaskClaimReward request;
    request.taskIds = {id};
    request.category = 1;
    net->TaskClaimReward(
        request,
        [self, id](const std::string& data) {
            if (OneTask* row = self.Get()) row->waiting = false;
            auto& tasks = GameConfiguredMgr::Instance().dayTaskDic;
            // Marked in the shared dictionary first, since RefreshOneTask below reads the status
            // from there. This, the wallet and the red dot are updated even if the row no longer
            // exists.
            if (auto it = tasks.find(id); it != tasks.end()) it->second.status = 2;
            WalletAnswer::Apply(data);
            EventMgr::Instance().PushEvent(EventEnum::RefreshMoneyNumber);
            // One claim takes one off the count, so other claimable tasks keep their dot. It comes
            // before the refresh event, whose listeners may read the count.
            RedNodeMgr::Instance().AddRedCount(RedNodeEnum::Main_Task, -1);
            EventMgr::Instance().PushEvent(EventEnum::OnRefreshMainUIRedPoint);
            // Looked up again, because the events just pushed may have led to the row's
            // destruction.
            OneTask* row = self.Get();
            if (!row) return;
            row->RefreshOneTask(id);
            row->Object().SetAsLastSibling();
            if (row->onClaimed) row->onClaimed(*row);
        },
        [self] {
            if (OneTask* row = self.Get()) row->waiting = false;
        });
}

void OneTask::OnGo()
{
    DifficultyManager& difficulties = DifficultyManager::Instance();
    // Tested before anything is closed, so a refused press leaves the task panel open under the
    // message.
    if (!difficulties.CanChallenge(GoDifficulty)) {
        UIManager::Instance().ShowMessage(LockedToast);
        return;
    }
    UIManager::Instance().Close(UIID::UITaskPanel);
    difficulties.SetDifficultyEx(GoDifficulty);
    // Captures nothing, so it does not depend on this row, whose panel has just been closed. The
    // difficulty in the log is read when the function runs, not now.
    std::function<void()> start = [] {
        RyxDebug::Log("当前难度 : " + std::to_string(DifficultyManager::Instance().CurDifficulty()));
        if (GameShell* shell = GameShell::Current()) shell->EnterGame(false, EBattleType::Normal);
    };
    UIManager::Instance().Show(UIID::UICampPanel, engine::Args::Of(start), nullptr, true);
}
