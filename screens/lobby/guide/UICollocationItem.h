#pragma once
// One row of the strategy guide: a hero combination's name and one hero card per hero of it. A tap
// on a card pushes ShowCollocationHeroInfo with the card's hero and the card.
// Template properties: "nameText" (Text), "heroes" (the cards' parent), "cardTemplate" (a hero card
// object with HeroCardUI and a Button, kept inactive).
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
namespace Table {
class HeroesCombinationCfg;
}

class UICollocationItem : public engine::Component {
public:
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::SceneObject> heroes, cardTemplate;

    void SetData(const Table::HeroesCombinationCfg& cfg);

protected:
    void Deserialize(const engine::Properties& properties) override;
};
