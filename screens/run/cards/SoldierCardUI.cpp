/*
 * Draws a soldier card and turns pointer events into selection, reordering, info bubbles and
 * scrolling. SetCard stores the card and mode flags, and RefreshCard redraws every part from them.
 * A press starts in OnPointerDown, may become a drag, and is settled in OnPointerUp, which reads
 * the flags left by the earlier events. startPint is the resting position that raising, lowering
 * and dragging are measured from, and clickState marks a raised card. The fight's selected list is
 * rebuilt from the clickState of the siblings, so the flag must be set before the rebuild.
 */
#include "screens/run/cards/SoldierCardUI.h"

#include <algorithm>

#include "battle/cards/WaxSealBase.h"
#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "config/ConfigEnums.h"
#include "content/bosses/BossCollect.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventMgr.h"
#include "core/shell/GameShell.h"
#include "core/timer/Timer.h"
#include "engine/Time.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/CanvasGroup.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "screens/run/cards/DropOrder.h"
#include "screens/run/common/RunWidgets.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

using RunWidgets::SetActive;

namespace {

constexpr int FaceSprite = 0;
constexpr int BackSprite = 9;
constexpr int FirstTroopSprite = 1;
constexpr int FirstEliteSprite = 5;
constexpr const char* BreakSound = "Audio/paibeichuihui";

bool Holds(const std::vector<int32_t>& ids, int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Looks for the same CardPtr, not for an equal card value. With no fight, a null card or a card
// already taken out, nothing happens, so a repeated call is harmless.
void RemoveFromHand(const CardPtr& card)
{
    GameControl* fight = GameControl::Current();
    if (!fight || !card) return;
    auto& hand = fight->playerCardList;
    const auto it = std::find(hand.begin(), hand.end(), card);
    if (it != hand.end()) hand.erase(it);
}

}  // namespace

void SoldierCardUI::Deserialize(const engine::Properties& properties)
{
    properties.Read("cardBg", cardBg);
    properties.Read("strengImg", strengImg);
    properties.Read("weaponImg", weaponImg);
    properties.Read("starObj", starObj);
    properties.Read("soldierNum", soldierNum);
    properties.Read("soldierTypeImg", soldierTypeImg);
    properties.Read("waxImg", waxImg);
    properties.Read("disabledImg", disabledImg);
    properties.Read("PlayOutImg", PlayOutImg);
    properties.Read("notDrag", notDrag);
    properties.Read("LightImg", LightImg);
    properties.Read("isPack", isPack);
    properties.Read("root", root);
    properties.Read("destroyObj", destroyObj);
    properties.Read("leftRt", leftRt);
    properties.Read("rightRt", rightRt);
    properties.Read("backCardObj", backCardObj);
    properties.Read("baseCardSprites", baseCardSprites);
    properties.Read("strengCardSprites", strengCardSprites);
    properties.Read("waxCardSprites", waxCardSprites);
    properties.Read("weaponSprites", weaponSprites);
}

void SoldierCardUI::Awake()
{
    soldierMoveTime = 0.08f;
    ResetAnim();
    clickState = false;
    SetActive(backCardObj, false);
}

// The fields are stored before the IsLost check, so a lost card is still returned by GetCard
// although its widget is hidden. A null card leaves the drawing and the active state untouched,
// because RefreshCard returns at once.
void SoldierCardUI::SetCard(CardPtr _card, bool _isShow, bool isPileCard, engine::Handle<engine::ScrollRect> _pileSR)
{
    card = std::move(_card);
    isShow = _isShow;
    IsPileCard = isPileCard;
    pileSR = std::move(_pileSR);
    if (card && card->IsLost == 1) {
        Object().SetActive(false);
        return;
    }
    RefreshCard();
}

// Widgets are reused for different cards, so each path has to switch parts off as well as on; a
// part left out would keep the state of the previous card. Both paths end by activating the object
// and calling ResetAnim, which undoes a destroy animation.
void SoldierCardUI::RefreshCard()
{
    if (!card) return;
    const GameControl* fight = GameControl::Current();
    // hideCardList holds card values. Pile cards are drawn face up even when their value is
    // listed.
    const bool faceDown = !IsPileCard && fight && Holds(fight->hideCardList, card->CardValue);
    if (faceDown) {
        SetActive(soldierNum, false);
        RunWidgets::SetSpriteAt(cardBg, baseCardSprites, BackSprite, "SoldierCardUI.baseCardSprites");
        SetActive(starObj, false);
        SetActive(soldierTypeImg, false);
        SetActive(strengImg, false);
        SetActive(waxImg, false);
        SetActive(disabledImg, false);
        SetActive(weaponImg, false);
        Object().SetActive(true);
        ResetAnim();
        return;
    }
    RunWidgets::SetSpriteAt(cardBg, baseCardSprites, FaceSprite, "SoldierCardUI.baseCardSprites");
    SetActive(soldierNum, true);
    RunWidgets::SetText(soldierNum, std::to_string(card->CardNum));

    if (card->Weapon == 0) {
        SetActive(weaponImg, false);
    } else {
        SetActive(weaponImg, true);
        // Weapons 1 to 3 use sprites 0 to 2. For another non-zero id the image is shown with
        // whatever sprite it already has.
        if (card->Weapon >= 1 && card->Weapon <= 3)
            RunWidgets::SetSpriteAt(weaponImg, weaponSprites, card->Weapon - 1, "SoldierCardUI.weaponSprites");
    }

    const bool elite = card->CardNum > 10 || card->CardNum == 1;
    const int suit = GameCore::GetColorNum(card->CardColor);
    // The suit number is an offset into two blocks of icons: suit 2 gives sprite 3 for a rank from
    // 2 to 10, and sprite 7 for rank 1 or a rank above 10.
    RunWidgets::SetSpriteAt(soldierTypeImg, baseCardSprites, suit + (elite ? FirstEliteSprite : FirstTroopSprite),
                            "SoldierCardUI.baseCardSprites");
    SetActive(starObj, elite);

    // This runs after the number and star were set from the rank, so that ShiTou and BaiZhan can
    // hide them again. ShiTou also hides the troop icon, while BaiZhan keeps it. Null leaves the
    // number and star as set above.
    switch (card->statusEnum) {
        case StrengCardTypeEnum::Null:
            SetActive(soldierTypeImg, true);
            SetActive(strengImg, false);
            break;
        case StrengCardTypeEnum::ShiTou:
            SetActive(soldierNum, false);
            SetActive(starObj, false);
            SetActive(soldierTypeImg, false);
            break;
        case StrengCardTypeEnum::BaiZhan:
            SetActive(soldierNum, false);
            SetActive(starObj, false);
            SetActive(soldierTypeImg, true);
            break;
        default:
            SetActive(soldierNum, true);
            SetActive(soldierTypeImg, true);
            break;
    }
    if (card->statusEnum != StrengCardTypeEnum::Null) StrengShow(card->statusEnum);

    if (card->CurWaxSeal)
        WaxShow(card->CurWaxSeal->CurWaxSealType());
    else
        SetActive(waxImg, false);

    // The weakened mark needs a running fight; elsewhere it is switched off. It is checked for
    // pile cards too.
    SetActive(disabledImg, fight && Holds(fight->weakenCardList, card->CardValue));
    Object().SetActive(true);
    ResetAnim();
}

// Types 1 to 9 map to sprites 0 to 8. A value outside that range hides the image instead of
// indexing past the list.
void SoldierCardUI::StrengShow(StrengCardTypeEnum type)
{
    const int value = static_cast<int>(type);
    const bool known = value >= 1 && value <= 9;
    SetActive(strengImg, known);
    if (known) RunWidgets::SetSpriteAt(strengImg, strengCardSprites, value - 1, "SoldierCardUI.strengCardSprites");
}

// Seal types 1 to 4 map to sprites 0 to 3, and another value hides the seal.
void SoldierCardUI::WaxShow(EWaxSealType type)
{
    const int value = static_cast<int>(type);
    const bool known = value >= 1 && value <= 4;
    SetActive(waxImg, known);
    if (known) RunWidgets::SetSpriteAt(waxImg, waxCardSprites, value - 1, "SoldierCardUI.waxCardSprites");
}

// True for the one card that the fight's alwaysClickOneCard rule names through BossCollect. Such a
// card ignores taps and is not put down by Lower.
bool SoldierCardUI::IsForcedCard() const
{
    const GameControl* fight = GameControl::Current();
    return fight && card && fight->alwaysClickOneCard && card->CardValue == BossCollect::Instance().clickCardValue;
}

// The list follows sibling order, not the order of the taps. The loop tests clickState and card
// but not visibility, which is why HideCardObj has to clear clickState: a hidden card left raised
// would still be selected.
void SoldierCardUI::RebuildSelection()
{
    GameControl* fight = GameControl::Current();
    if (!fight) return;
    fight->selectedCardList.clear();
    const engine::SceneObject* parent = Object().Parent();
    if (!parent) return;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        const SoldierCardUI* sibling = parent->GetChild(i)->GetComponent<SoldierCardUI>();
        if (sibling && sibling->clickState && sibling->card) fight->selectedCardList.push_back(sibling->card);
    }
}

