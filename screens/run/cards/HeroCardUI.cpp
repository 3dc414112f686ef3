/*
 * Draws a hero's card and turns pointer input into either the tips panel or a new place in the
 * hero row. SetCard stores the hero and starts a numbered Draw, whose asynchronous picture
 * callback fills in the badges and activates the card. A press without a drag ends in OpenShop; a
 * drag moves the card sideways and ends in Reorder, which changes HeroCollect's heroCardList and
 * announces it by event. TurnOver reuses SetCard in the middle of its rotation to swap the face.
 */
#include "screens/run/cards/HeroCardUI.h"

#include <algorithm>

#include "battle/fight/GameControl.h"
#include "config/TableLookup.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/ShopItem.h"
#include "core/assets/AaMgr.h"
#include "core/codecs/ClassExtend.h"
#include "core/events/EventMgr.h"
#include "core/shell/GameShell.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "screens/run/cards/DropOrder.h"
#include "screens/run/common/RunWidgets.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/UIImageList.h"

using RunWidgets::SetActive;

namespace {

// Weapon ids of the hero weapons, in the order of weaponSprites.
constexpr int32_t WeaponBadgeOrder[] = {7, 8, 5, 6};

void EnableImage(const engine::Handle<engine::Image>& image, bool on)
{
    if (engine::Image* i = image.Get()) i->SetEnabled(on);
}

}  // namespace

void HeroCardUI::Deserialize(const engine::Properties& properties)
{
    properties.Read("heroCard", heroCard);
    properties.Read("heroImg", heroImg);
    properties.Read("heroBoxImg", heroBoxImg);
    properties.Read("heroWeaponImg", heroWeaponImg);
    properties.Read("heroType", heroType);
    properties.Read("bgSprites", bgSprites);
    properties.Read("weaponSprites", weaponSprites);
    properties.Read("backCardObj", backCardObj);
    properties.Read("additionImageList", additionImageList);
    properties.Read("additionAttack", additionAttack);
    properties.Read("additionMorale", additionMorale);
    properties.Read("heroName", heroName);
    properties.Read("disabledImgObj", disabledImgObj);
    properties.Read("notDrag", notDrag);
}

void HeroCardUI::Awake()
{
    startPint = Object().Rect().AnchoredPosition();
}

int HeroCardUI::FrameIndex(int star) const
{
    // Without this check the upper bound would be -1, below the lower one, which std::clamp does
    // not allow. With three frames, 1 star gives -2 and is raised to 0, 4 stars give 1, and 6
    // stars give 3 and are lowered to 2.
    if (bgSprites.empty()) return -1;
    return std::clamp(star - LowestFrameStar, 0, static_cast<int>(bgSprites.size()) - 1);
}

void HeroCardUI::SetCard(HeroInfoPtr hero)
{
    heroInfo = std::move(hero);
    // The new number outdates every load still under way: if request 4 finishes after request 5
    // began, its callback sees 4 != 5 and leaves the card alone.
    Draw(++drawRequest);
}

