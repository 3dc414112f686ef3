#pragma once
// The ad-free voucher panel (58): the ad-free time left, the vouchers owned, a count to spend chosen
// with minus and plus (0 to the vouchers owned) and the days it adds; confirming closes the panel and
// asks the server, whose answer sets the wallet and the new expiry. "Get more" goes to the shop.
// Template properties: "remainTimeTxt", "adCardNumTxt", "useAdCardNumTxt", "subUseBtn", "addUseBtn",
// "confirmUseBtn", "getAdCardBtn".
#include <cstdint>
#include <string>

#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UIMainMianGuangQuan : public UIBase {
public:
    static constexpr const char* ZeroToast = "免广券不能为0";

    engine::Handle<engine::Text> remainTimeTxt, adCardNumTxt, useAdCardNumTxt;
    engine::Handle<engine::Button> subUseBtn, addUseBtn, confirmUseBtn, getAdCardBtn;
    int64_t useAdCardNum = 0;
    int64_t remainDay = 0;
    int64_t remainHour = 0;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;

    void OnSubUse();
    void OnAddUseBtn();
    void OnConfirmUseBtn();
    void OnGetAdCardBtn();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    std::string TimeText() const;
    void ShowCount();

    int listeners[4] = {};
};
