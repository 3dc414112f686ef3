#include "engine/ui/widgets/LayoutElement.h"

#include "engine/scene/Properties.h"

namespace engine {

void LayoutElement::Deserialize(const Properties& properties)
{
    properties.Read("ignoreLayout", ignoreLayout);
    properties.Read("minWidth", minWidth);
    properties.Read("minHeight", minHeight);
    properties.Read("preferredWidth", preferredWidth);
    properties.Read("preferredHeight", preferredHeight);
    properties.Read("flexibleWidth", flexibleWidth);
    properties.Read("flexibleHeight", flexibleHeight);
    properties.Read("layoutPriority", layoutPriority);
}

}  // namespace engine
