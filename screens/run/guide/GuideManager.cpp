/*
 * Runs the tutorial from the guide table, one group of steps at a time. SetData has to come first:
 * it finds each group's first step, reads whether the tutorial is still on and puts CurGuideID at
 * the start. OnStartGuide then admits the group that is due, and NextStep leads from step to step
 * by timer until the group or the whole table ends. GuideGroupComplete moves CurGuideID to the
 * group's last row, and that is what makes the following group due; StartGuide leaves it alone.
 */
#include "screens/run/guide/GuideManager.h"

#include <algorithm>

#include "battle/run/DifficultyManager.h"
#include "config/TableLookup.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroInfo.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "core/timer/Timer.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/scene/Scene.h"
#include "screens/run/common/EventArgs.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

// The heroes group 3 hands the player before its first step, in this order.
constexpr int32_t GroupThreeHeroes[] = {74, 82, 94};
// Looked up by full scene path in OnGuideDialog, so renaming or moving a node along either path
// means changing it here too.
constexpr const char* FirstHeroPath = "Canvas/1/UIBattlePanel(Clone)/Top/heros/HeroCard(Clone)";
constexpr const char* BossPicturePath = "Canvas/1/UIBattlePanel(Clone)/BattlePlane/Image/heroImg";

}  // namespace

void GuideManager::Init()
{
    // The map is empty until SetData fills it, so a group asked for earlier is not found and
    // nothing starts.
    dicGroup.emplace();
    EventMgr& events = EventMgr::Instance();
    events.RegistEvent(EventEnum::OnStartGuide, EventBinding(this, &GuideManager::OnStartGuide));
    events.RegistEvent(EventEnum::OnTriggerGuide, EventBinding(this, &GuideManager::OnTriggerGuide));
    events.RegistEvent(EventEnum::OnGuideDialog, EventBinding(this, &GuideManager::OnGuideDialog));
}

void GuideManager::Dispose()
{
    SaveData();
    EventMgr& events = EventMgr::Instance();
    events.RemoveEvent(EventEnum::OnStartGuide, EventBinding(this, &GuideManager::OnStartGuide));
    events.RemoveEvent(EventEnum::OnTriggerGuide, EventBinding(this, &GuideManager::OnTriggerGuide));
    events.RemoveEvent(EventEnum::OnGuideDialog, EventBinding(this, &GuideManager::OnGuideDialog));
    dicGroup.reset();
}

void GuideManager::SetData()
{
    if (!dicGroup) dicGroup.emplace();
    dicGroup->clear();
    const auto& rows = Table::Rows<Table::TbGuide>();
    for (const Table::GuideCfg& row : rows) {
        // Keeps the lowest id of each group whatever the order of the rows: ids 5, 4, 6 in one
        // group leave 4.
        auto [it, added] = dicGroup->try_emplace(row.Group, row.Id);
        if (!added) it->second = std::min(it->second, row.Id);
    }
    // A preference never written reads as 0, which means the tutorial is on.
    bStartGuide = engine::Preferences::GetInt(GuideKey, 0) == 0;
    CurGuideID = 1;
    // The row count serves as the last id, so the table's ids must run from 1 without gaps.
    MAXGUIDEID = static_cast<int32_t>(rows.size());
}

// Stores only the on/off switch. The step reached is not kept, and SetData begins at id 1 again.
void GuideManager::SaveData() const
{
    engine::Preferences::SetInt(GuideKey, bStartGuide ? 0 : 1);
}

const Table::GuideCfg* GuideManager::Item(int32_t id) const
{
    const Table::GuideCfg* row = Table::Find<Table::TbGuide>(id);
    if (!row) RyxDebug::LogError("引导表没有 Id = " + std::to_string(id));
    return row;
}

int32_t GuideManager::CurGuideGroup() const
{
    const Table::GuideCfg* row = Item(CurGuideID);
    return row ? row->Group : 0;
}

void GuideManager::OnStartGuide(const engine::Args& args)
{
    if (!HasEventArgs(args, 1, "GuideManager.OnStartGuide")) return;
    if (!bStartGuide || DifficultyManager::Instance().CurDifficulty() > 1) return;
    const int32_t group = args.Get<int32_t>(0);
    const auto it = DicGroup().find(group);
    if (it == DicGroup().end()) return;
    const int32_t first = it->second;
    // At the start CurGuideID already lies on step 1, so the rule below, current group plus one,
    // would turn the first group away; it needs its own case.
    if (first == 1 && CurGuideID == 1) {
        StartGuide(first);
        return;
    }
    // With CurGuideID in group 2 only group 3 passes; a repeated 2 or an early 4 is dropped.
    if (group != CurGuideGroup() + 1) return;
    if (group == 3) {
        for (int32_t tableId : GroupThreeHeroes) {
            auto hero = std::make_shared<HeroInfo>();
            hero->tableId = tableId;
            HeroCollect::Instance().AddHeroListId(hero, true);
        }
    }
    StartGuide(first);
}

