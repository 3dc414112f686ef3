/*
 * Runs the guide's two pages, one per toggle, and its hero tooltip. The close button is bound from
 * Init to Dispose, while the other listeners live from Show to Hide. The combination rows are
 * built when their page is first chosen after a Show, and destroyed by the next Show or by
 * Dispose. A card tap comes back as the ShowCollocationHeroInfo event, which fills the tooltip;
 * scrolling, a tap on the background or a switch to the yunYing page hides it again.
 */
#include "screens/lobby/guide/UIIntroductionPanel.h"

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "content/helpers/GameUtilsContent.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroInfo.h"
#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "core/settings/Global.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Browser.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "net/AdManager.h"
#include "screens/lobby/guide/UIIntroductionDragView.h"
#include "screens/run/collocation/UICollocationHeroPanel.h"
#include "screens/run/collocation/UICollocationItem.h"

namespace {

// Moves the label's own rect; both toggles use it to swap their text between ChosenLabel and
// OtherLabel.
void Place(const engine::Handle<engine::Text>& label, engine::Vector2 at)
{
    if (engine::Text* t = label.Get()) t->Object().Rect().SetAnchoredPosition(at);
}

void SetShown(const engine::Handle<engine::SceneObject>& object, bool on)
{
    if (engine::SceneObject* o = object.Get()) o->SetActive(on);
}

}  // namespace

void UIIntroductionPanel::Deserialize(const engine::Properties& p)
{
    p.Read("yunYingToggle", yunYingToggle);
    p.Read("collocationToggle", collocationToggle);
    p.Read("yunYingObj", yunYingObj);
    p.Read("collocationObj", collocationObj);
    p.Read("rowTemplate", rowTemplate);
    p.Read("root", root);
    p.Read("yunYingText", yunYingText);
    p.Read("collocationText", collocationText);
    p.Read("tipsPanel", tipsPanel);
    p.Read("bg1Btn", bg1Btn);
    p.Read("qqBtn", qqBtn);
    p.Read("closeBtn", closeBtn);
    p.Read("DragView", DragView);
}

void UIIntroductionPanel::Init()
{
    if (engine::Button* b = closeBtn.Get()) closeBinding = b->onClick.AddListener(this, [this] { CloseUI(true); });
}

// Brings the panel back to its first page whatever state it was left in. Clearing isInit together
// with the rows makes the next switch to the combinations build them again.
void UIIntroductionPanel::Show(const engine::Args&)
{
    DestroyRows();
    isInit = false;
    cfgs.clear();
    // The toggles are set silently and before their listeners are added, so neither handler runs;
    // the labels and pages are therefore set by hand below.
    if (engine::Toggle* t = yunYingToggle.Get()) t->SetIsOnWithoutNotify(true);
    if (engine::Toggle* t = collocationToggle.Get()) t->SetIsOnWithoutNotify(false);
    isScrolling = false;
    Place(yunYingText, ChosenLabel);
    Place(collocationText, OtherLabel);
    if (engine::Toggle* t = yunYingToggle.Get())
        bindings.yunYing = t->onValueChanged.AddListener(this, [this](bool on) { OnToggleYunYing(on); });
    if (engine::Toggle* t = collocationToggle.Get())
        bindings.collocation = t->onValueChanged.AddListener(this, [this](bool on) { OnToggleCollocation(on); });
    if (engine::Button* b = qqBtn.Get()) bindings.qq = b->onClick.AddListener(this, [this] { OnClickQQ(); });
    // The drag view is optional: without it the panel still works, but gets no drag or tap
    // callbacks from it.
    if (UIIntroductionDragView* drag = DragView.Get()) {
        bindings.beginDrag = drag->OnBeginDragAction.AddListener(this, [this] { OnBeginDrag(); });
        bindings.endDrag = drag->OnEndDragAction.AddListener(this, [this] { OnEndDrag(); });
        bindings.click =
            drag->OnClickAction.AddListener(this, [this](engine::PointerEventData& data) { OnClickAction(data); });
    }
    EventMgr::Instance().RegistEvent(EventEnum::ShowCollocationHeroInfo,
                                     EventBinding(this, &UIIntroductionPanel::ShowCollocationHeroInfo));
    SetShown(yunYingObj, true);
    SetShown(collocationObj, false);
    ShowTips(false);
}

// Undoes the listeners and the event added by Show, so repeated openings do not stack handlers.
// The rows stay until the next Show or Dispose.
void UIIntroductionPanel::Hide()
{
    if (engine::Toggle* t = yunYingToggle.Get()) t->onValueChanged.RemoveListener(bindings.yunYing);
    if (engine::Toggle* t = collocationToggle.Get()) t->onValueChanged.RemoveListener(bindings.collocation);
    if (engine::Button* b = qqBtn.Get()) b->onClick.RemoveListener(bindings.qq);
    if (UIIntroductionDragView* drag = DragView.Get()) {
        drag->OnBeginDragAction.RemoveListener(bindings.beginDrag);
        drag->OnEndDragAction.RemoveListener(bindings.endDrag);
        drag->OnClickAction.RemoveListener(bindings.click);
    }
    // Drops the old listener ids, which mean nothing once removed.
    bindings = {};
    // The binding is built anew, so it must name the same object and method as the one registered
    // in Show.
    EventMgr::Instance().RemoveEvent(EventEnum::ShowCollocationHeroInfo,
                                     EventBinding(this, &UIIntroductionPanel::ShowCollocationHeroInfo));
    AdManager::Instance().CloseExpressBannerAd();
}

