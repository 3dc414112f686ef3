#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the hero tooltip until it is built: the starting-heroes panel's RankInit sets the title
// and description and places the tip beside the card, on the side away from the screen's edge.
// Template properties: "title", "des".
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Text;
}

class UICollocationHeroPanel : public engine::Component {
public:
    engine::Handle<engine::Text> title, des;

    void RankInit(const std::string& titleText, const std::string& desText, int star, engine::SceneObject& target);

protected:
    void Deserialize(const engine::Properties& properties) override;
};
