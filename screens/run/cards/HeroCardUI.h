#pragma once
// The card of one owned hero: the hero row of the battle screen, the picture book's hero popup and
// the shop's goods. It draws the frame of the hero's star count, the picture, the weapon, kind and
// addition badges and the disabled mark (or the card's back while a boss turns heroes face down),
// opens the hero's tips on a tap, reorders the hero row on a drag and turns over when the hero
// changes. The picture arrives asynchronously: SetCard returns at once and the card shows itself once
// the picture is there; a later SetCard wins over an earlier one still loading.
//
// Template properties: "heroCard", "heroImg", "heroBoxImg", "heroWeaponImg" (Images), "heroType",
// "additionImageList" (UIImageList), "additionAttack", "additionMorale", "heroName" (Texts),
// "backCardObj", "disabledImgObj", "bgSprites" (frames from 3 stars up), "weaponSprites" (the badges
// of weapons 7, 8, 5, 6), "notDrag".
#include <string>
#include <vector>

#include "content/heroes/HeroInfo.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
namespace UITools {
class UIImageList;
}

class HeroCardUI : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler {
public:
    static constexpr int LowestFrameStar = 3;
    static constexpr const char* BackPicture = "img_beimian";

    engine::Handle<engine::Image> heroCard, heroImg, heroBoxImg, heroWeaponImg;
    engine::Handle<UITools::UIImageList> heroType;
    std::vector<std::string> bgSprites, weaponSprites;
    engine::Handle<engine::SceneObject> backCardObj;
    engine::Handle<UITools::UIImageList> additionImageList;
    engine::Handle<engine::Text> additionAttack, additionMorale, heroName;
    engine::Handle<engine::SceneObject> disabledImgObj;
    engine::Vector2 startPint;
    bool isDrag = false;
    bool notDrag = false;
    engine::Vector2 mouseDownP;

    void SetCard(HeroInfoPtr hero);
    const HeroInfoPtr& GetHero() const { return heroInfo; }
    void ShowAddition();
    void OpenShop();
    void InvertHeroRefreshShow();

    // The frame of a star count: the nearest one the list has, so a star count outside the frames
    // (a one-star or a six-star hero) never reads past the list. -1 for an empty list.
    int FrameIndex(int star) const;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

protected:
    void Deserialize(const engine::Properties& properties) override;
    void Awake() override;

private:
    void Draw(int request);
    void Reorder();
    engine::Routine TurnOver();

    HeroInfoPtr heroInfo;
    int drawRequest = 0;  // the latest SetCard; an older picture arriving later is dropped
};
