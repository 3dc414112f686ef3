#pragma once
// The hero strip of the seed screens: one hero card per id under a parent, and a tooltip with the
// tapped hero's name (in its star colour) and description beside the card; an id the hero table
// lacks gets no card. A late card of a gone owner is dropped.
#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Component;
class Text;
}  // namespace engine
class UICommonHeroCardItem;

// Fills a hero tooltip (name in its star colour, description) and places it `side` units beside the
// card, towards the middle of the screen, and `up` units above it; an id the table lacks hides it.
void ShowHeroTip(engine::SceneObject& tips, engine::Text* title, engine::Text* description, int32_t heroId,
                 engine::SceneObject& card, float side, float up);

class HeroStrip {
public:
    engine::Handle<engine::SceneObject> heroRoot, tipsPanel;
    engine::Handle<engine::Text> tipsTitle, tipsDes;
    std::vector<engine::Handle<UICommonHeroCardItem>> ltItems;

    // Starts a new card list (earlier cards are left to their owner) and builds the cards of heroes.
    void Build(const std::vector<int32_t>& heroes, engine::Component* owner);
    void DestroyCards();
    void ShowTip(int32_t heroId, engine::SceneObject& card);
    void HideTip();
};
