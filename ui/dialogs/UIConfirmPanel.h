#pragma once
// The confirm dialog (panel 1): a title, a text and the buttons of its kind. Single shows one
// confirming button; DoubleBtn confirm (when an action is given) and cancel; DoubleBtnAd an offer
// paid with an ad video, or with gold bars when no videos remain and the wallet holds more than the
// price, else only a closing button. Every handler runs its action first, then closes the dialog
// with the closing sound; the dialog does not itself play the ad or charge the gold bars.
// Arguments: kind, title, content, onConfirm, onAdConfirm, onCancel (an element that is not an
// action counts as absent).
#include <functional>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/dialogs/EConfirmType.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UIConfirmPanel : public UIBase {
public:
    using Action = std::function<void()>;
    static constexpr const char* BalancePrefix = "剩余：";

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> content;
    engine::Handle<engine::Button> bgBtn, closeBtn, cancelBtn, cancelBtn1, confirmBtn1, confirmBtn2, adConfirmBtn,
        expendBtn;
    engine::Handle<engine::SceneObject> adImageObj, adFreeImageObj, zuanShiImage, coinImage;
    engine::Handle<engine::Text> expendZuanShiTxt, expendTxt;
    engine::Handle<engine::SceneObject> singleButton, doubleButton, doubleButton2;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override;

    void OnConfirm();
    void OnCancel();
    void AdConfirmBtn();
    void ExpendBtn();

    EConfirmType Kind() const { return eConfirmType; }
    bool HasCancelAction() const { return static_cast<bool>(onCancel); }

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void Bind(const engine::Handle<engine::Button>& button, void (UIConfirmPanel::*handler)());
    void ShowAdOffer();

    EConfirmType eConfirmType = EConfirmType::Single;
    Action onConfirm, onAdConfirm, onCancel;
    std::vector<std::pair<engine::Handle<engine::Button>, int>> bindings;
};