// Does nothing once five cards are selected. The height is counted from startPint, not from the
// current position, so a card resting at y 0 goes to 100 and stays at 100 if this is called again.
void SoldierCardUI::SelectedCard()
{
    GameControl* fight = GameControl::Current();
    if (fight && static_cast<int>(fight->selectedCardList.size()) >= MaxSelected) return;
    Object().Rect().SetAnchoredPosition({startPint.x, startPint.y + RaiseHeight});
    clickState = true;
    RebuildSelection();
    if (fight) fight->RefreshSelectedCardShow();
}

// Raises the widget without touching the fight's selected list or its display; SelectedCard does
// both.
void SoldierCardUI::CardClickMove()
{
    Object().Rect().SetAnchoredPosition({startPint.x, startPint.y + RaiseHeight});
    clickState = true;
}

// Takes the current position as the new resting place before raising, so the card must be down.
// From y 0 it goes to 100; a second call would store 100 as the rest and go to 200.
void SoldierCardUI::CardUpMove()
{
    startPint = Object().Rect().AnchoredPosition();
    Object().Rect().SetAnchoredPosition({startPint.x, startPint.y + RaiseHeight});
    clickState = true;
}

// Accepts the current position as the resting place and does not move the widget, so move it
// first. With isCompute false the fight's selection is left as it was.
void SoldierCardUI::Back(bool playAudio, bool isCompute)
{
    startPint = Object().Rect().AnchoredPosition();
    clickState = false;
    if (!isCompute) return;
    if (GameControl* fight = GameControl::Current()) fight->RemoveSelectedCard(card, playAudio);
}

