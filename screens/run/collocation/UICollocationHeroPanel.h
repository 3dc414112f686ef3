#pragma once
// The hero tooltip placed beside a tapped card: the hero's name, its skill text and its stars (the
// frame's image lists switch to their six-star look for six). 40 ms after Init the background grows to
// its texts and the tooltip moves beside the card: to the right of a card on the left half, with the
// left arrow pointing at it, else to the left with the right arrow. Init (the strategy guide) keeps
// the card's x within ±317 and centres the tooltip a little above the card; RankInit (the starting
// heroes and the ranking screens) takes the card's x as it is and sets the tooltip above the card.
// The caller shows and hides the tooltip's object.
// Template properties: "txtTitle", "txtDes" (Texts), "left", "right" (the arrows), "rect" (the object
// placed), "bg" (its background Image), "starRoot" (the star images' parent), "imageLists" (UIImageList).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
namespace UITools {
class UIImageList;
}

class UICollocationHeroPanel : public engine::Component {
public:
    static constexpr float MaxX = 317.f;
    static constexpr float ArrowReach = 53.f;
    static constexpr float TextPadding = 130.f;
    static constexpr unsigned LayoutDelayMs = 40;

    engine::Handle<engine::Text> txtTitle, txtDes;
    engine::Handle<engine::SceneObject> left, right, rect;
    engine::Handle<engine::Image> bg;
    engine::Handle<engine::SceneObject> starRoot;
    std::vector<engine::Handle<UITools::UIImageList>> imageLists;

    void Init(const std::string& title, const std::string& des, int star, engine::Handle<engine::SceneObject> target);
    void RankInit(const std::string& title, const std::string& des, int star, engine::SceneObject& target);
    // The tooltip of the hero on a tapped card (name in its star colour, skill, stars) through
    // RankInit; an id the hero table lacks hides it.
    void ShowHero(int32_t heroId, engine::SceneObject& card);

    struct Placement {
        engine::Vector2 at;
        bool leftArrow = false;
    };
    // Where the tooltip goes for a card at `target` (in the tooltip's parent space) with a background
    // of that size; rank is RankInit's rule.
    static Placement Place(engine::Vector2 target, engine::Vector2 bgSize, bool rank);

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void Fill(const std::string& title, const std::string& des, int star);
    void PlaceLater(engine::Handle<engine::SceneObject> target, bool rank);
    void PlaceBeside(const engine::SceneObject& target, bool rank);
};
