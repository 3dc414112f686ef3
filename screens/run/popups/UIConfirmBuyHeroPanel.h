#pragma once
// Panel 16: buying a hero offer of the shop. Arguments: the offer, its source, and the buy-and-use
// and price-buy actions (either may be absent). Shows the hero's card, stars and description, the
// price and the buttons the gold, the free purchase and the gold bars allow.
#include <string>
#include <vector>

#include "screens/run/popups/UIConfirmBuyBase.h"

namespace engine {
class Image;
}

class UIConfirmBuyHeroPanel : public UIConfirmBuyBase {
public:
    static constexpr uint32_t GuideDelayMs = 200;

    engine::Handle<engine::SceneObject> starRoot;
    engine::Handle<engine::Image> heroCard, heroImg, heroBoxImg, heroWeaponImg;
    std::vector<std::string> bgSprites, weaponSprites;

    void Show(const engine::Args& args) override;
    void OnPriceBuy() override;

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void ShowButtons();
    int showRequest = 0;
};
