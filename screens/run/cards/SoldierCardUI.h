#pragma once
// The one widget of a soldier card, on every screen: the hand and the played row of the fight, the
// single scoring card, the deck viewer (pile mode), the pack plane and the added-soldiers popup (pack
// and no-drag modes) and the shop's goods (shown-only mode). It draws the card, turns taps into the
// selection of the next play (five cards at most), drags into a new hand order, a held press into the
// description bubble, and plays the card animations. Every animation ends with the widget hidden and
// reset, ready for the next card.
//
// Template properties: the display parts "cardBg", "strengImg", "weaponImg", "starObj", "soldierNum",
// "soldierTypeImg", "waxImg", "disabledImg", "PlayOutImg", "LightImg", "root", "destroyObj",
// "leftRt", "rightRt", "backCardObj"; the sprite lists "baseCardSprites" (0 face, 1-4 troop icons in
// suit order, 5-8 their elite forms, 9 back), "strengCardSprites" (nine), "waxCardSprites" (four),
// "weaponSprites" (three); the flags "notDrag" and "isPack".
#include <string>
#include <vector>

#include "battle/cards/Card.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Image;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace engine

class SoldierCardUI : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    static constexpr float RaiseHeight = 100.f;
    static constexpr float LongPressSeconds = 0.9f;
    static constexpr uint32_t LongPressCheckMs = 1000;
    static constexpr int MaxSelected = 5;
    static constexpr float HalfRestLeftX = -40.6f, HalfRestRightX = 36.8f, HalfRestY = 5.f;

    engine::Handle<engine::Image> cardBg, strengImg, weaponImg;
    engine::Handle<engine::SceneObject> starObj;
    engine::Handle<engine::Text> soldierNum;
    engine::Handle<engine::Image> soldierTypeImg, waxImg;
    engine::Handle<engine::SceneObject> disabledImg;
    engine::Handle<engine::Image> PlayOutImg;
    bool notDrag = false;
    engine::Handle<engine::Image> LightImg;
    bool clickState = false;
    bool isPack = false;
    engine::Handle<engine::SceneObject> root, destroyObj, leftRt, rightRt, backCardObj;
    bool isShow = false;
    engine::Vector2 startPint;
    bool isDrag = false;
    std::vector<std::string> baseCardSprites, strengCardSprites, waxCardSprites, weaponSprites;
    bool IsPileCard = false;
    engine::Handle<engine::ScrollRect> pileSR;
    bool isPileDrag = false;
    double lastTime = 0;
    float soldierMoveTime = 0.08f;
    engine::Vector2 mouseDownP;

    void SetCard(CardPtr card, bool _isShow, bool isPileCard, engine::Handle<engine::ScrollRect> _pileSR = {});
    void RefreshCard();
    void StrengShow(StrengCardTypeEnum type);
    void WaxShow(EWaxSealType type);
    const CardPtr& GetCard() const { return card; }

    void SelectedCard();
    void CardClickMove();
    void CardUpMove();
    void Back(bool playAudio, bool isCompute);
    void ReturnPos();
    void HideCardObj();

    void PackageShowInfo();
    void ShowCardInfo();
    void ClearCardInfo();
    void ShowPlayOutState(bool show);
    void ShowLight(bool show);

    void MoveHideCardObj();
    void PlayDestroy();
    void BattlePlayDestroy();
    void ResetAnim();
    void CardLeftRightMove();
    void ChangeSoldierInfo(bool isChangeInfo);
    void MoveAndReduce(const engine::SceneObject& target);
    void DestroyMoveAndReduce();

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void Deserialize(const engine::Properties& properties) override;
    void Awake() override;

private:
    engine::Routine TurnOver(bool isChangeInfo);
    void Lower();
    bool IsForcedCard() const;
    // The selection of the next play as the raised siblings show it, in sibling order.
    void RebuildSelection();
    void Reorder();
    // The end of both destroy animations: hidden, reset for reuse, out of the hand.
    void FinishDestroy();
    bool PointerInRoot(const engine::PointerEventData& data, engine::Vector2& local) const;

    CardPtr card;
    engine::TweenHandle addCardMoveTweener, addCardScaleTweener;
    engine::TweenHandle destroyFade;  // killed when the widget resets, so a reused card is not faded
};
