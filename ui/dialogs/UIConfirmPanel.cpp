/*
 * Show stores the caller's three actions and turns on one of three button layouts; a tap then runs
 * the matching action and closes the panel. Init ties the buttons to their handlers and Dispose
 * unties them, so Init must not run twice without a Dispose between, or a tap would call its
 * handler twice. The ad layout also looks at the shell, the videos left and the wallet to choose
 * which offer to display.
 */
#include "ui/dialogs/UIConfirmPanel.h"

#include <utility>

#include "core/save/PlayerDataManager.h"
#include "core/settings/Global.h"
#include "core/shell/GameShell.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

namespace {

// The helpers here skip null handles, so a template may leave out parts that its layout doesn't
// use.
void SetActive(const engine::Handle<engine::SceneObject>& object, bool on)
{
    if (engine::SceneObject* o = object.Get()) o->SetActive(on);
}

void SetActive(const engine::Handle<engine::Button>& button, bool on)
{
    if (engine::Button* b = button.Get()) b->Object().SetActive(on);
}

void SetText(const engine::Handle<engine::Text>& label, std::string text)
{
    if (engine::Text* t = label.Get()) t->SetText(std::move(text));
}

// Gives an empty action unless the argument holds exactly this function type. A bare lambda stored
// in the arguments is not recognized and has to be wrapped by the caller.
UIConfirmPanel::Action ActionAt(const engine::Args& args, std::size_t index)
{
    const auto* action = std::any_cast<UIConfirmPanel::Action>(&args.At(index));
    return action ? *action : nullptr;
}

}  // namespace

void UIConfirmPanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("title", title);
    properties.Read("content", content);
    properties.Read("bgBtn", bgBtn);
    properties.Read("closeBtn", closeBtn);
    properties.Read("cancelBtn", cancelBtn);
    properties.Read("cancelBtn1", cancelBtn1);
    properties.Read("confirmBtn1", confirmBtn1);
    properties.Read("confirmBtn2", confirmBtn2);
    properties.Read("adConfirmBtn", adConfirmBtn);
    properties.Read("expendBtn", expendBtn);
    properties.Read("adImageObj", adImageObj);
    properties.Read("adFreeImageObj", adFreeImageObj);
    properties.Read("zuanShiImage", zuanShiImage);
    properties.Read("coinImage", coinImage);
    properties.Read("expendZuanShiTxt", expendZuanShiTxt);
    properties.Read("expendTxt", expendTxt);
    properties.Read("singleButton", singleButton);
    properties.Read("doubleButton", doubleButton);
    properties.Read("doubleButton2", doubleButton2);
}

void UIConfirmPanel::Bind(const engine::Handle<engine::Button>& button, void (UIConfirmPanel::*handler)())
{
    engine::Button* b = button.Get();
    if (!b) return;
    // The listener id is kept with the button's handle, because Dispose needs both to remove it.
    bindings.emplace_back(button, b->onClick.AddListener(this, [this, handler] { (this->*handler)(); }));
}

void UIConfirmPanel::Init()
{
    for (const auto* button : {&closeBtn, &bgBtn, &cancelBtn, &cancelBtn1, &confirmBtn2})
        Bind(*button, &UIConfirmPanel::OnCancel);
    // The single layout carries its confirming button itself.
    if (engine::SceneObject* single = singleButton.Get())
        Bind(single->GetComponent<engine::Button>(), &UIConfirmPanel::OnConfirm);
    Bind(confirmBtn1, &UIConfirmPanel::OnConfirm);
    Bind(adConfirmBtn, &UIConfirmPanel::AdConfirmBtn);
    Bind(expendBtn, &UIConfirmPanel::ExpendBtn);
}

void UIConfirmPanel::Dispose()
{
    for (auto& [button, id] : bindings) {
        // A button may be destroyed before the panel is disposed, and its listeners are then gone
        // with it.
        if (engine::Button* b = button.Get()) b->onClick.RemoveListener(id);
    }
    bindings.clear();
}

