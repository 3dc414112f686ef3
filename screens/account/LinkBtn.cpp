/*
 * Turns a click on the rich text into a link number and passes it on to be opened. A click beside
 * the links, or a link id that is not a number, does nothing.
 */
#include "screens/account/LinkBtn.h"

#include "core/codecs/DelimitedText.h"
#include "engine/scene/Properties.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "screens/account/LoginAgreement.h"

void LinkBtn::Deserialize(const engine::Properties& properties)
{
    properties.Read("tips", tips);
}

void LinkBtn::OnPointerClick(engine::PointerEventData& eventData)
{
    const engine::Text* text = tips.Get();
    if (!text) return;
    const std::string link = text->FindLinkAt(eventData.position);
    if (link.empty()) return;
    if (auto id = DelimitedText::ParseInt64(link)) LoginAgreement::OpenLink(static_cast<int>(*id));
}