// Puts the widget down but leaves the fight's selected list alone; Lower also removes the card
// from it.
void SoldierCardUI::ReturnPos()
{
    Object().Rect().SetAnchoredPosition(startPint);
    clickState = false;
}

void SoldierCardUI::HideCardObj()
{
    Object().SetActive(false);
    clickState = false;
}

void SoldierCardUI::PackageShowInfo()
{
    UIManager& ui = UIManager::Instance();
    ui.Close(UIID::SoldierInfoShow);
    ui.Show(UIID::SoldierInfoShow,
            engine::Args::Of(PackageTypeEnum::Soldier, card, engine::Handle<engine::SceneObject>(&Object())));
}

void SoldierCardUI::ShowCardInfo()
{
    EventMgr::Instance().PushEvent(EventEnum::ShowCardInfoInBattle,
                                   engine::Args::Of(engine::Handle<engine::SceneObject>(&Object())));
}

void SoldierCardUI::ClearCardInfo()
{
    EventMgr::Instance().PushEvent(EventEnum::ClearCardInfoInBattle,
                                   engine::Args::Of(engine::Handle<engine::SceneObject>(&Object())));
}

void SoldierCardUI::ShowPlayOutState(bool show)
{
    SetActive(PlayOutImg, show && card && card->IsOut == 2);
}

void SoldierCardUI::ShowLight(bool show)
{
    SetActive(LightImg, show);
}

// Converts into the UI root's space, or the parent's when there is no shell or root. The start and
// the later points of a drag both come through here, since their difference has meaning only
// within one space.
bool SoldierCardUI::PointerInRoot(const engine::PointerEventData& data, engine::Vector2& local) const
{
    const GameShell* shell = GameShell::Current();
    const engine::SceneObject* space = shell ? shell->GetUIRoot() : nullptr;
    if (!space) space = Object().Parent();
    return space && engine::ScreenPointToLocalPointInRectangle(*space, data.position, local);
}

