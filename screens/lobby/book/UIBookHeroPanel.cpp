/*
 * Lists the heroes that pass two filters and refills the whole list whenever a filter or the book
 * changes. A refill first moves the tiles from gameObjects to stack, then takes them back one at a
 * time through GetItem, which clones the template only when no live idle tile is left. Both lists
 * hold handles, so a tile destroyed elsewhere is skipped and not touched.
 */
#include "screens/lobby/book/UIBookHeroPanel.h"

#include <string>

#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "screens/lobby/book/BookKinds.h"
#include "screens/lobby/book/UIBookHeroItem.h"
#include "screens/lobby/book/UIBookHeroView.h"
#include "screens/lobby/book/UIBookManager.h"

void UIBookHeroPanel::Deserialize(const engine::Properties& p)
{
    p.Read("returnBtn", returnBtn);
    p.Read("countLb", countLb);
    p.Read("starDropDown", starDropDown);
    p.Read("typeDropdown", typeDropdown);
    p.Read("root", root);
    p.Read("heroItem", heroItem);
}

void UIBookHeroPanel::Init()
{
    gameObjects.clear();
    // Both filters start at index 0, and the first Show builds its list from these values.
    starIdx = typeIdx = 0;
    if (engine::Button* b = returnBtn.Get()) returnBinding = b->onClick.AddListener(this, [this] { CloseUI(true); });
    BookHeroFilters::Bind(this, starDropDown, typeDropdown, filters);
}

void UIBookHeroPanel::Dispose()
{
    // Forgets the handles only; ClearPool is the method that destroys idle tiles.
    stack.clear();
    if (engine::Button* b = returnBtn.Get(); b && returnBinding >= 0) b->onClick.RemoveListener(returnBinding);
    returnBinding = -1;
    BookHeroFilters::Unbind(this, starDropDown, typeDropdown, filters);
}

void UIBookHeroPanel::Show(const engine::Args&)
{
    ShowScrollView();
}

void UIBookHeroPanel::ShowScrollView()
{
    // Emptying from the back keeps the order: tiles A, B, C are stacked as C, B, A and handed out
    // again as A, B, C. Dispose comes before pooling, so an idle tile has no tap bound and ignores
    // pictures still loading.
    while (!gameObjects.empty()) {
        if (UIBookHeroItem* tile = gameObjects.back().Get()) {
            tile->Dispose();
            EnterPool(tile);
        }
        gameObjects.pop_back();
    }
    // A list of the panel's own, so sorting it moves only its pointers; the entries themselves
    // stay shared.
    BookDataList entries = UIBookManager::Instance().GetHeroList(starIdx, typeIdx);
    BookHeroOrder::Sort(entries);
    if (engine::Text* c = countLb.Get()) c->SetText(BookKinds::CountText(BookKinds::PanelCounter, entries.size()));
    for (const UIBookDataPtr& entry : entries) {
        UIBookHeroItem* tile = GetItem();
        // GetItem fails for want of a template, a parent or the tile component on the copy. The
        // next entries would meet the same lack, so the filling ends here.
        if (!tile) return;
        tile->Object().SetName(std::to_string(entry->Id()));
        tile->SetData(entry, true);
        gameObjects.emplace_back(tile);
    }
}

UIBookHeroItem* UIBookHeroPanel::GetItem()
{
    while (!stack.empty()) {
        UIBookHeroItem* idle = stack.back().Get();
        stack.pop_back();
        if (!idle) continue;
        idle->Object().SetActive(true);
        // A reused tile still sits at its old place among its siblings; moving it to the end keeps
        // the tiles under root in the order of the entries.
        idle->Object().SetAsLastSibling();
        return idle;
    }
    const engine::SceneObject* source = heroItem.Get();
    engine::SceneObject* parent = root.Get();
    if (!source || !parent) return nullptr;
    UIBookHeroItem* made = nullptr;
    // This relies on the callback running before InstantiateGameObject returns, because made is a
    // local captured by reference and is returned right after. The template is kept inactive, so
    // the copy has to be switched on.
    EngineUtils::InstantiateGameObject(*source, parent, [&made](engine::SceneObject& copy) {
        copy.SetActive(true);
        made = copy.GetComponent<UIBookHeroItem>();
    });
    return made;
}

void UIBookHeroPanel::EnterPool(UIBookHeroItem* item)
{
    item->Object().SetActive(false);
    stack.emplace_back(item);
}

// Destroys the idle tiles only; those in gameObjects stay on show.
void UIBookHeroPanel::ClearPool()
{
    for (const auto& idle : stack)
        if (UIBookHeroItem* tile = idle.Get()) engine::Destroy(&tile->Object());
    stack.clear();
}

void UIBookHeroPanel::OnStarDropDown(int idx)
{
    starIdx = idx;
    ShowScrollView();
}

void UIBookHeroPanel::OnTypeDropDown(int idx)
{
    typeIdx = idx;
    ShowScrollView();
}

void UIBookHeroPanel::OnRefreshBookPanel(const engine::Args&)
{
    ShowScrollView();
}

void UIBookHeroPanel::OnRefreshMainUIRedPoint(const engine::Args&)
{
    BookHeroFilters::RefreshRedPoints(gameObjects);
}
