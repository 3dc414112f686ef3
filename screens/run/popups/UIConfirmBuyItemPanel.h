#pragma once
// Panel 19: buying any offer that is not a hero, opening one of the shop's ad packs, or looking at a
// tribute. Arguments: the offer, its source, the buy-and-use and price-buy actions, the ad pack's
// grant route (absent otherwise) and whether the backdrop dims.
#include "screens/run/popups/UIConfirmBuyBase.h"

namespace engine {
class Image;
}
class SoldierCardUI;

class UIConfirmBuyItemPanel : public UIConfirmBuyBase {
public:
    static constexpr uint32_t BuyAndUseGuideDelayMs = 500;
    static constexpr float DimAlpha = 0.7058824f;

    engine::Handle<engine::Image> itemIcon, bgImg;
    engine::Handle<engine::Button> confirmBtn;
    engine::Handle<SoldierCardUI> cardui;
    Action adShowAction;

    void Init() override;
    void Show(const engine::Args& args) override;

    void OnBuyAndUse() override;
    void OnFree() override;
    void OnExpend() override;
    void OnClose() override;

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void ShowButtons();
    void ShowPicture();
    void RunAdRoute();
};
