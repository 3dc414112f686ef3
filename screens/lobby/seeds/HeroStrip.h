#pragma once
// The hero strip of the seed screens: one hero card per id under a parent, and the shared hero tooltip
// beside a tapped card; an id the hero table lacks gets no card. A late card of a gone owner is dropped.
#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "screens/run/collocation/UICollocationHeroPanel.h"

namespace engine {
class Component;
}  // namespace engine
class UICommonHeroCardItem;

class HeroStrip {
public:
    engine::Handle<engine::SceneObject> heroRoot;
    engine::Handle<UICollocationHeroPanel> tipsPanel;
    std::vector<engine::Handle<UICommonHeroCardItem>> ltItems;

    // Starts a new card list (earlier cards are left to their owner) and builds the cards of heroes.
    void Build(const std::vector<int32_t>& heroes, engine::Component* owner);
    void DestroyCards();
    void ShowTip(int32_t heroId, engine::SceneObject& card);
    void HideTip();
};
