#pragma once
// Panel 10: a hero of the gallery (panel 9) in detail: card, name, stars, skill, skill text, price
// and country. Arguments: [int heroId]. A tap on the backdrop or the close button closes it.
//
// Template properties: "heroNameTxt", "skillNameTxt", "skillDesTxt", "countryTxt", "piceTxt" (Texts),
// "star" (the star row with its grid layout), "closePlane" (Button), "sprites" (0 the normal star,
// 1 the six-star star), "heroObj" (the object with the hero card).
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

class IllHeroInfo : public UIBase {
public:
    static constexpr engine::Vector2 SixStarSpacing{-10.f, 0.f};

    engine::Handle<engine::Text> heroNameTxt, skillNameTxt, skillDesTxt, countryTxt, piceTxt;
    engine::Handle<engine::SceneObject> star;
    engine::Handle<engine::Button> closePlane;
    std::vector<std::string> sprites;
    engine::Handle<engine::SceneObject> heroObj;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override {}
    void ClosePlane();

protected:
    void Deserialize(const engine::Properties& properties) override;
};
