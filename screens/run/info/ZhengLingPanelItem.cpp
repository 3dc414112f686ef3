/*
 * Shows one decree and reports taps on it without deciding anything about the selection itself.
 * Show fills the picture and the two labels from the decree table, and SlName and Des read the
 * texts back from those labels, so they are meaningful after a successful Show. The owner reacts
 * to the pushed event and calls Selected.
 */
#include "screens/run/info/ZhengLingPanelItem.h"

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/run/common/RunWidgets.h"

void ZhengLingPanelItem::Deserialize(const engine::Properties& p)
{
    p.Read("ImgSelected", ImgSelected);
    p.Read("ImgZhangLing", ImgZhangLing);
    p.Read("zlName", zlName);
    p.Read("des", des);
}

std::string ZhengLingPanelItem::SlName() const
{
    return RunWidgets::TextOf(zlName);
}

std::string ZhengLingPanelItem::Des() const
{
    return RunWidgets::TextOf(des);
}

void ZhengLingPanelItem::Show(const engine::Args& args)
{
    // A missing or differently typed argument becomes id 0. If no row is found, the error is
    // logged and the labels stay unchanged.
    const int32_t id = args.Is<int32_t>(0) ? args.Get<int32_t>(0) : 0;
    const Table::ZhengLingCfg* row = Table::Find<Table::TbZhengLing>(id);
    if (!row) {
        RyxDebug::LogError("ZhengLingPanelItem: 政令 " + std::to_string(id) + " 没有配置");
        return;
    }
    RunWidgets::SetSprite(ImgZhangLing, "ZhengLing/" + row->MagicName);
    RunWidgets::SetText(zlName, row->Name);
    RunWidgets::SetText(des, row->MagicDes);
}

// Flips the mark instead of setting it, so the caller has to know the present state.
void ZhengLingPanelItem::Selected()
{
    isSelected = !isSelected;
    RunWidgets::SetActive(ImgSelected, isSelected);
}

void ZhengLingPanelItem::OnPointerClick(engine::PointerEventData&)
{
    EventMgr::Instance().PushEvent(EventEnum::ZhengLingPanelItemClick,
                                   engine::Args::Of(engine::Handle<ZhengLingPanelItem>(this)));
}
