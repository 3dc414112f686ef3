/*
 * Runs the lucky-draw panel from the button tap to the reveal. Show rebuilds the view from the
 * shared draw state; a draw button checks money and remaining heroes, then Draw sends the request.
 * The reply is applied to the saved data first, and only then does OnAnswer refresh the panel and
 * start the box animation, which ends by opening the reveal panel with heroIds. The pending flag
 * spans the time from sending to reply or failure.
 */
#include "screens/lobby/draw/UILuckyDraw.h"

#include <algorithm>
#include <string>

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/save/PlayerDataManager.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/GameConfiguredMgr.h"
#include "net/NetManager.h"
#include "screens/lobby/draw/DrawAnswer.h"
#include "screens/lobby/draw/DrawWallet.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/UIFrameAnim.h"

namespace {

void SetShown(const engine::Handle<engine::SceneObject>& object, bool on)
{
    if (engine::SceneObject* o = object.Get()) o->SetActive(on);
}

void SetShown(const engine::Handle<engine::Button>& button, bool on)
{
    if (engine::Button* b = button.Get()) b->Object().SetActive(on);
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& text)
{
    if (engine::Text* t = label.Get()) t->SetText(text);
}

// A missing wallet counts as 0 diamonds, so a paid draw with a price above 0 is refused.
int64_t Diamonds()
{
    const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    return wallet ? wallet->Diamond : 0;
}

}  // namespace

void UILuckyDraw::Deserialize(const engine::Properties& p)
{
    p.Read("star3Obj", star3Obj);
    p.Read("star4Obj", star4Obj);
    p.Read("star5Obj", star5Obj);
    p.Read("star6Obj", star6Obj);
    p.Read("star3Btn", star3Btn);
    p.Read("star4Btn", star4Btn);
    p.Read("star5Btn", star5Btn);
    p.Read("star6Btn", star6Btn);
    p.Read("goldText", goldText);
    p.Read("diamondText", diamondText);
    p.Read("lanXingFuText", lanXingFuText);
    p.Read("oneDrawBtn", oneDrawBtn);
    p.Read("freeDrawBtn", freeDrawBtn);
    p.Read("oneExpendTxt", oneExpendTxt);
    p.Read("moreDrawBtn", moreDrawBtn);
    p.Read("moreDrawText", moreDrawText);
    p.Read("moreExpendTxt", moreExpendTxt);
    p.Read("closeBtn", closeBtn);
    p.Read("bgBtn", bgBtn);
    p.Read("openBoxPanel", openBoxPanel);
    p.Read("boxObj", boxObj);
    p.Read("boxEffect", boxEffect);
}

void UILuckyDraw::Init()
{
    // Takes a member function pointer so that one lambda serves all the buttons; a button missing
    // from the template is skipped.
    auto bind = [this](const engine::Handle<engine::Button>& button, void (UILuckyDraw::*handler)()) {
        if (engine::Button* b = button.Get()) b->onClick.AddListener(this, [this, handler] { (this->*handler)(); });
    };
    bind(closeBtn, &UILuckyDraw::CloseBtn);
    bind(bgBtn, &UILuckyDraw::CloseBtn);
    bind(oneDrawBtn, &UILuckyDraw::OneDrawBtn);
    // The free and the paid button share a handler, which looks at freeHeroLimit itself.
    bind(freeDrawBtn, &UILuckyDraw::OneDrawBtn);
    bind(moreDrawBtn, &UILuckyDraw::MoreDrawBtn);
    bind(star3Btn, &UILuckyDraw::Star3Btn);
    bind(star4Btn, &UILuckyDraw::Star4Btn);
    bind(star5Btn, &UILuckyDraw::Star5Btn);
    bind(star6Btn, &UILuckyDraw::Star6Btn);
}

void UILuckyDraw::Show(const engine::Args&)
{
    ResetBox();
    SortRemaining();
    ShowDrawButtons();
    RefreshMoney();
    const int price = GameConfiguredMgr::Instance().heroPrice;
    moreDrawCount = 10;
    SetText(moreDrawText, MoreDrawLabel);
    // Widened before multiplying, so a large price cannot overflow int: 10 draws at 300 show 3000.
    SetText(moreExpendTxt, std::to_string(static_cast<int64_t>(moreDrawCount) * price));
    SetText(oneExpendTxt, std::to_string(price));
}

