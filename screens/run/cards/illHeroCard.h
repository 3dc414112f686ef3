#pragma once
// The hero tile of a hero pack and of the picture book: the frame of the hero's star count, the
// picture, the name and a row of stars (a six-star hero shows six special stars, set closer). A tap
// inside a pack opens the item popup to take the hero, elsewhere the picture book's hero page. The
// picture arrives asynchronously; a later ChangeHeroInfo wins over an earlier one still loading.
//
// Template properties: "bg", "heroCard", "heroImg", "heroBoxImg", "heroWeaponImg" (Images), "heroName"
// (Text), "star" (the star row, a grid layout of star images), "redDot", "heroObj", "sprites" (index 2
// the tile background, 3 the normal star, 4 the six-star star), "bgSprites" (frames from 3 stars up),
// "isPack".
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

class illHeroCard : public engine::Component {
public:
    static constexpr int LowestFrameStar = 3;
    static constexpr int SixStars = 6;
    static constexpr engine::Vector2 PackStarCell{36.48f, 38.4f};
    static constexpr engine::Vector2 BookStarCell{45.6f, 48.f};
    static constexpr engine::Vector2 SixStarSpacing{-10.f, 0.f};

    int32_t heroID = 0;
    engine::Handle<engine::Image> bg;
    engine::Handle<engine::Text> heroName;
    engine::Handle<engine::SceneObject> star, redDot;
    std::vector<std::string> sprites;
    bool isPack = false;
    engine::Handle<engine::SceneObject> heroObj;
    engine::Handle<engine::Image> heroCard, heroImg, heroBoxImg, heroWeaponImg;
    std::vector<std::string> bgSprites;

    void ChangeHeroInfo(int32_t heroId, bool _isPack);
    void ShowHeroInfo();

    // The frame of a star count: the nearest one the list has; -1 for an empty list.
    int FrameIndex(int starCount) const;

protected:
    void Deserialize(const engine::Properties& properties) override;
    void Awake() override;

private:
    void ShowStars(int starCount);

    int drawRequest = 0;
};
