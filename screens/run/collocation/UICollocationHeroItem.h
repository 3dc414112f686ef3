#pragma once
// One hero card of a combination row: the frame of the hero's star count and its picture (which
// arrives asynchronously). A tap pushes ShowCollocationHeroInfo [the hero, the card], which the panel
// showing the row answers with its tooltip.
// Template properties: "heroCard", "heroImg" (Images), "bgSprites" (frames for 3 to 6 stars), "btn".
#include <string>
#include <vector>

#include "content/heroes/HeroInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class UICollocationHeroItem : public engine::Component {
public:
    static constexpr int LowestFrameStar = 3;

    engine::Handle<engine::Image> heroCard, heroImg;
    std::vector<std::string> bgSprites;
    engine::Handle<engine::Button> btn;
    HeroInfoPtr heroInfo;

    void SetCard(HeroInfoPtr hero);
    void OnShowHeroInfo();

protected:
    void Deserialize(const engine::Properties& properties) override;
    void OnDestroy() override;

private:
    int clickListener = 0;
    int drawRequest = 0;
};