// Rebuilds the four star lists from the shared remaining list, so it must run again whenever that
// list changes. Heroes without a table row, or with a star outside 3 to 6, appear in none of them.
void UILuckyDraw::SortRemaining()
{
    remainStar3.clear();
    remainStar4.clear();
    remainStar5.clear();
    remainStar6.clear();
    for (int32_t id : GameConfiguredMgr::Instance().remain) {
        const Table::HeroCfg* row = Table::Find<Table::TbHero>(id);
        if (!row) continue;
        if (row->Star == 3) remainStar3.push_back(id);
        if (row->Star == 4) remainStar4.push_back(id);
        if (row->Star == 5) remainStar5.push_back(id);
        if (row->Star == 6) remainStar6.push_back(id);
    }
    ShowStars();
}

// Mark and button are opposites: an empty list shows the mark and disables the button, so OpenStar
// is not reached by a tap with nothing to show.
void UILuckyDraw::ShowStars()
{
    const struct {
        const std::vector<int32_t>& heroes;
        const engine::Handle<engine::SceneObject>& mark;
        const engine::Handle<engine::Button>& button;
    } stars[] = {{remainStar3, star3Obj, star3Btn},
                 {remainStar4, star4Obj, star4Btn},
                 {remainStar5, star5Obj, star5Btn},
                 {remainStar6, star6Obj, star6Btn}};
    for (const auto& star : stars) {
        SetShown(star.mark, star.heroes.empty());
        if (engine::Button* b = star.button.Get()) b->SetInteractable(!star.heroes.empty());
    }
}

void UILuckyDraw::ShowDrawButtons()
{
    const bool free = GameConfiguredMgr::Instance().freeHeroLimit > 0;
    SetShown(oneDrawBtn, !free);
    SetShown(freeDrawBtn, free);
}

void UILuckyDraw::RefreshMoney()
{
    DrawWallet::Show(goldText, diamondText, lanXingFuText);
}

// Undoes what OpenBoxAni leaves behind: the scale, the upward move and the faded colour. It runs
// at Show and after each animation, so the box starts at scale 0 every time.
void UILuckyDraw::ResetBox()
{
    if (engine::SceneObject* box = boxObj.Get()) {
        box->Rect().SetLocalScale({0.f, 0.f, 0.f});
        box->Rect().SetAnchoredPosition3D({0.f, 0.f, 0.f});
        if (auto* image = box->GetComponent<engine::Image>()) image->SetColor(engine::Color::White());
    }
    SetShown(boxEffect, false);
    SetShown(openBoxPanel, false);
}

void UILuckyDraw::CloseBtn()
{
    CloseUI(true);
}

void UILuckyDraw::OneDrawBtn()
{
    const GameConfiguredMgr& config = GameConfiguredMgr::Instance();
    // A free draw skips the price check. At price 300 with 299 diamonds, a limit of 0 ends here
    // with the message, while a limit of 1 goes on.
    if (config.freeHeroLimit <= 0 && Diamonds() < config.heroPrice) {
        UIManager::Instance().ShowMessage(NotEnoughDiamond);
        return;
    }
    if (config.remain.empty()) {
        UIManager::Instance().ShowMessage(AllHeroesOwned);
        return;
    }
    Draw(1);
}

void UILuckyDraw::MoreDrawBtn()
{
    const GameConfiguredMgr& config = GameConfiguredMgr::Instance();
    // Free draws do not count here; the full price of all ten is needed. Fewer than ten remaining
    // heroes do not stop the request, only an empty list does.
    if (Diamonds() < static_cast<int64_t>(moreDrawCount) * config.heroPrice) {
        UIManager::Instance().ShowMessage(NotEnoughDiamond);
        return;
    }
    if (config.remain.empty()) {
        UIManager::Instance().ShowMessage(AllHeroesOwned);
        return;
    }
    Draw(moreDrawCount);
}