void UIConfirmPanel::Show(const engine::Args& args)
{
    // Without arguments the panel keeps the texts, actions and layout it had.
    if (args.Empty()) return;
    // Arguments of another type fall back to the one-button kind and to empty texts.
    eConfirmType = args.Is<EConfirmType>(0) ? args.Get<EConfirmType>(0) : EConfirmType::Single;
    SetText(title, args.Is<std::string>(1) ? args.Get<std::string>(1) : std::string());
    SetText(content, args.Is<std::string>(2) ? args.Get<std::string>(2) : std::string());
    onConfirm = ActionAt(args, 3);
    onAdConfirm = ActionAt(args, 4);
    onCancel = ActionAt(args, 5);
    switch (eConfirmType) {
        case EConfirmType::Single:
            SetActive(singleButton, true);
            SetActive(doubleButton, false);
            SetActive(doubleButton2, false);
            break;
        case EConfirmType::DoubleBtn:
            SetActive(singleButton, false);
            // A confirm button with no action behind it is hidden.
            SetActive(confirmBtn1, static_cast<bool>(onConfirm));
            SetActive(doubleButton, true);
            SetActive(doubleButton2, false);
            break;
        case EConfirmType::DoubleBtnAd:
            SetActive(singleButton, false);
            SetActive(confirmBtn2, static_cast<bool>(onConfirm));
            // Runs after confirmBtn2 is set, because it may turn that button on when there is no
            // offer to make. In the other order the line above could hide it again and leave the
            // layout without it.
            ShowAdOffer();
            SetActive(doubleButton, false);
            SetActive(doubleButton2, true);
            break;
    }
}

// Tries three cases in order: the video button when battles are ad-free or a video is left, the
// gold bar button when the wallet holds more than the price, and otherwise only confirmBtn2. The
// first two stay hidden if no ad action was given. At a price of 100, a balance of 101 gets the
// gold bar offer and 100 does not.
void UIConfirmPanel::ShowAdOffer()
{
    GameShell* shell = GameShell::Current();
    const bool adFree = shell && shell->AdFreeBattle();
    const bool hasAd = static_cast<bool>(onAdConfirm);
    if (adFree || Global::advideoNum >= 1) {
        SetActive(adImageObj, !adFree);
        SetActive(adFreeImageObj, adFree);
        SetActive(adConfirmBtn, hasAd);
        SetActive(expendBtn, false);
        return;
    }
    // With no shell the price is 0, and with no wallet the balance is 0. As 0 is not more than 0,
    // having neither leads to the last case.
    const int price = shell ? shell->FreeAdIngot() : 0;
    const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    const int64_t coinBars = wallet ? wallet->CoinBar : 0;
    if (coinBars > price) {
        SetActive(zuanShiImage, false);
        SetActive(coinImage, true);
        SetText(expendZuanShiTxt, std::to_string(price));
        SetText(expendTxt, BalancePrefix + std::to_string(coinBars));
        SetActive(expendBtn, hasAd);
        SetActive(adConfirmBtn, false);
        return;
    }
    SetActive(adConfirmBtn, false);
    SetActive(expendBtn, false);
    SetActive(confirmBtn2, true);
}

void UIConfirmPanel::Hide()
{
    // Drops the actions so that what they captured isn't held while the panel is closed.
    onConfirm = nullptr;
    onAdConfirm = nullptr;
}

void UIConfirmPanel::OnConfirm()
{
    // The action is emptied before it runs, so a second tap, or a tap caused by the action itself,
    // can't run it again. The local copy keeps it alive during the call even if Hide or Show
    // replaces the member.
    Action action = std::exchange(onConfirm, nullptr);
    if (action) action();
    CloseUI(true);
}

void UIConfirmPanel::OnCancel()
{
    // Runs from a copy, so the function being called survives if the action shows the panel again
    // with a new one.
    if (Action action = onCancel) action();
    CloseUI(true);
}

void UIConfirmPanel::AdConfirmBtn()
{
    Action action = std::exchange(onAdConfirm, nullptr);
    if (action) action();
    CloseUI(true);
}

void UIConfirmPanel::ExpendBtn()
{
    // Paying with gold bars runs the same action as the video button. The panel itself doesn't
    // change the wallet here; it only reads the balance for display and for choosing the offer.
    AdConfirmBtn();
}
