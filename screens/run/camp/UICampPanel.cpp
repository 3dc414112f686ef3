/*
 * Runs the camp choice screen, from browsing camps to starting or continuing a run. Show loads one
 * point per camp asynchronously, and when the last one is in, a timer draws the points and the
 * camp's details; later the OnChangeCamp event redraws both. A counter raised by Show and Hide
 * lets late loads from an earlier opening be recognised and dropped. The callback handed to Show
 * is kept and called by both start buttons. Init sets up the button and event bindings that
 * Dispose takes back.
 */
#include "screens/run/camp/UICampPanel.h"

#include "battle/run/BattleManager.h"
#include "battle/run/CampManager.h"
#include "battle/run/DifficultyManager.h"
#include "core/assets/AaMgr.h"
#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "core/save/PlayerDataManager.h"
#include "core/timer/Timer.h"
#include "engine/Time.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/AdManager.h"
#include "screens/run/camp/UIPointItem.h"
#include "ui/dialogs/EConfirmType.h"
#include "ui/panels/UIManager.h"

void UIPointItem::Deserialize(const engine::Properties& p)
{
    p.Read("selectedObj", selectedObj);
    p.Read("unSelectedObj", unSelectedObj);
}

void UICampPanel::Deserialize(const engine::Properties& p)
{
    p.Read("flagIcon", flagIcon);
    p.Read("campIcon", campIcon);
    p.Read("leftCampBtn", leftCampBtn);
    p.Read("rightCampBtn", rightCampBtn);
    p.Read("goOnBtn", goOnBtn);
    p.Read("startBtn", startBtn);
    p.Read("closeBtn", closeBtn);
    p.Read("lockBtn", lockBtn);
    p.Read("pointRoot", pointRoot);
    p.Read("deckDes", deckDes);
    p.Read("deckName", deckName);
    p.Read("difficultyDes", difficultyDes);
    p.Read("difficultyName", difficultyName);
}

void UICampPanel::Init()
{
    bound.Bind(this, leftCampBtn, [] { CampManager::Instance().OnClickLeft(); });
    bound.Bind(this, rightCampBtn, [] { CampManager::Instance().OnClickRight(); });
    bound.Bind(this, goOnBtn, [this] { OnContinue(); });
    bound.Bind(this, startBtn, [this] { OnNewRun(); });
    bound.Bind(this, lockBtn, [] {
        const CampManager& camps = CampManager::Instance();
        camps.IsUnlockCamp(camps.CurCampId, true);
    });
    bound.Bind(this, closeBtn, [this] { CloseUI(true); });
    // The binding is kept so that Dispose can remove the very one registered here; resetting it
    // there makes a second Dispose skip the removal.
    changeBinding.emplace(engine::Handle<UICampPanel>(this), &UICampPanel::OnChangeCamp);
    EventMgr::Instance().RegistEvent(EventEnum::OnChangeCamp, *changeBinding);
}

void UICampPanel::Dispose()
{
    bound.UnbindAll();
    if (changeBinding) EventMgr::Instance().RemoveEvent(EventEnum::OnChangeCamp, *changeBinding);
    changeBinding.reset();
}

void UICampPanel::Show(const engine::Args& args)
{
    // The pointer form of any_cast gives null instead of throwing when the type differs. The
    // caller must pass exactly a std::function<void()>, as a bare lambda would not match; without
    // one the action stays empty and is never called.
    const auto* start = args.Size() > 0 ? std::any_cast<std::function<void()>>(&args.At(0)) : nullptr;
    action = start ? *start : nullptr;
    startTime = endTime = 0;
    uIPointItems.clear();
    const CampManager& camps = CampManager::Instance();
    if (engine::Button* goOn = goOnBtn.Get()) goOn->Object().SetActive(camps.HaveSaveData());

    const DifficultyManager& difficulties = DifficultyManager::Instance();
    const int difficulty = difficulties.CurDifficulty();
    if (engine::Button* newRun = startBtn.Get()) {
        engine::SceneObject& button = newRun->Object();
        // At difficulty 1 the button's children 1 and 2 are hidden and child 0 moves from x -59 to
        // 9. The child order of the button is therefore part of the layout.
        if (button.ChildCount() > 0)
            button.GetChild(0)->Rect().SetAnchoredPosition(difficulty == 1 ? engine::Vector2{9, 6}
                                                                           : engine::Vector2{-59, 6});
        for (int i = 1; i < 3 && i < button.ChildCount(); ++i) button.GetChild(i)->SetActive(difficulty != 1);
    }
    if (const Table::DifficultyCfg* row = difficulties.Item(difficulty)) {
        if (engine::Text* t = difficultyDes.Get()) t->SetText(row->Des);
        if (engine::Text* t = difficultyName.Get()) t->SetText(difficulties.GetColorName(difficulty));
    }

    startTime = engine::Time::RealTime();
    // Each load keeps the number of its opening. Hide and the next Show raise the counter, so a
    // point that arrives later no longer matches and is not created.
    const int opening = ++showing;
    const int expected = static_cast<int>(camps.CampList().size());
    for (const Table::CampCfg* camp : camps.CampList()) {
        const int campId = camp->Id;
        AaMgr::Instance().LoadGameObjectAsync(
            PointTemplate, [self = engine::Handle<UICampPanel>(this), opening, campId, expected](TemplatePtr point) {
                UICampPanel* panel = self.Get();
                if (!panel || !point || panel->showing != opening) return;
                engine::SceneObject* made = EngineUtils::InstantiateGameObject(*point, panel->pointRoot.Get());
                UIPointItem* item = made ? made->GetComponent<UIPointItem>() : nullptr;
                if (!item) return;
                item->SetData(campId);
                panel->OnPoint(*item, expected);
            });
    }
}