void SoldierCardUI::OnPointerDown(engine::PointerEventData&)
{
    isDrag = false;
    isPileDrag = false;
    if (IsPileCard) return;
    lastTime = engine::Time::GameTime();
    engine::Handle<SoldierCardUI> self(this);
    // The check fires at 1000 ms, past the 0.9 s limit, so a press still held shows the bubble. A
    // release sets lastTime to 0, which cancels it. If a second press begins 0.5 s after the
    // first, the first timer sees only 0.5 s held and does nothing; the second press has its own
    // timer.
    Timer::Instance().AddOnce(
        LongPressCheckMs,
        [self] {
            SoldierCardUI* widget = self.Get();
            if (!widget || widget->lastTime <= 0) return;
            if (engine::Time::GameTime() - widget->lastTime > LongPressSeconds) widget->ShowCardInfo();
        },
        self);
}

void SoldierCardUI::OnBeginDrag(engine::PointerEventData& data)
{
    // Drag events land on the card, not on the list behind it, so they are passed on to keep the
    // pile scrollable.
    if (IsPileCard) {
        if (engine::ScrollRect* scroll = pileSR.Get()) scroll->OnBeginDrag(data);
        isPileDrag = true;
        return;
    }
    if (notDrag || isShow) return;
    isDrag = true;
    Object().SetAsLastSibling();
    startPint = Object().Rect().AnchoredPosition();
    engine::Vector2 local;
    if (PointerInRoot(data, local)) mouseDownP = local;
}

void SoldierCardUI::OnDrag(engine::PointerEventData& data)
{
    if (IsPileCard) {
        if (engine::ScrollRect* scroll = pileSR.Get()) scroll->OnDrag(data);
        return;
    }
    if (notDrag || isShow) return;
    engine::Vector2 local;
    if (!PointerInRoot(data, local)) return;
    const engine::Vector2 at = Object().Rect().AnchoredPosition();
    // Only x follows the pointer, by its distance from where the drag began: with startPint.x 200
    // and a pointer that went from 50 to 80, the card is at 230.
    Object().Rect().SetAnchoredPosition({startPint.x + (local.x - mouseDownP.x), at.y});
}

void SoldierCardUI::OnEndDrag(engine::PointerEventData& data)
{
    // A hand card's drag is settled in OnPointerUp instead. For a pile card, this clears the flag
    // by which OnPointerUp tells a scroll from a tap, so the up event has to arrive before this
    // one.
    if (!IsPileCard) return;
    if (engine::ScrollRect* scroll = pileSR.Get()) scroll->OnEndDrag(data);
    isPileDrag = false;
}

// The cases are tested in a fixed order: pile card, long hold, pack card, shown-only card, drag,
// forced card, and last the tap that raises or lowers. Each ends the handling, so moving one
// changes which gesture wins; a card that is both pack and shown-only, for instance, still opens
// its info.
void SoldierCardUI::OnPointerUp(engine::PointerEventData&)
{
    if (IsPileCard) {
        if (!isPileDrag)
            EventMgr::Instance().PushEvent(EventEnum::CardPileOnClickForCard,
                                           engine::Args::Of(engine::Handle<engine::SceneObject>(&Object())));
        return;
    }
    ClearCardInfo();
    // The hold time must be read before lastTime is zeroed. The zero tells the pending long-press
    // timer that the finger is up.
    const double held = engine::Time::GameTime() - lastTime;
    lastTime = 0;
    GameControl* fight = GameControl::Current();
    // A hold beyond 0.9 s belongs to the bubble and must not toggle the card as well.
    if (held > LongPressSeconds) {
        if (!isDrag) {
            if (fight) fight->RefreshSelectedCardShow();
        } else {
            EventMgr::Instance().PushEvent(EventEnum::RefreshSoldierShow);
        }
        return;
    }
    if (isPack) {
        PackageShowInfo();
        return;
    }
    if (isShow) return;
    if (isDrag) {
        Reorder();
        return;
    }
    if (IsForcedCard()) return;
    float y = startPint.y;
    // The limit of five applies to raising only, so with five cards up a raised one can still be
    // lowered.
    if (!clickState) {
        if (fight && static_cast<int>(fight->selectedCardList.size()) >= MaxSelected) return;
        y = startPint.y + RaiseHeight;
    }
    engine::Handle<engine::SceneObject> self(&Object());
    engine::Tween::AnchorPos3D(self, {startPint.x, y, 0}, soldierMoveTime);
    // Two yoyo loops of half the move time, 0.04 s up and 0.04 s back at the default 0.08 s, so
    // the pulse ends together with the move at the original scale.
    engine::Tween::Scale(self, 1.1f, soldierMoveTime / 2).SetLoops(2, engine::LoopType::Yoyo);
    // Flipped before the rebuild, which reads this flag to decide whether the card is in the list.
    clickState = !clickState;
    RebuildSelection();
    if (fight) fight->RefreshSelectedCardShow();
}

