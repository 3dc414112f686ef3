/*
 * Shows how much ad-free time is left and lets the player choose how many vouchers to spend on
 * more. Init binds the buttons and Dispose unbinds them, while Show re-reads the wallet and starts
 * the count at 0 again. Minus and plus clamp useAdCardNum and redraw through ShowCount. Confirm
 * closes the panel and sends the exchange, so the answer reaches the player through the wallet and
 * the RefreshMoneyNumber event.
 */
#include "screens/lobby/economy/UIMainMianGuangQuan.h"

#include <algorithm>

#include "core/events/EventMgr.h"
#include "core/save/PlayerDataManager.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/GameConfiguredMgr.h"
#include "net/NetManager.h"
#include "net/WalletAnswer.h"
#include "ui/panels/UIManager.h"

namespace {

// Read afresh on each call, so the limit for plus follows the wallet while the panel is open.
// Without save data it is 0 and plus cannot leave 0.
int64_t VouchersOwned()
{
    const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    return wallet ? wallet->adCard : 0;
}

}  // namespace

void UIMainMianGuangQuan::Deserialize(const engine::Properties& p)
{
    p.Read("remainTimeTxt", remainTimeTxt);
    p.Read("adCardNumTxt", adCardNumTxt);
    p.Read("useAdCardNumTxt", useAdCardNumTxt);
    p.Read("subUseBtn", subUseBtn);
    p.Read("addUseBtn", addUseBtn);
    p.Read("confirmUseBtn", confirmUseBtn);
    p.Read("getAdCardBtn", getAdCardBtn);
}

void UIMainMianGuangQuan::Init()
{
    // The order must match the buttons array in Dispose, because listeners[i] belongs to the i-th
    // button of both.
    const std::pair<engine::Button*, void (UIMainMianGuangQuan::*)()> bindings[] = {
        {subUseBtn.Get(), &UIMainMianGuangQuan::OnSubUse},
        {addUseBtn.Get(), &UIMainMianGuangQuan::OnAddUseBtn},
        {confirmUseBtn.Get(), &UIMainMianGuangQuan::OnConfirmUseBtn},
        {getAdCardBtn.Get(), &UIMainMianGuangQuan::OnGetAdCardBtn}};
    for (size_t i = 0; i < std::size(bindings); ++i) {
        auto [button, handler] = bindings[i];
        // The init-capture copies the member pointer into the lambda, which outlives this loop
        // pass.
        if (button) listeners[i] = button->onClick.AddListener(this, [this, handler = handler] { (this->*handler)(); });
    }
}

void UIMainMianGuangQuan::Dispose()
{
    engine::Button* buttons[] = {subUseBtn.Get(), addUseBtn.Get(), confirmUseBtn.Get(), getAdCardBtn.Get()};
    for (size_t i = 0; i < std::size(buttons); ++i)
        if (buttons[i]) buttons[i]->onClick.RemoveListener(listeners[i]);
}

void UIMainMianGuangQuan::Show(const engine::Args&)
{
    const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    const int64_t seconds = wallet ? wallet->adExpiredDays : 0;
    // The field counts seconds here, despite its name. 100000 seconds give 1 day and 27 % 24 = 3
    // hours; the rest of the hour is dropped, and zero or less shows as 0 and 0.
    remainDay = seconds <= 0 ? 0 : seconds / 86400;
    remainHour = seconds <= 0 ? 0 : seconds / 3600 % 24;
    if (engine::Text* t = adCardNumTxt.Get()) t->SetText(std::to_string(VouchersOwned()));
    useAdCardNum = 0;
    ShowCount();
}

std::string UIMainMianGuangQuan::TimeText() const
{
    return std::to_string(remainDay) + "天" + std::to_string(remainHour) + "时";
}

void UIMainMianGuangQuan::ShowCount()
{
    if (engine::Text* t = useAdCardNumTxt.Get()) t->SetText(std::to_string(useAdCardNum));
    std::string time = TimeText();
    // With 1 day 3 hours left, 7 days per voucher and 2 chosen, the label reads 1天3时 and then +14天
    // in green.
    if (useAdCardNum >= 1)
        time = std::to_string(remainDay) + "天" + std::to_string(remainHour) + "时<color=green> +" +
               std::to_string(GameConfiguredMgr::Instance().adCardFreeDays * useAdCardNum) + "天</color>";
    if (engine::Text* t = remainTimeTxt.Get()) t->SetText(time);
}

void UIMainMianGuangQuan::OnSubUse()
{
    // The explicit int64_t lets the literal 0 and the 64-bit count share one type; minus at 0
    // stays at 0.
    useAdCardNum = std::max<int64_t>(0, useAdCardNum - 1);
    ShowCount();
}

void UIMainMianGuangQuan::OnAddUseBtn()
{
    // With 3 owned, plus at 3 gives min(4, 3) = 3. If the wallet has shrunk below the count, plus
    // brings it down to what is owned.
    useAdCardNum = std::min(useAdCardNum + 1, VouchersOwned());
    ShowCount();
}

void UIMainMianGuangQuan::OnConfirmUseBtn()
{
    if (useAdCardNum <= 0) {
        UIManager::Instance().ShowMessage(ZeroToast);
        return;
    }
    // Copied before CloseUI, so the request does not depend on the panel's fields once it is
    // closed.
    const auto count = static_cast<int32_t>(useAdCardNum);
    CloseUI(true);
    NetManager* net = NetManager::Instance();
    if (!net) return;
    // The panel is closed by now: the answer touches only the wallet.
    net->AssetsExchangeUrl(DiamondChange{static_cast<int32_t>(MoneyEnum::MianGuangQuan), 0, count},
                           [](const std::string& data) {
                               // The wallet is updated before the event goes out, so its listeners
                               // read the new amounts.
                               WalletAnswer::Apply(data);
                               EventMgr::Instance().PushEvent(EventEnum::RefreshMoneyNumber);
                           });
}

void UIMainMianGuangQuan::OnGetAdCardBtn()
{
    EventMgr::Instance().PushEvent(EventEnum::OpenMainShopEvent);
    CloseUI(true);
}
