#pragma once
// One row of the strategy guide: a hero combination's name and, for each hero id of the combination
// in its order, a copy of the hero card template made active with that hero.
// Template properties: "deckName" (Text), "root" (the cards' parent), "heroCardTemplate" (an object
// with UICollocationHeroItem, kept inactive).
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
    engine::Handle<engine::Text> deckName;
    engine::Handle<engine::SceneObject> root, heroCardTemplate;

    void SetData(const Table::HeroesCombinationCfg& cfg);

protected:
    void Deserialize(const engine::Properties& properties) override;
};