void SoldierCardUI::Reorder()
{
    GameControl* fight = GameControl::Current();
    if (!fight || !card) return;
    MoveToDropPlace<SoldierCardUI>(Object(), fight->playerCardList, card,
                                   [](const SoldierCardUI& w) { return w.card; });
    EventMgr::Instance().PushEvent(EventEnum::RefreshSoldierShow);
}

// The card leaves the hand list at once, before the 0.1 s flight ends. The scale is put back to
// one after hiding, as the widget would otherwise come back at zero size; the position is not
// restored here.
void SoldierCardUI::MoveHideCardObj()
{
    RemoveFromHand(card);
    engine::Handle<engine::SceneObject> self(&Object());
    engine::Tween::LocalMove(self, {1000, 600, 0}, 0.1f).SetEase(engine::Ease::InOutSine);
    engine::Tween::Scale(self, 0.f, 0.1f).SetEase(engine::Ease::InOutSine).OnComplete([self] {
        if (engine::SceneObject* o = self.Get()) {
            o->SetActive(false);
            o->Rect().SetLocalScale(engine::Vector3::One());
        }
    });
}

// The card is marked lost at once but stays in the hand list until FinishDestroy. The widget rises
// by 200 for 500 ms, then the two halves replace it and slide apart to x -140.6 and 136.8, and at
// 1000 ms it is finished. The timers hold a handle, so a widget destroyed meanwhile is skipped.
void SoldierCardUI::PlayDestroy()
{
    if (card) card->SetIsLost(1);
    engine::Handle<SoldierCardUI> self(this);
    engine::Tween::AnchorPosY(engine::Handle<engine::SceneObject>(&Object()), startPint.y + 200, 0.5f);
    Timer::Instance().AddOnce(
        500,
        [self] {
            SoldierCardUI* widget = self.Get();
            if (!widget) return;
            SetActive(widget->root, false);
            SetActive(widget->destroyObj, true);
            if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect(BreakSound);
            engine::Tween::AnchorPosX(widget->leftRt, HalfRestLeftX - 100, 0.5f);
            engine::Tween::AnchorPosX(widget->rightRt, HalfRestRightX + 100, 0.5f);
            // This fade lasts 1 s but FinishDestroy comes about 500 ms later, so it is still
            // running then and its handle must be kept for the kill.
            widget->destroyFade = engine::Tween::Fade(widget->Object().GetComponent<engine::CanvasGroup>(), 0.f, 1.f);
        },
        self);
    Timer::Instance().AddOnce(
        1000,
        [self] {
            if (SoldierCardUI* widget = self.Get()) widget->FinishDestroy();
        },
        self);
}

// The shorter break: no rise, halves and fade within 0.3 s, and the finish at 500 ms. Unlike
// PlayDestroy it does not mark the card lost.
void SoldierCardUI::BattlePlayDestroy()
{
    SetActive(root, false);
    SetActive(destroyObj, true);
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect(BreakSound);
    engine::Tween::AnchorPosX(leftRt, HalfRestLeftX - 100, 0.3f);
    engine::Tween::AnchorPosX(rightRt, HalfRestRightX + 100, 0.3f);
    destroyFade = engine::Tween::Fade(Object().GetComponent<engine::CanvasGroup>(), 0.f, 0.3f);
    engine::Handle<SoldierCardUI> self(this);
    Timer::Instance().AddOnce(
        500,
        [self] {
            if (SoldierCardUI* widget = self.Get()) widget->FinishDestroy();
        },
        self);
}

