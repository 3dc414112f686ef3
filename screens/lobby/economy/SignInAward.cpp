/*
 * Draws one day of the sign-in calendar and sends the check-in when its button is pressed.
 * RefreshAwardShow fills in the day and its rewards and passes the state on to RefreshSignStart,
 * which alone decides on box, mark, animation and button. OnSign uses that second step again after
 * the answer, so the rewards are not redrawn. Day 7 is the special case, with a second reward and
 * a second animation.
 */
#include "screens/lobby/economy/SignInAward.h"

#include <nlohmann/json.hpp>

#include "core/events/EventMgr.h"
#include "core/reddot/RedNodeMgr.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/GameConfiguredMgr.h"
#include "net/NetManager.h"
#include "net/WalletAnswer.h"
#include "ui/widgets/UIFrameAnim.h"

namespace {

void ShowReward(const ItemRewards& reward, const engine::Handle<engine::Image>& image,
                const engine::Handle<engine::Text>& amount, const std::vector<std::string>& sprites)
{
    // Gold bars and diamonds as the list's first two; tickets and vouchers by the entries after them when
    // the list has them, so no reward shows another's picture; any other keeps the template's icon.
    int sprite = -1;
    switch (reward.type) {
        case MoneyEnum::JinTiao:
            sprite = 0;
            break;
        case MoneyEnum::ZuanShi:
            sprite = 1;
            break;
        case MoneyEnum::LanXingFu:
            sprite = 2;
            break;
        case MoneyEnum::MianGuangQuan:
            sprite = 3;
            break;
        default:
            break;
    }
    // Checked against the real length: with a list of two, tickets (2) and vouchers (3) keep the
    // icon already there. The amount is written in every case.
    if (sprite >= 0 && sprite < static_cast<int>(sprites.size()) && image) {
        engine::Handle<engine::Image> target = image;
        engine::SpriteSource::Resolve(sprites[sprite], [target](engine::SpritePtr s) {
            if (engine::Image* i = target.Get()) i->SetSprite(s);
        });
    }
    if (engine::Text* t = amount.Get()) t->SetText(std::to_string(reward.count));
}

// The object is switched on before Play, so the animation starts on an active object; when turned
// off it is hidden and paused.
void Animate(const engine::Handle<UIFrameAnim>& anim, bool on)
{
    UIFrameAnim* a = anim.Get();
    if (!a) return;
    a->Object().SetActive(on);
    if (on)
        a->Play();
    else
        a->Pause();
}

}  // namespace

// Converts digit by digit, not as a spoken number: 12 gives entry 1 followed by entry 2 of
// numberArray, which therefore needs an entry for each digit from 0 to 9. A negative day is shown
// as 0, which also keeps the minus sign out of the index.
std::string SignInAward::DayText(int day)
{
    std::string digits;
    const std::string number = std::to_string(day < 0 ? 0 : day);
    for (char c : number) digits += numberArray[c - '0'];
    return "第" + digits + "天";
}

void SignInAward::Deserialize(const engine::Properties& p)
{
    p.Read("dayTxt", dayTxt);
    p.Read("itemImg", itemImg);
    p.Read("itemNumTxt", itemNumTxt);
    p.Read("itemAni", itemAni);
    p.Read("itemImg2", itemImg2);
    p.Read("itemNumTxt2", itemNumTxt2);
    p.Read("itemAni2", itemAni2);
    p.Read("signBoxObj", signBoxObj);
    p.Read("getObj", getObj);
    p.Read("signAwardBtn", signAwardBtn);
    p.Read("sprites", sprites);
}

void SignInAward::Awake()
{
    if (engine::Button* b = signAwardBtn.Get()) signListener = b->onClick.AddListener(this, [this] { OnSign(); });
}

void SignInAward::OnDestroy()
{
    if (engine::Button* b = signAwardBtn.Get()) b->onClick.RemoveListener(signListener);
}

void SignInAward::RefreshAwardShow(const DayRewards& day, int state)
{
    // Stored first, because RefreshSignStart compares it with 7 to decide whether the second
    // animation is touched.
    dayIndex = day.dayIndex;
    if (engine::Text* t = dayTxt.Get()) t->SetText(DayText(dayIndex));
    if (!day.rewards.empty()) ShowReward(day.rewards[0], itemImg, itemNumTxt, sprites);
    // The second reward is drawn only on day 7 and only if the list has one; on other days it is
    // ignored.
    if (dayIndex == 7 && day.rewards.size() > 1) ShowReward(day.rewards[1], itemImg2, itemNumTxt2, sprites);
    RefreshSignStart(state);
}

// State 1 opens the slot: box, animation and a usable button. State 0 shows the claimed mark
// instead. Any other value shows neither and locks the button.
void SignInAward::RefreshSignStart(int state)
{
    signState = state;
    const bool open = state == 1;
    if (engine::SceneObject* o = signBoxObj.Get()) o->SetActive(open);
    Animate(itemAni, open);
    if (engine::SceneObject* o = getObj.Get()) o->SetActive(state == 0);
    if (engine::Button* b = signAwardBtn.Get()) b->SetInteractable(open);
    if (dayIndex == 7) Animate(itemAni2, open);
}

void SignInAward::OnSign()
{
    NetManager* net = NetManager::Instance();
    // signState is tested as well as the button's own lock, so a call from elsewhere cannot send a
    // check-in for a slot that is not open.
    if (waiting || signState != 1 || !net) return;
    waiting = true;
    engine::Handle<SignInAward> self(this);
    net->TaskCheckinAddUrl(
        [self](const std::string& data) {
            if (SignInAward* slot = self.Get()) slot->waiting = false;
            // With exceptions turned off, unreadable text gives a discarded value, which is not an
            // object. The answer is then ignored: the slot stays open and, as waiting is already
            // cleared, can be pressed again.
            const nlohmann::json answer = nlohmann::json::parse(data, nullptr, false);
            if (!answer.is_object()) return;
            GameConfiguredMgr& config = GameConfiguredMgr::Instance();
            // Each field is taken only if it is present with the expected type; otherwise the
            // stored value stays.
            if (auto it = answer.find("index"); it != answer.end() && it->is_number_integer())
                config.SetCanCheckindex(it->get<int>());
            if (auto it = answer.find("canCheckIn"); it != answer.end() && it->is_boolean())
                config.SetCanCheck(it->get<bool>());
            // Moves the slot to claimed, which also makes the signState test above refuse further
            // presses. The remaining steps do not need the slot and run even if it is gone.
            if (SignInAward* slot = self.Get()) slot->RefreshSignStart(0);
            // The wallet part is nested in this answer, so it is turned back into text for Apply.
            // An answer without it leaves the wallet unchanged.
            if (auto assets = answer.find("assets"); assets != answer.end()) WalletAnswer::Apply(assets->dump());
            EventMgr::Instance().PushEvent(EventEnum::RefreshMoneyNumber);
            // Set to 0 outright, not lowered by one, and before the event that has the red points
            // redrawn.
            RedNodeMgr::Instance().SetRedCount(RedNodeEnum::Main_Sign, 0);
            EventMgr::Instance().PushEvent(EventEnum::OnRefreshMainUIRedPoint);
        },
        [self] {
            if (SignInAward* slot = self.Get()) slot->waiting = false;
        });
}
