#pragma once
// A light card view that only holds its card (the deck viewer's counting rows).
#include <string>
#include <vector>

#include "battle/cards/Card.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class PileCard : public engine::Component {
public:
    engine::Handle<engine::Image> cardBg, strengImg, weaponImg;
    engine::Handle<engine::SceneObject> starObj;
    engine::Handle<engine::Text> soldierNum;
    engine::Handle<engine::Image> soldierTypeImg, waxImg;
    engine::Handle<engine::SceneObject> disabledImg;
    CardPtr card;
    std::vector<std::string> SoldierSpriteArr = std::vector<std::string>(4);
    std::vector<std::string> StrengSpriteArr = std::vector<std::string>(9);

    void Init(CardPtr c) { card = std::move(c); }
};