void SoldierCardUI::FinishDestroy()
{
    // Killed before ResetAnim sets alpha to 1; a fade still running would pull the reset widget
    // towards transparent again.
    destroyFade.Kill();
    Object().SetActive(false);
    ResetAnim();
    RemoveFromHand(card);
}

// Restores the intact card, the halves' places and full alpha. The widget's own position, scale
// and clickState are not touched.
void SoldierCardUI::ResetAnim()
{
    SetActive(root, true);
    SetActive(destroyObj, false);
    if (engine::SceneObject* left = leftRt.Get()) left->Rect().SetAnchoredPosition({HalfRestLeftX, HalfRestY});
    if (engine::SceneObject* right = rightRt.Get()) right->Rect().SetAnchoredPosition({HalfRestRightX, HalfRestY});
    if (auto* group = Object().GetComponent<engine::CanvasGroup>()) group->SetAlpha(1.f);
}

// The middle swing covers 16 degrees, from -8 to 8, and so gets twice the time of the 8-degree
// swings around it. The whole shake takes 0.2 s and ends upright.
void SoldierCardUI::CardLeftRightMove()
{
    engine::Handle<engine::SceneObject> self(&Object());
    engine::Sequence::Create()
        .Append(engine::Tween::LocalRotate(self, {0, 0, -8}, 0.05f).SetEase(engine::Ease::InOutSine))
        .Append(engine::Tween::LocalRotate(self, {0, 0, 8}, 0.1f).SetEase(engine::Ease::InOutSine))
        .Append(engine::Tween::LocalRotate(self, {0, 0, 0}, 0.05f).SetEase(engine::Ease::InOutSine));
}

void SoldierCardUI::ChangeSoldierInfo(bool isChangeInfo)
{
    StartRoutine(TurnOver(isChangeInfo), "TurnOver");
}

// At 0.05 s, halfway through the first 0.1 s turn, the back appears and the face is redrawn behind
// it. The card turns back from 0.25 s, the back goes at 0.3 s, again halfway, and the card is
// lowered. With isChangeInfo false the waits still run, so both kinds are lowered at the same
// moment.
engine::Routine SoldierCardUI::TurnOver(bool isChangeInfo)
{
    engine::Handle<engine::SceneObject> self(&Object());
    if (isChangeInfo) engine::Tween::LocalRotate(self, {0, 180, 0}, 0.1f);
    co_await engine::WaitSeconds(0.05);
    if (isChangeInfo) {
        SetActive(backCardObj, true);
        RefreshCard();
    }
    co_await engine::WaitSeconds(0.2);
    if (isChangeInfo) engine::Tween::LocalRotate(self, {0, 0, 0}, 0.1f);
    co_await engine::WaitSeconds(0.05);
    if (isChangeInfo) SetActive(backCardObj, false);
    Lower();
}

// A forced card stays raised and selected. For others, position, flag and the fight's list are
// changed together, without sound.
void SoldierCardUI::Lower()
{
    if (IsForcedCard()) return;
    Object().Rect().SetAnchoredPosition(startPint);
    clickState = false;
    if (GameControl* fight = GameControl::Current()) fight->RemoveSelectedCard(card, false);
}

// Both tween handles are kept so that DestroyMoveAndReduce can stop the flight midway.
void SoldierCardUI::MoveAndReduce(const engine::SceneObject& target)
{
    engine::Handle<engine::SceneObject> self(&Object());
    addCardMoveTweener =
        engine::Tween::Move(self, engine::WorldPosition(target), 0.2f).SetEase(engine::Ease::InOutQuart);
    addCardScaleTweener = engine::Tween::Scale(self, 0.f, 0.2f).SetEase(engine::Ease::InOutQuart);
}

void SoldierCardUI::DestroyMoveAndReduce()
{
    addCardMoveTweener.Kill();
    addCardScaleTweener.Kill();
}
