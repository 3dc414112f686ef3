/*
 * Shows a hand type's name when the RecommendPanelShow event arrives and hides the panel again on
 * a click. Init subscribes and Dispose unsubscribes with the same event and method, so the two
 * must be changed together. The handler fills the text first and activates the object afterwards.
 */
#include "screens/run/cards/RecommendPanel.h"

#include "battle/hands/GameCore.h"
#include "core/events/EventMgr.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "screens/run/common/EventArgs.h"
#include "screens/run/common/RunWidgets.h"

void RecommendPanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("Txt", Txt);
}

void RecommendPanel::Init()
{
    EventMgr::Instance().RegistEvent(EventEnum::RecommendPanelShow, EventBinding(engine::Handle<RecommendPanel>(this),
                                                                                 &RecommendPanel::RecommendPanelShow));
}

void RecommendPanel::Dispose()
{
    EventMgr::Instance().RemoveEvent(EventEnum::RecommendPanelShow, EventBinding(engine::Handle<RecommendPanel>(this),
                                                                                 &RecommendPanel::RecommendPanelShow));
}

void RecommendPanel::RecommendPanelShow(const engine::Args& args)
{
    if (!HasEventArgs(args, 1, "RecommendPanel.RecommendPanelShow")) return;
    const auto type = args.Get<PlayCardTypeEnum>(0);
    const int value = static_cast<int>(type);
    // Values 1 to 12 are looked up in CardTypeMap; another value, such as 0, blanks the text so
    // that the previous name does not linger.
    RunWidgets::SetText(Txt, value >= 1 && value <= 12 ? GameCore::CardTypeMap(type) : std::string());
    Object().SetActive(true);
}

void RecommendPanel::OnPointerClick(engine::PointerEventData&)
{
    Object().SetActive(false);
}