void HeroCardUI::Draw(int request)
{
    const GameControl* fight = GameControl::Current();
    engine::Handle<HeroCardUI> self(this);
    // Face down, the parts that would reveal the hero are switched off at once, without waiting
    // for the back picture to load.
    if (fight && fight->reversalHeroCard) {
        EnableImage(heroCard, false);
        EnableImage(heroBoxImg, false);
        EnableImage(heroWeaponImg, false);
        SetActive(heroName, false);
        AaMgr::Instance()
            .LoadHeroSpriteAsync(ModelNameEnum::Battle, BackPicture)
            .OnComplete(this, [self, request](const engine::Async<engine::SpritePtr>& op) {
                HeroCardUI* card = self.Get();
                if (!card || request != card->drawRequest) return;
                if (engine::Image* picture = card->heroImg.Get(); picture && op.Result())
                    picture->SetSprite(op.Result());
                SetActive(card->additionImageList, false);
                SetActive(card->heroType, false);
                card->Object().SetActive(true);
            });
        return;
    }
    const Table::HeroCfg* row = heroInfo ? HeroCollect::Instance().GetHero(heroInfo->tableId) : nullptr;
    // A null hero or one without a table row changes nothing on the card.
    if (!row) return;
    if (const int frame = FrameIndex(row->Star); frame >= 0)
        RunWidgets::SetSprite(heroCard, bgSprites[static_cast<std::size_t>(frame)]);
    EnableImage(heroCard, true);
    EnableImage(heroBoxImg, true);
    SetActive(heroName, true);
    RunWidgets::SetText(heroName, row->Name);
    const std::string picture = row->MagicName;
    AaMgr::Instance()
        .LoadHeroSpriteAsync(ModelNameEnum::Battle, picture)
        .OnComplete(this, [self, request](const engine::Async<engine::SpritePtr>& op) {
            HeroCardUI* card = self.Get();
            if (!card || request != card->drawRequest || !card->heroInfo) return;
            // A failed load keeps the previous sprite, but the badges are still updated and the
            // card is still shown.
            if (engine::Image* image = card->heroImg.Get(); image && op.Result()) image->SetSprite(op.Result());
            card->ShowAddition();
            const int32_t weaponId = card->heroInfo->weaponId;
            if (weaponId == 0) {
                EnableImage(card->heroWeaponImg, false);
            } else {
                EnableImage(card->heroWeaponImg, true);
                // The position in WeaponBadgeOrder is the sprite index: weapon 5 is found at
                // position 2 and takes weaponSprites[2]. Reordering one list requires reordering
                // the other.
                const auto* badge = std::find(std::begin(WeaponBadgeOrder), std::end(WeaponBadgeOrder), weaponId);
                if (badge != std::end(WeaponBadgeOrder))
                    RunWidgets::SetSpriteAt(card->heroWeaponImg, card->weaponSprites,
                                            static_cast<int>(badge - std::begin(WeaponBadgeOrder)),
                                            "HeroCardUI.weaponSprites");
            }
            // Asked for again instead of capturing the earlier pointer, since the fight may have
            // changed while the picture was loading.
            const GameControl* current = GameControl::Current();
            SetActive(card->disabledImgObj,
                      current && current->randomHeroDisabled && current->IsHeroDisabled(card->heroInfo));
            const int32_t kind = card->heroInfo->HeroType;
            if (kind == 0) {
                SetActive(card->heroType, false);
            } else if (kind >= 1 && kind <= 3) {
                SetActive(card->heroType, true);
                // Kinds start at 1 and the images at 0, so kind 3 shows image 2.
                if (UITools::UIImageList* list = card->heroType.Get()) list->SetData(kind - 1, false);
            }
            card->Object().SetActive(true);
        });
}

// Builds the addition badge from CaoweiXianshi, a list of id and value pairs. Id 1 writes the
// attack text with "+", id 2 the morale text with "+", and id 3 the morale text with "x". The
// badge is hidden first, so a hero without entries shows none.
void HeroCardUI::ShowAddition()
{
    const Table::HeroCfg* row = heroInfo ? HeroCollect::Instance().GetHero(heroInfo->tableId) : nullptr;
    if (!row) return;
    SetActive(additionImageList, false);
    if (row->CaoweiXianshi.empty()) return;
    const auto entries = ClassExtend::CommonStringToIntStrList(row->CaoweiXianshi);
    if (entries.empty()) return;
    SetActive(additionImageList, true);
    auto valueOf = [this](const IntIdAndStringValue& entry) {
        // "{0}" is a placeholder for a value computed from this particular hero; other values are
        // shown as written in the table.
        return entry.Value == "{0}" ? HeroCollect::Instance().HeroShowSkill(heroInfo) : entry.Value;
    };
    UITools::UIImageList* badge = additionImageList.Get();
    // Entries 1 with "30" and 3 with "2" give "+30" and "x2" over image 2, the background for both
    // texts. A single entry uses image 0 for attack or 1 for morale and hides the other text.
    if (entries.size() >= 2) {
        SetActive(additionAttack, true);
        SetActive(additionMorale, true);
        for (const auto& entry : entries) {
            if (entry.Id == 1) RunWidgets::SetText(additionAttack, "+" + valueOf(entry));
            if (entry.Id == 2) RunWidgets::SetText(additionMorale, "+" + valueOf(entry));
            if (entry.Id == 3) RunWidgets::SetText(additionMorale, "x" + valueOf(entry));
        }
        if (badge) badge->SetData(2, false);
        return;
    }
    const auto& entry = entries.front();
    if (entry.Id == 1) {
        SetActive(additionAttack, true);
        SetActive(additionMorale, false);
        RunWidgets::SetText(additionAttack, "+" + valueOf(entry));
        if (badge) badge->SetData(0, false);
    } else if (entry.Id == 2 || entry.Id == 3) {
        SetActive(additionAttack, false);
        SetActive(additionMorale, true);
        RunWidgets::SetText(additionMorale, (entry.Id == 2 ? "+" : "x") + valueOf(entry));
        if (badge) badge->SetData(1, false);
    }
}