void UIIntroductionPanel::Dispose()
{
    cfgs.clear();
    DestroyRows();
    // A negative closeBinding means nothing is bound, so Dispose without Init, or a second
    // Dispose, removes nothing.
    if (engine::Button* b = closeBtn.Get(); b && closeBinding >= 0) b->onClick.RemoveListener(closeBinding);
    closeBinding = -1;
}

// A row destroyed elsewhere leaves an empty handle and is skipped. The list is cleared afterwards,
// which makes a second call harmless.
void UIIntroductionPanel::DestroyRows()
{
    for (const auto& row : ltItems)
        if (UICollocationItem* item = row.Get()) engine::Destroy(&item->Object());
    ltItems.clear();
}

void UIIntroductionPanel::ShowTips(bool on)
{
    if (UICollocationHeroPanel* tips = tipsPanel.Get()) tips->Object().SetActive(on);
}

// Switching pages reaches the two handlers as separate calls: the toggle going off only moves its
// label back, and the one coming on swaps the pages.
void UIIntroductionPanel::OnToggleYunYing(bool on)
{
    if (!on) {
        Place(yunYingText, OtherLabel);
        return;
    }
    // The tooltip belongs to the combinations page, so it goes when that page is left.
    ShowTips(false);
    Place(yunYingText, ChosenLabel);
    SetShown(yunYingObj, true);
    SetShown(collocationObj, false);
}

void UIIntroductionPanel::OnToggleCollocation(bool on)
{
    if (!on) {
        Place(collocationText, OtherLabel);
        return;
    }
    Place(collocationText, ChosenLabel);
    SetShown(yunYingObj, false);
    SetShown(collocationObj, true);
    // The rows are built once per Show; going back and forth between the pages reuses them.
    if (isInit) return;
    LoadData();
    isInit = true;
}

void UIIntroductionPanel::LoadData()
{
    cfgs.clear();
    // Stores the addresses of the table's own rows, not copies, so they are valid only as long as
    // the table stays loaded.
    for (const Table::HeroesCombinationCfg& row : Table::Rows<Table::TbHeroesCombination>()) cfgs.push_back(&row);
    const engine::SceneObject* source = rowTemplate.Get();
    engine::SceneObject* parent = root.Get();
    if (!source || !parent) return;
    // Each copy is switched on, filled and then remembered in ltItems, the list DestroyRows works
    // from.
    for (const Table::HeroesCombinationCfg* cfg : cfgs) {
        EngineUtils::InstantiateGameObject(*source, parent, [this, cfg](engine::SceneObject& row) {
            row.SetActive(true);
            if (auto* item = row.GetComponent<UICollocationItem>()) {
                item->SetData(*cfg);
                ltItems.emplace_back(item);
            }
        });
    }
}

void UIIntroductionPanel::ShowCollocationHeroInfo(const engine::Args& args)
{
    // The type is checked before the value is read, and an empty hero pointer is turned away too,
    // since tableId is read from it next.
    if (!args.Is<HeroInfoPtr>(0) || !args.Get<HeroInfoPtr>(0)) return;
    const HeroInfoPtr hero = args.Get<HeroInfoPtr>(0);
    const Table::HeroCfg* row = HeroCollect::Instance().GetHero(hero->tableId);
    // A hero missing from the table hides the tooltip, so the previous hero's text does not stay
    // up.
    if (!row) {
        ShowTips(false);
        return;
    }
    // Without a card in argument 1 the handle is empty: Init still fills the texts and stars but
    // leaves the box where it was.
    const auto target = args.Is<engine::Handle<engine::SceneObject>>(1)
                            ? args.Get<engine::Handle<engine::SceneObject>>(1)
                            : engine::Handle<engine::SceneObject>();
    ShowTips(true);
    if (UICollocationHeroPanel* tips = tipsPanel.Get())
        tips->Init(GameUtils::GetHeroQualityName(*row), row->MagicDes, row->Star, target);
}

// Checked every frame, so a tooltip opened while isScrolling is set is hidden again as well.
void UIIntroductionPanel::Update()
{
    if (isScrolling) ShowTips(false);
}

// Does nothing unless the tooltip is up, which also spares the raycast on ordinary taps.
void UIIntroductionPanel::OnClickAction(engine::PointerEventData& data)
{
    UICollocationHeroPanel* tips = tipsPanel.Get();
    if (!tips || !tips->Object().ActiveSelf()) return;
    // Looks through everything under the pointer, so "Bg" counts even when another object lies
    // over it. The name must match exactly; renaming that object would stop taps from closing the
    // tooltip.
    for (const engine::RaycastHit& hit : engine::UiSystem::RaycastAll(data.position))
        if (hit.object && hit.object->Name() == "Bg") {
            ShowTips(false);
            return;
        }
}

void UIIntroductionPanel::OnClickQQ()
{
    // The address comes from the settings at the moment of the tap, so a changed setting takes
    // effect without reopening the panel.
    engine::Browser::OpenUrl(Global::Settings().chatGroupUrl);
}
