/*
 * Shows the state of the run between fights and keeps it current through events. Init wires the
 * deck button, the round entries and three events, and Dispose has to take the same three off
 * again. RefreshUI is the full refresh: it passes the level to the round entries, sets the scroll
 * position by round and then calls RefreshLabel and RefreshSoldierTxt, which the events can also
 * call alone. OnEnable is separate: it resets the scroll, locks it during one guide step and
 * starts the guide groups after a short delay.
 */
#include "screens/run/levelselect/LevelSelectPlane.h"

#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "config/TableLookup.h"
#include "content/tributes/GongPinCollect.h"
#include "core/events/EventMgr.h"
#include "core/timer/Timer.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "screens/run/common/RunWidgets.h"
#include "screens/run/guide/GuideManager.h"
#include "screens/run/levelselect/LevelInfoUI.h"
#include "screens/run/levelselect/UIGongPin.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr uint32_t GuideDelayMs = 210;

}  // namespace

void LevelSelectPlane::Deserialize(const engine::Properties& properties)
{
    properties.Read("levelInfoS", levelInfoS);
    properties.Read("gongPinS", gongPinS);
    properties.Read("soldierBtn", soldierBtn);
    properties.Read("soldierTxt", soldierTxt);
    properties.Read("sr", sr);
}

void LevelSelectPlane::Init()
{
    if (engine::Button* b = soldierBtn.Get()) soldierListener = b->onClick.AddListener(this, [this] { SoldierBtn(); });
    if (engine::SceneObject* entries = levelInfoS.Get()) {
        for (int i = 0; i < entries->ChildCount(); ++i)
            if (LevelInfoUI* entry = entries->GetChild(i)->GetComponent<LevelInfoUI>()) entry->Init();
    }
    EventMgr& events = EventMgr::Instance();
    engine::Handle<LevelSelectPlane> self(this);
    events.RegistEvent(EventEnum::RefreshCardPileBtnNum, EventBinding(self, &LevelSelectPlane::RefreshSoldierTxt));
    events.RegistEvent(EventEnum::OnChangeLevelScroll, EventBinding(self, &LevelSelectPlane::OnChangeLevelScroll));
    events.RegistEvent(EventEnum::RefreshLabel, EventBinding(self, &LevelSelectPlane::RefreshLabel));
}

// RemoveEvent gets bindings built anew from the same handle and method as in Init, so an event
// added there needs its twin here.
void LevelSelectPlane::Dispose()
{
    if (engine::Button* b = soldierBtn.Get()) b->onClick.RemoveListener(soldierListener);
    EventMgr& events = EventMgr::Instance();
    engine::Handle<LevelSelectPlane> self(this);
    events.RemoveEvent(EventEnum::RefreshCardPileBtnNum, EventBinding(self, &LevelSelectPlane::RefreshSoldierTxt));
    events.RemoveEvent(EventEnum::OnChangeLevelScroll, EventBinding(self, &LevelSelectPlane::OnChangeLevelScroll));
    events.RemoveEvent(EventEnum::RefreshLabel, EventBinding(self, &LevelSelectPlane::RefreshLabel));
}

void LevelSelectPlane::OnEnable()
{
    const GuideManager& guide = GuideManager::Instance();
    // step stays null when no guide runs or its id has no row, and scrolling is then left on; only
    // a step with Panel 2 turns it off.
    const Table::GuideCfg* step = guide.BStartGuide() ? Table::Find<Table::TbGuide>(guide.CurGuideID) : nullptr;
    if (engine::ScrollRect* scroll = sr.Get()) {
        scroll->SetVertical(!(step && step->Panel == 2));
        if (engine::SceneObject* content = scroll->Content().Get()) content->Rect().SetAnchoredPosition({0, 0});
    }
    UIManager::Instance().ShowAndHideMask(EMaskType::Guide, 0.2f);
    Timer::Instance().AddOnce(
        GuideDelayMs,
        [] {
            for (int group : GuideGroups)
                EventMgr::Instance().PushEvent(EventEnum::OnStartGuide, engine::Args::Of(group));
        },
        engine::Handle<LevelSelectPlane>(this));
}

void LevelSelectPlane::RefreshUI()
{
    const BattleManager& run = BattleManager::Instance();
    engine::SceneObject* entries = levelInfoS.Get();
    // The child index is the round index given to the entry, so the order of the children is the
    // order of the rounds, counted from 0.
    for (int i = 0; entries && i < entries->ChildCount(); ++i)
        if (LevelInfoUI* entry = entries->GetChild(i)->GetComponent<LevelInfoUI>()) entry->RefreshUI(run.Level, i);
    engine::ScrollRect* scroll = sr.Get();
    if (entries && scroll) {
        // Round 1 starts at the top and round 3 at the bottom; for other rounds, and for round 3
        // during a guide, the position is left as it was. With a content height of 1200 and a
        // viewport of 900 the bottom is y = 300; content that fits is not moved.
        if (run.Round == 1) {
            entries->Rect().SetAnchoredPosition({0, 0});
        } else if (run.Round == 3 && !GuideManager::Instance().BStartGuide()) {
            const engine::SceneObject* viewport = entries->Parent() ? entries->Parent()->Parent() : nullptr;
            const float contentHeight = engine::RectOf(*entries).height;
            const float viewportHeight = viewport ? engine::RectOf(*viewport).height : contentHeight;
            if (contentHeight > viewportHeight)
                entries->Rect().SetAnchoredPosition({0, contentHeight - viewportHeight});
        }
    }
    RefreshLabel();
    RefreshSoldierTxt();
}

void LevelSelectPlane::RefreshLabel(const engine::Args&)
{
    engine::SceneObject* icons = gongPinS.Get();
    if (!icons) return;
    const std::vector<int32_t> owned = GongPinCollect::Instance().GongPinList();
    // The row has a fixed set of children: with 5 icons and 2 tributes, 0 and 1 are filled and 2
    // to 4 hidden, and tributes past the last child are not shown. RefreshInfo activates its own
    // object, which brings back an icon hidden earlier.
    for (int i = 0; i < icons->ChildCount(); ++i) {
        engine::SceneObject* child = icons->GetChild(i);
        UIGongPin* icon = child->GetComponent<UIGongPin>();
        if (icon && i < static_cast<int>(owned.size()))
            icon->RefreshInfo(owned[static_cast<std::size_t>(i)]);
        else
            child->SetActive(false);
    }
}

void LevelSelectPlane::RefreshSoldierTxt(const engine::Args&)
{
    // Both sides are the deck's size, for example 40/40; PackagePlane shows the remaining count on
    // the left instead.
    const std::string count = std::to_string(GameCore::Instance().SoldierCardNum());
    RunWidgets::SetText(soldierTxt, count + "/" + count);
}

void LevelSelectPlane::OnChangeLevelScroll(const engine::Args&)
{
    engine::ScrollRect* scroll = sr.Get();
    if (engine::SceneObject* content = scroll ? scroll->Content().Get() : nullptr)
        content->Rect().SetAnchoredPosition({0, 260});
}

void LevelSelectPlane::SoldierBtn()
{
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpening(UIID::UIItemTipsPanel)) ui.Close(UIID::UIItemTipsPanel);
    ui.Show(UIID::CardPileInfo);
}