// Does nothing for a face-down card, so a tap cannot reveal the hero.
void HeroCardUI::OpenShop()
{
    const GameControl* fight = GameControl::Current();
    if ((fight && fight->reversalHeroCard) || !heroInfo) return;
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpening(UIID::UIItemTipsPanel)) ui.Close(UIID::UIItemTipsPanel);
    // Runs the "{0}" lookup again, so the card shows the current value when its tips open.
    ShowAddition();
    auto item = std::make_shared<ShopItem>(heroInfo->tableId, EItemType::Hero);
    // The item is created from the table id alone; attaching the hero lets the tips work with this
    // owned instance.
    item->heroInfo = heroInfo;
    ui.Show(UIID::UIItemTipsPanel, engine::Args::Of(item, engine::Handle<engine::SceneObject>(&Object())));
}

void HeroCardUI::OnPointerDown(engine::PointerEventData&)
{
    if (notDrag) return;
    // Cleared on each press, so OnPointerUp can tell a tap from a drag by whether OnBeginDrag ran
    // in between.
    isDrag = false;
}

void HeroCardUI::OnBeginDrag(engine::PointerEventData& data)
{
    if (notDrag) return;
    isDrag = true;
    // As last sibling the card is drawn above its neighbours. It also comes last in Reorder's
    // walk, so the other cards are met first.
    Object().SetAsLastSibling();
    startPint = Object().Rect().AnchoredPosition();
    const GameShell* shell = GameShell::Current();
    const engine::SceneObject* space = shell && shell->GetUIRoot() ? shell->GetUIRoot() : Object().Parent();
    engine::Vector2 local;
    // The press point is taken in the same space as OnDrag's points; their difference is only
    // meaningful if both methods choose the same space.
    if (space && engine::ScreenPointToLocalPointInRectangle(*space, data.position, local)) mouseDownP = local;
}

void HeroCardUI::OnDrag(engine::PointerEventData& data)
{
    if (notDrag) return;
    const GameShell* shell = GameShell::Current();
    const engine::SceneObject* space = shell && shell->GetUIRoot() ? shell->GetUIRoot() : Object().Parent();
    engine::Vector2 local;
    if (!space || !engine::ScreenPointToLocalPointInRectangle(*space, data.position, local)) return;
    const engine::Vector2 at = Object().Rect().AnchoredPosition();
    // Moves by the pointer's distance from the drag start, so the card does not jump to the
    // pointer: start 100, press at 40 and pointer at 65 give 125. The height stays unchanged.
    Object().Rect().SetAnchoredPosition({startPint.x + (local.x - mouseDownP.x), at.y});
}

void HeroCardUI::OnPointerUp(engine::PointerEventData&)
{
    if (notDrag) return;
    if (!isDrag) {
        OpenShop();
        return;
    }
    Reorder();
}

void HeroCardUI::Reorder()
{
    if (!heroInfo) return;
    // In a row A B C D, dragging B makes the siblings A C D B. Dropped between C and D, the first
    // card to the right is D at index 2, so the list becomes A C B D.
    MoveToDropPlace<HeroCardUI>(Object(), HeroCollect::Instance().heroCardList, heroInfo,
                                [](const HeroCardUI& w) { return w.heroInfo; });
    // Only the list has changed so far; the card itself still lies where it was dropped, and the
    // event tells listeners to arrange the row.
    EventMgr::Instance().PushEvent(EventEnum::RefreshHeroCardArrange);
}

void HeroCardUI::InvertHeroRefreshShow()
{
    StartRoutine(TurnOver(), "TurnOver");
}

// Turns the card away, redraws it behind its back and turns it forward again. Each wait of 0.05 s
// is half of a 0.1 s rotation, so the back is switched on and off around the midpoint of a turn.
engine::Routine HeroCardUI::TurnOver()
{
    engine::Handle<engine::SceneObject> self(&Object());
    engine::Tween::LocalRotate(self, {0, 180, 0}, 0.1f);
    co_await engine::WaitSeconds(0.05);
    SetActive(backCardObj, true);
    // Redraws the same hero, reading the table row and the face-down state afresh while the back
    // covers the card.
    SetCard(heroInfo);
    co_await engine::WaitSeconds(0.2);
    engine::Tween::LocalRotate(self, {0, 0, 0}, 0.1f);
    co_await engine::WaitSeconds(0.05);
    SetActive(backCardObj, false);
}
