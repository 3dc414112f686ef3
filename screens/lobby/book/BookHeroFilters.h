#pragma once
// What the book's hero page and the stand-alone hero panel share: their two filter dropdowns and the
// two book events, bound to the list and taken back, and the red points of their tiles.
#include <vector>

#include "core/events/EventMgr.h"
#include "engine/scene/Handle.h"
#include "engine/ui/widgets/Dropdown.h"
#include "screens/lobby/book/UIBookHeroItem.h"

namespace BookHeroFilters {

struct Bindings {
    int star = -1;
    int type = -1;
};

// Both dropdowns go to option 0 before their handlers are added, so no handler runs.
template <class List>
void Bind(List* list, const engine::Handle<engine::Dropdown>& star, const engine::Handle<engine::Dropdown>& type,
          Bindings& bindings)
{
    if (engine::Dropdown* d = star.Get()) {
        d->SetValueWithoutNotify(0);
        bindings.star = d->onValueChanged.AddListener(list, [list](int idx) { list->OnStarDropDown(idx); });
    }
    if (engine::Dropdown* d = type.Get()) {
        d->SetValueWithoutNotify(0);
        bindings.type = d->onValueChanged.AddListener(list, [list](int idx) { list->OnTypeDropDown(idx); });
    }
    EventMgr& events = EventMgr::Instance();
    events.RegistEvent(EventEnum::RefreshBookPanel, EventBinding(list, &List::OnRefreshBookPanel));
    events.RegistEvent(EventEnum::OnRefreshMainUIRedPoint, EventBinding(list, &List::OnRefreshMainUIRedPoint));
}

template <class List>
void Unbind(List* list, const engine::Handle<engine::Dropdown>& star, const engine::Handle<engine::Dropdown>& type,
            Bindings& bindings)
{
    if (engine::Dropdown* d = star.Get(); d && bindings.star >= 0) d->onValueChanged.RemoveListener(bindings.star);
    if (engine::Dropdown* d = type.Get(); d && bindings.type >= 0) d->onValueChanged.RemoveListener(bindings.type);
    bindings = {};
    EventMgr& events = EventMgr::Instance();
    events.RemoveEvent(EventEnum::RefreshBookPanel, EventBinding(list, &List::OnRefreshBookPanel));
    events.RemoveEvent(EventEnum::OnRefreshMainUIRedPoint, EventBinding(list, &List::OnRefreshMainUIRedPoint));
}

inline void RefreshRedPoints(const std::vector<engine::Handle<UIBookHeroItem>>& tiles)
{
    for (const auto& tile : tiles)
        if (UIBookHeroItem* t = tile.Get()) t->RefreshRedPoint();
}

}  // namespace BookHeroFilters
