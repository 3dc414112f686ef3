/*
 * Takes a mail from typed input to the server. OnEnable resets the fields, shows the wallet and
 * binds the buttons; OnDisable unbinds them. OnClickSend checks the input and opens a confirm
 * dialog, whose answer calls Send, and Send gives the network three callbacks for a mail taken,
 * lost or refused. The sending flag and the send button's interactable state are switched together
 * in OnEnable, Send and SendEnded. Callbacks that may outlive the view reach it through a handle.
 */
#include "screens/lobby/mail/UIEmailEditView.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "battle/run/AdWaiver.h"
#include "core/events/EventMgr.h"
#include "core/save/PlayerDataManager.h"
#include "engine/Time.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "net/NetManager.h"
#include "protocol/MailLimits.h"
#include "protocol/TextLength.h"
#include "protocol/records/MailRecords.h"
#include "ui/panels/UIManager.h"

namespace {

// Attachment types: the first goes with the amount in the lxf field, the second with the one in
// ad.
constexpr int64_t TicketType = 3, VoucherType = 6;

// Accepts the text only when it is a number from its first to its last character: "12" gives 12,
// while "", " 12", "+12" and "12a" give none, as does a value too large for T. Signed types let a
// minus sign through, so callers check the range themselves.
template <class T>
std::optional<T> WholeNumber(const std::string& text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// A missing field and text that is no whole number both count as 0.
int64_t AmountOf(const engine::Handle<engine::InputField>& field)
{
    const engine::InputField* input = field.Get();
    return input ? WholeNumber<int64_t>(input->GetText()).value_or(0) : 0;
}

std::string TextOf(const engine::Handle<engine::InputField>& field)
{
    const engine::InputField* input = field.Get();
    return input ? input->GetText() : std::string();
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& text)
{
    if (engine::Text* t = label.Get()) t->SetText(text);
}

void SetInput(const engine::Handle<engine::InputField>& field, const std::string& text)
{
    if (engine::InputField* input = field.Get()) input->SetText(text);
}

// Seconds since 1970 of a calendar date and time; none when the date is no day of the calendar.
std::optional<int64_t> SecondsOf(const engine::LocalDateTime& at)
{
    using namespace std::chrono;
    // std::chrono::year covers a limited range and holds an unspecified value beyond it, so the
    // plain number is tested first.
    if (at.year < 1 || at.year > 9999) return std::nullopt;
    const year_month_day day{year{at.year}, month{static_cast<unsigned>(at.month)},
                             std::chrono::day{static_cast<unsigned>(at.day)}};
    // Turns away dates such as 30 February or month 13 before the conversion to sys_days, which
    // would roll the former over into March.
    if (!day.ok()) return std::nullopt;
    // 2 January 1970 at 01:00:00 is one day plus 3600, so 90000. The day count is widened before
    // multiplying, as 25000 days are 2,160,000,000 seconds and no longer fit 32 signed bits.
    return static_cast<int64_t>(sys_days(day).time_since_epoch().count()) * MailLimits::SecondsPerDay + at.hour * 3600 +
           at.minute * 60 + at.second;
}

// The wallet as the user information gives it: an empty list only tells the screens to redraw.
void RefreshWallet()
{
    NetManager* net = NetManager::Instance();
    if (!net) return;
    // The callback captures no view, so the reply updates the wallet even after the compose view
    // is gone.
    net->GetUserInfo(
        [](const LanXingFuNet::S2CUserInfo& info) {
            const std::vector<LongIdAndLongValue> totals = info.assets.Lt();
            if (totals.empty())
                EventMgr::Instance().PushEvent(EventEnum::RefreshMoneyNumber, {});
            else
                PlayerDataManager::Instance().SetRewards(totals, true);
        },
        false);
}

}  // namespace

void UIEmailEditView::Deserialize(const engine::Properties& properties)
{
    properties.Read("userId", userId);
    properties.Read("content", content);
    properties.Read("lxf", lxf);
    properties.Read("ad", ad);
    properties.Read("diamonCnt", diamonCnt);
    properties.Read("goldCnt", goldCnt);
    properties.Read("lxfCnt", lxfCnt);
    properties.Read("adCnt", adCnt);
    properties.Read("adTime", adTime);
    properties.Read("adObj", adObj);
    properties.Read("lxfJiaButton", lxfJiaButton);
    properties.Read("lxfJianButton", lxfJianButton);
    properties.Read("adJiaButton", adJiaButton);
    properties.Read("adJianButton", adJianButton);
    properties.Read("sendBtn", sendBtn);
    properties.Read("colseBtn", colseBtn);
}

// Both dates pass through SecondsOf as calendar values without a time zone, so only their
// difference has a meaning. With 277200 seconds left, 3 full days and 18000 seconds remain, shown
// as "3天5时". Minutes are dropped: 59 minutes left read "0天0时".
std::optional<std::string> UIEmailEditView::AdFreeLeft(const std::string& adExpiredDate)
{
    const std::optional<engine::LocalDateTime> until = AdWaiver::ParseDate(adExpiredDate);
    const std::optional<int64_t> end = until ? SecondsOf(*until) : std::nullopt;
    const std::optional<int64_t> now = SecondsOf(engine::Time::LocalNow());
    if (!end || !now || *end <= *now) return std::nullopt;
    const int64_t left = *end - *now;
    return std::to_string(left / MailLimits::SecondsPerDay) + "天" +
           std::to_string(left % MailLimits::SecondsPerDay / 3600) + "时";
}

void UIEmailEditView::OnEnable()
{
    SetInput(content, "");
    SetInput(userId, "");
    SetInput(ad, "0");
    SetInput(lxf, "0");
    const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    // Without save data the labels show a default wallet instead of keeping the figures of an
    // earlier opening.
    const GlobalConfigSavaData held = wallet ? *wallet : GlobalConfigSavaData{};
    SetText(diamonCnt, std::to_string(held.Diamond));
    SetText(goldCnt, std::to_string(held.CoinBar));
    SetText(lxfCnt, std::to_string(held.LanXingFu));
    SetText(adCnt, std::to_string(held.adCard));
    const std::optional<std::string> left = held.adExpiredDate.empty() ? std::nullopt : AdFreeLeft(held.adExpiredDate);
    if (left) SetText(adTime, *left);
    if (engine::SceneObject* holder = adObj.Get()) holder->SetActive(left.has_value());
    sending = false;
    if (engine::Button* send = sendBtn.Get()) send->SetInteractable(true);
    // Bound on each enabling and dropped in OnDisable; listeners left in place would make a
    // reopened view answer one tap several times.
    Bind(lxfJiaButton, &UIEmailEditView::OnLxfJia);
    Bind(lxfJianButton, &UIEmailEditView::OnLxfJian);
    Bind(adJiaButton, &UIEmailEditView::OnAdJia);
    Bind(adJianButton, &UIEmailEditView::OnAdJian);
    Bind(sendBtn, &UIEmailEditView::OnClickSend);
    Bind(colseBtn, &UIEmailEditView::OnClickClose);
}

void UIEmailEditView::OnDisable()
{
    for (auto& [button, listener] : bindings)
        if (engine::Button* b = button.Get()) b->onClick.RemoveListener(listener);
    bindings.clear();
}

void UIEmailEditView::Bind(const engine::Handle<engine::Button>& button, void (UIEmailEditView::*handler)())
{
    engine::Button* b = button.Get();
    if (!b) return;
    // The handle is stored beside the listener id, so OnDisable can take each listener off its own
    // button and pass over buttons destroyed meanwhile.
    bindings.emplace_back(button, b->onClick.AddListener(this, [this, handler] { (this->*handler)(); }));
}

// Applies only the bound that lies in the direction of the step. With 20 held, 19 goes up to 20
// and stays there, and a typed 500 drops to 20; a step down from 0 or from a typed -5 gives 0.
void UIEmailEditView::Step(const engine::Handle<engine::InputField>& field, int64_t delta, int64_t most)
{
    const int64_t value = AmountOf(field) + delta;
    SetInput(field, std::to_string(delta > 0 ? std::min(value, most) : std::max<int64_t>(value, 0)));
}

void UIEmailEditView::OnLxfJia()
{
    const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    // The limit is read at each tap, so it follows the wallet; with no wallet it is 0.
    Step(lxf, 1, wallet ? wallet->LanXingFu : 0);
}

void UIEmailEditView::OnLxfJian()
{
    // Step ignores its last argument when going down, so this 0 is no limit.
    Step(lxf, -1, 0);
}

void UIEmailEditView::OnAdJia()
{
    const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    Step(ad, 1, wallet ? wallet->adCard : 0);
}

void UIEmailEditView::OnAdJian()
{
    Step(ad, -1, 0);
}

void UIEmailEditView::OnClickSend()
{
    if (sending) return;
    UIManager& ui = UIManager::Instance();
    const std::optional<int32_t> recipient = WholeNumber<int32_t>(TextOf(userId));
    // Empty text, letters, zero, negative ids and ids beyond 32 bits all end in this toast.
    if (!recipient || *recipient < 1) {
        ui.ShowMessage("请输入用户ID！");
        return;
    }
    if (*recipient == PlayerDataManager::Instance().PlayerId()) {
        ui.ShowMessage("不能发给自己！");
        return;
    }
    const std::string text = TextOf(content);
    // Counts UTF-16 units, not bytes: 你 is one and 😀 is two.
    const int length = TextLength::Utf16Units(text);
    if (length == 0 || length > MailLimits::MaxContentLength) {
        ui.ShowMessage("请输入50字以内！");
        return;
    }
    const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    if (!wallet || wallet->Diamond < MailLimits::SendCostDiamond) {
        ui.ShowMessage("钻石不足！");
        return;
    }
    // Both entries are built even when an amount is 0. Unreadable text counts as 0, and a typed -5
    // is raised to 0.
    std::vector<S2CAttachements> attachments = {{TicketType, std::max<int64_t>(0, AmountOf(lxf))},
                                                {VoucherType, std::max<int64_t>(0, AmountOf(ad))}};
    engine::Handle<UIEmailEditView> self(this);
    const int32_t to = *recipient;
    // The answer can come after this method has returned, so the recipient and the amounts travel
    // as copies, and a view destroyed meanwhile sends nothing.
    UIManager::ShowConfirmPanel(EConfirmType::DoubleBtn, "提示", "是否消耗10钻石发送邮件", [self, to, attachments] {
        UIEmailEditView* view = self.Get();
        if (view) view->Send(to, TextOf(view->content), attachments);
    });
}

void UIEmailEditView::Send(int32_t recipient, std::string text, std::vector<S2CAttachements> attachments)
{
    NetManager* net = NetManager::Instance();
    // The flag is tested again because OnClickSend looked at it before the dialog opened, and
    // another send may have started since.
    if (!net || sending) return;
    // Set before SendMail, so that even a callback arriving at once would have the last word in
    // clearing it.
    sending = true;
    if (engine::Button* send = sendBtn.Get()) send->SetInteractable(false);
    engine::Handle<UIEmailEditView> self(this);
    net->SendMail(
        recipient, text, attachments,
        [self] {
            // Comes before the view is looked up: the mail has gone out, so the wallet needs its
            // refresh even when the view is gone.
            RefreshWallet();
            UIEmailEditView* view = self.Get();
            if (!view) return;
            view->SendEnded();
            view->Object().SetActive(false);
            // Here true tells the owner that a mail went out; OnClickClose passes false.
            if (view->onCloseAction) view->onCloseAction(true);
        },
        [self] {
            UIManager::Instance().ShowMessage("邮件发送失败，请检查网络后重试");
            if (UIEmailEditView* view = self.Get()) view->SendEnded();
        },
        [self] {
            if (UIEmailEditView* view = self.Get()) view->SendEnded();
        });
}

// Each of the three send callbacks comes through here while the view lives. An outcome that
// skipped it would leave OnClickSend returning at its first check.
void UIEmailEditView::SendEnded()
{
    sending = false;
    if (engine::Button* send = sendBtn.Get()) send->SetInteractable(true);
}

void UIEmailEditView::OnClickClose()
{
    if (onCloseAction) onCloseAction(false);
    Object().SetActive(false);
}