void UILuckyDraw::Draw(int count)
{
    NetManager* net = NetManager::Instance();
    // Without a network manager this returns before pending is set, so the panel does not stay
    // locked.
    if (pending || !net) return;
    pending = true;
    // Both callbacks may come after the panel is gone, so they go through a handle rather than
    // this.
    engine::Handle<UILuckyDraw> self(this);
    const bool single = count == 1;
    LuckyDrawCount request;
    request.buyNum = count;
    net->HeroBuy(
        request,
        [self, single](const std::string& data) {
            // The draw's effects hold whether or not the panel is still open.
            const DrawAnswer answer = DrawAnswer::Parse(data);
            // Must precede OnAnswer, which reads the remaining heroes, free draws and wallet that
            // this changes.
            LuckyDraw::Apply(answer, single);
            if (UILuckyDraw* panel = self.Get()) panel->OnAnswer(answer, single);
        },
        [self] {
            if (UILuckyDraw* panel = self.Get()) panel->pending = false;
        });
}

void UILuckyDraw::OnAnswer(const DrawAnswer& answer, bool single)
{
    pending = false;
    // Stored before the animation starts, because the routine reads heroIds only at its end.
    heroIds = answer.heroIds;
    SortRemaining();
    // Only a single draw updates the free-draw limit, so a ten-draw leaves these buttons as they
    // are.
    if (single) ShowDrawButtons();
    RefreshMoney();
    StartRoutine(OpenBoxAni());
}

// Changes the shared state for one hero and then rebuilds the star lists, which would otherwise
// still offer it.
void UILuckyDraw::RemainRemoveHeroID(int32_t heroId)
{
    LuckyDraw::RemainRemoveHeroID(heroId);
    SortRemaining();
}

// Tweens run on their own while the waits set the pace, so a changed tween time needs its wait
// changed too. The box pops in, pulses twice, rises and fades as the effect plays; the waits add
// up to about 1.73 seconds before the reveal.
engine::Routine UILuckyDraw::OpenBoxAni()
{
    engine::Handle<engine::SceneObject> box = boxObj;
    SetShown(openBoxPanel, true);
    engine::Tween::Scale(box, 1.f, 0.15f);
    co_await engine::WaitSeconds(0.15);
    co_await engine::WaitSeconds(0.2);
    engine::Tween::Scale(box, 1.2f, 0.1f);
    co_await engine::WaitSeconds(0.1);
    engine::Tween::Scale(box, 1.f, 0.1f).SetEase(engine::Ease::InOutQuart);
    // Shorter than the 0.1 second tween above; the next wait lets it finish.
    co_await engine::WaitSeconds(0.08);
    co_await engine::WaitSeconds(0.4);
    engine::Tween::Scale(box, 1.2f, 0.1f);
    co_await engine::WaitSeconds(0.1);
    engine::Tween::Scale(box, 1.f, 0.1f).SetEase(engine::Ease::InOutQuart);
    co_await engine::WaitSeconds(0.2);
    engine::Tween::LocalMoveY(box, 300.f, 0.1f);
    co_await engine::WaitSeconds(0.1);
    // Looked up again after the waits, as the box may have gone meanwhile.
    if (engine::SceneObject* b = box.Get())
        if (auto* image = b->GetComponent<engine::Image>())
            engine::Tween::Fade(engine::Handle<engine::Graphic>(image), 0.f, 0.05f);
    SetShown(boxEffect, true);
    if (engine::SceneObject* effect = boxEffect.Get())
        if (auto* frames = effect->GetComponent<UIFrameAnim>()) frames->FramePlay(0);
    co_await engine::WaitSeconds(0.4);
    UIManager::Instance().Show(UIID::UILuckyDrawShow, engine::Args::Of(heroIds));
    // Comes after the reveal is requested, and hides the box panel ready for the next draw.
    ResetBox();
}

void UILuckyDraw::OpenStar(const std::vector<int32_t>& heroes)
{
    UIManager::Instance().Show(UIID::UILuckyDrawLock, engine::Args::Of(heroes));
}