void GuideManager::StartGuide(int32_t id)
{
    UIManager::Instance().HideMask(EMaskType::Guide);
    RyxDebug::Log("开始执行引导 Id = " + std::to_string(id));
    UIManager::Instance().Show(GuidePanel, engine::Args::Of(id), nullptr, true);
}

// Takes the id of the step just done. The guide mask goes up at once and stays through the delay,
// so each way out must lower it, the timed one included.
void GuideManager::NextStep(int32_t id)
{
    UIManager& ui = UIManager::Instance();
    ui.ShowMask(EMaskType::Guide);
    if (id + 1 > MAXGUIDEID) {
        RyxDebug::Log("所有引导执行完毕");
        CloseGuide();
        ui.HideMask(EMaskType::Guide);
        return;
    }
    const Table::GuideCfg* step = Item(id);
    const Table::GuideCfg* next = Item(id + 1);
    // A missing row ends the group just as a change of group does.
    if (!step || !next || step->Group != next->Group) {
        GuideGroupComplete(id);
        ui.HideMask(EMaskType::Guide);
        return;
    }
    const int32_t nextId = id + 1;
    const auto delay = static_cast<uint32_t>(std::max(0, next->Delay));
    auto startNext = [nextId] {
        UIManager::Instance().HideMask(EMaskType::Guide);
        GuideManager::Instance().StartGuide(nextId);
    };
    if (step->CompleteEvent.empty()) {
        Timer::Instance().AddOnce(delay + 100, startNext);
        return;
    }
    const std::string event = step->CompleteEvent;
    // The step's event goes out 100 ms before the next step opens, leaving time for what it sets
    // off. With a Delay of 500 the event comes at 800 ms and the step at 900; without an event the
    // step comes at 600. A negative Delay counts as 0.
    Timer::Instance().AddOnce(delay + 300, [event] { PushCompleteEvent(event); });
    Timer::Instance().AddOnce(delay + 400, startNext);
}

void GuideManager::GuideGroupComplete(int32_t id)
{
    const Table::GuideCfg* step = Item(id);
    if (!step) return;
    RyxDebug::Log("引导组执行完毕 Group = " + std::to_string(step->Group) + " ");
    SaveData();
    // Goes to the group's highest id even if the group was ended at an earlier step.
    int32_t last = id;
    for (const Table::GuideCfg& row : Table::Rows<Table::TbGuide>()) {
        if (row.Group == step->Group) last = std::max(last, row.Id);
    }
    CurGuideID = last;
    // Pushed after CurGuideID has moved, so a listener that answers by asking for the next group
    // finds it due.
    PushCompleteEvent(step->CompleteEvent);
}

void GuideManager::CloseGuide()
{
    RyxDebug::Log("彻底关闭引导");
    UIManager::Instance().HideMask(EMaskType::Guide);
    // Must precede SaveData, which writes this flag, and the event, so that listeners already see
    // the tutorial as off.
    bStartGuide = false;
    CurGuideID = MAXGUIDEID;
    EventMgr::Instance().PushEvent(EventEnum::OnGuideComplete);
    SaveData();
}

// The refusal is stored as a frame number, so it lapses by itself in the next frame and needs no
// reset.
void GuideManager::RefuseAction()
{
    refusedFrame = engine::Time::FrameCount();
}

bool GuideManager::ActionRefusedThisFrame() const
{
    return refusedFrame == engine::Time::FrameCount();
}

bool GuideManager::PushCompleteEvent(const std::string& name)
{
    if (name.empty()) return false;
    const std::optional<EventEnum> event = EventEnumFromName(name);
    if (!event) return false;
    RyxDebug::Log("执行任务 : " + name);
    EventMgr::Instance().PushEvent(*event);
    return true;
}

void GuideManager::OnTriggerGuide(const engine::Args&)
{}

void GuideManager::OnGuideDialog(const engine::Args&)
{
    engine::SceneObject* hero = engine::FindObject(FirstHeroPath);
    engine::SceneObject* boss = engine::FindObject(BossPicturePath);
    UIManager::Instance().Show(
        UIID::UIDiaglogPanel,
        engine::Args::Of(engine::Handle<engine::SceneObject>(hero), engine::Handle<engine::SceneObject>(boss)), nullptr,
        true);
}