// Counts the points as they arrive, which need not be the order of the camp list, and goes on only
// when the last expected one is there.
void UICampPanel::OnPoint(UIPointItem& point, int expected)
{
    uIPointItems.emplace_back(&point);
    if (static_cast<int>(uIPointItems.size()) != expected) return;
    endTime = engine::Time::RealTime();
    // The wait is as long as the loading took: 0.25 s of loading adds another 250 ms.
    const auto delay = static_cast<uint32_t>((endTime - startTime) * 1000);
    Timer::Instance().AddOnce(
        delay,
        [self = engine::Handle<UICampPanel>(this)] {
            if (UICampPanel* panel = self.Get()) {
                panel->RefreshPoints();
                panel->ShowCampInfo();
            }
        },
        engine::Handle<UICampPanel>(this));
}

// Raises the counter before clearing, so loads still under way cannot add points to a closed
// panel.
void UICampPanel::Hide()
{
    ++showing;
    for (const auto& point : uIPointItems)
        if (UIPointItem* p = point.Get()) engine::Destroy(&p->Object());
    uIPointItems.clear();
    startTime = endTime = 0;
    AdManager::Instance().CloseExpressBannerAd();
}

void UICampPanel::RefreshPoints()
{
    const int current = CampManager::Instance().CurCampId;
    // All points are switched off before the current one is switched on, so the former choice does
    // not stay marked.
    for (const auto& point : uIPointItems)
        if (UIPointItem* p = point.Get()) p->Refresh(false);
    for (const auto& point : uIPointItems)
        if (UIPointItem* p = point.Get(); p && p->campId == current) p->Refresh(true);
}

// Draws the current camp, greyed and with the lock button if it is locked. A camp without a table
// row leaves the display as it was.
void UICampPanel::ShowCampInfo()
{
    const CampManager& camps = CampManager::Instance();
    const Table::CampCfg* row = camps.Item(camps.CurCampId);
    if (!row) return;
    const bool locked = !camps.IsUnlockCamp(row->Id, false);
    for (const auto& [image, sprite] : {std::pair{flagIcon, row->Flag}, std::pair{campIcon, row->Pic}}) {
        engine::Image* target = image.Get();
        if (!target) continue;
        EngineUtils::SetGray(*target, locked);
        // The handle is copied into the callback, because the loop's pair is gone when the sprite
        // arrives, and the image may be too.
        AaMgr::Instance().LoadSpriteAtlasAsync(AtlasName::Camp, sprite, [handle = image](engine::SpritePtr loaded) {
            if (engine::Image* i = handle.Get()) i->SetSprite(std::move(loaded));
        });
    }
    if (engine::Button* lock = lockBtn.Get()) lock->Object().SetActive(locked);
    if (engine::Text* t = deckName.Get()) t->SetText(row->Name + "介绍");
    if (engine::Text* t = deckDes.Get()) t->SetText(row->Description);
}

void UICampPanel::OnChangeCamp(const engine::Args&)
{
    ShowCampInfo();
    RefreshPoints();
}

// Leaves the saved data alone, unlike OnNewRun. The flag is set before the action so that it is
// already in place when the run starts.
void UICampPanel::OnContinue()
{
    BattleManager::Instance().intiSeed = true;
    if (action) action();
}

void UICampPanel::OnNewRun()
{
    CampManager& camps = CampManager::Instance();
    // A locked camp ends here, before any saved data can be cleared.
    if (!camps.IsUnlockCamp(camps.CurCampId, true)) return;
    // The dialog's callback holds its own copy, so it does not depend on the panel still being
    // there when the player answers.
    const std::function<void()> start = action;
    // A saved run is not thrown away unasked: a seed challenge would fail, a normal run be lost.
    if (camps.HaveSaveData()) {
        UIManager::ShowConfirmPanel(EConfirmType::DoubleBtn, "提示",
                                    camps.IsSeedBattle() ? SeedBattleWarning : SavedRunWarning, [start] {
                                        // Clearing happens only after the player confirms, and
                                        // before the start, so the new run does not begin with the
                                        // old data.
                                        PlayerDataManager::Instance().ClearGameData();
                                        BattleManager::Instance().intiSeed = true;
                                        if (start) start();
                                    });
        return;
    }
    PlayerDataManager::Instance().ClearGameData();
    if (start) start();
}
