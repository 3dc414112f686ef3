#pragma once
// The hero tooltip of the strategy guide: name and skill text, the hero's stars (a six-star frame for
// six), sized to its texts and placed beside the tapped card 40 ms after Init, to the left of a card
// on the right half of the screen and to the right of one on the left half, kept within ±317.
// The caller shows and hides the tooltip's object.
// Template properties: "title", "description" (Texts), "starRow" (star cells), "sixStarFrame",
// "box" (the object sized and placed).
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class UICollocationHeroPanel : public engine::Component {
public:
    static constexpr float MaxX = 317.f;
    static constexpr float Gap = 20.f;
    static constexpr unsigned LayoutDelayMs = 40;

    engine::Handle<engine::Text> title, description;
    engine::Handle<engine::SceneObject> starRow, sixStarFrame, box;

    void Init(const std::string& titleText, const std::string& descriptionText, int star,
              engine::Handle<engine::SceneObject> target);
    // The starting-heroes panel's form of Init.
    void RankInit(const std::string& titleText, const std::string& descriptionText, int star,
                  engine::SceneObject& target);
    // Shows the tooltip of the hero on a tapped card (name in its star colour, skill, stars) through
    // RankInit; an id the hero table lacks hides it.
    void ShowHero(int32_t heroId, engine::SceneObject& card);

    // The box's x beside a card at x (both in the tooltip's parent space, centre 0).
    static float BoxX(float targetX, float targetHalfWidth, float boxWidth);

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void Place(const engine::SceneObject& target);
};
