/*
 * Drives the bubble that describes one tapped pack offer and carries out the pick when its button
 * is pressed. Show stores the offer and its tile, fills the labels, and after a delay Layout sizes
 * the bubble and places it above the tile. GetBtn applies the stored offer through the collection
 * for its kind, then pushes PackGetBtn with a delay and the item, which is how the pack plane
 * learns of the pick. The stored offer lives from Show until Clear, which both ways of closing
 * here call.
 */
#include "screens/run/popups/SoldierInfoShow.h"

#include <algorithm>

#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "config/TableLookup.h"
#include "content/formations/ZhenTuCollect.h"
#include "content/helpers/GameUtilsContent.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/ShopItem.h"
#include "content/spells/FaShuCollect.h"
#include "content/strategy/JinNangCollect.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "core/timer/Timer.h"
#include "engine/scene/Properties.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LayoutRebuilder.h"
#include "screens/run/common/RunWidgets.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr int32_t SilentJinNang = 22;
// A strategy card id; AllTypesChart has the same number but is compared with chart ids, so the two
// never meet.
constexpr int32_t LongJinNang = 13;
constexpr int32_t AllTypesChart = 13;
constexpr float ArrowY = -9.7f;

std::string FormatZero(std::string format, const std::string& value)
{
    // Starting after the inserted value means a "{0}" inside that value stays as text and the loop
    // ends.
    for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size()))
        format.replace(at, 3, value);
    return format;
}

// An unknown colour gives an empty name, so the title is then just a space and the number.
std::string TroopName(const std::string& color)
{
    if (color == "s") return "剑兵";
    if (color == "h") return "斧兵";
    if (color == "c") return "盾兵";
    if (color == "d") return "弓兵";
    return "";
}

void Toast(const std::string& text)
{
    UIManager::Instance().ShowMessage(text);
}

}  // namespace

void SoldierInfoShow::Deserialize(const engine::Properties& p)
{
    p.Read("cardInfoShow", cardInfoShow);
    p.Read("txtTitle", txtTitle);
    p.Read("txtDesRectTra", txtDesRectTra);
    p.Read("txtDes", txtDes);
    p.Read("getBtn", getBtn);
    p.Read("getBtnTxt", getBtnTxt);
    p.Read("arrowsL", arrowsL);
    p.Read("arrowsLRectTra", arrowsLRectTra);
}

void SoldierInfoShow::Init()
{
    // The bubble is itself a button: tapping it closes the popup without taking the offer.
    if (engine::SceneObject* bubble = cardInfoShow.Get())
        if (auto* button = bubble->GetComponent<engine::Button>())
            button->onClick.AddListener(this, [this] { CloseSoldierInfoShow(); });
    if (engine::Button* button = getBtn.Get()) button->onClick.AddListener(this, [this] { GetBtn(); });
}

// Argument 0 is the kind, 1 the offer, 2 the tapped tile. The type of argument 1 follows the kind:
// an int32_t id for strategy cards, charts and spells, a HeroInfoPtr for heroes, a CardPtr for
// soldiers.
void SoldierInfoShow::Show(const engine::Args& args)
{
    Object().SetActive(true);
    itemType = args.Get<PackageTypeEnum>(0);
    clickCardTar = args.Get<engine::Handle<engine::SceneObject>>(2);
    std::string title, description, button;
    switch (itemType) {
        case PackageTypeEnum::JinNang:
            itemId = args.Get<int32_t>(1);
            if (const auto* row = Table::Find<Table::TbJinNang>(itemId)) title = row->BossName;
            description = JinNangCollect::Instance().JinNangDes(itemId);
            button = "使用";
            break;
        case PackageTypeEnum::Hero:
            heroInfo = args.Get<HeroInfoPtr>(1);
            // A null hero leaves both texts empty, and GetBtn later refuses it.
            if (heroInfo) {
                title = GameUtils::GetHeroQualityName(*heroInfo);
                if (const Table::HeroCfg* row = HeroCollect::Instance().GetHero(heroInfo->tableId))
                    description = FormatZero(row->MagicDes, HeroCollect::Instance().HeroShowSkill(heroInfo));
            }
            button = "获取";
            break;
        case PackageTypeEnum::ZhenTu:
            itemId = args.Get<int32_t>(1);
            if (const auto* row = Table::Find<Table::TbZhenTu>(itemId)) {
                title = row->BossName;
                const int32_t level =
                    BattleManager::Instance().GetPlayCardTypeInfo(static_cast<PlayCardTypeEnum>(itemId)).PlayCardLevel;
                description = itemId == AllTypesChart
                                  ? row->Description
                                  : "当前等级：" + std::to_string(level) + "\n描述：" + row->Description;
            }
            button = "使用";
            break;
        case PackageTypeEnum::Soldier:
            card = args.Get<CardPtr>(1);
            button = "获取";
            break;
        case PackageTypeEnum::FaShu:
            itemId = args.Get<int32_t>(1);
            if (const auto* row = Table::Find<Table::TbFaShu>(itemId)) {
                title = row->BossName;
                description = row->Description;
            }
            button = "使用";
            break;
        default:
            break;
    }
    // Soldier texts come from the card itself, so the switch only stores the card and SoldierDes
    // fills both labels.
    if (itemType == PackageTypeEnum::Soldier) {
        SoldierDes();
    } else {
        RunWidgets::SetText(txtTitle, title);
        RunWidgets::SetText(txtDes, description);
    }
    RunWidgets::SetText(getBtnTxt, button);
    // Layout reads this box's height, so the box is rebuilt for the new text first.
    if (engine::SceneObject* box = txtDesRectTra.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
    // The lambda holds a handle instead of a bare pointer, so a panel gone before the delay ends
    // is skipped.
    Timer::Instance().AddOnce(
        LayoutDelayMs,
        [self = engine::Handle<SoldierInfoShow>(this)] {
            if (SoldierInfoShow* panel = self.Get()) panel->Layout();
        },
        engine::Handle<SoldierInfoShow>(this));
}

float SoldierInfoShow::BubbleX(float x)
{
    return std::clamp(x, -MaxX, MaxX);
}

// Makes up for the clamp in BubbleX: when the target lies beyond MaxX the bubble stops at the
// limit, and the arrow shifts towards the target's side. Within the limits the arrow stays
// centred.
float SoldierInfoShow::ArrowX(float x)
{
    if (x > MaxX) return ArrowShift;
    if (x < -MaxX) return -ArrowShift;
    return 0.f;
}

void SoldierInfoShow::Layout()
{
    engine::SceneObject* bubble = cardInfoShow.Get();
    engine::SceneObject* box = txtDesRectTra.Get();
    if (!bubble || !box) return;
    const float desHeight = engine::RectOf(*box).height;
    const bool withButton = getBtn && getBtn->Object().ActiveSelf();
    // A text 100 high with the button shown gives 100 + 155 + 115 = 370; with the button inactive
    // it is 255.
    const float height = desHeight + 155.f + (withButton ? 115.f : 0.f);
    bubble->Rect().SetSizeDelta({BubbleWidth, height});
    box->Rect().SetAnchoredPosition({0, -desHeight / 2 - 135.f});
    engine::Vector2 at;
    if (const engine::SceneObject* target = clickCardTar.Get(); target && bubble->Parent())
        at = EngineUtils::Screen2UIPos(*bubble->Parent(), engine::WorldPosition(*target));
    // Half the height is part of the offset, so a taller bubble sits higher: at height 370 it is
    // placed 150 + 185 = 335 above the target.
    bubble->Rect().SetAnchoredPosition({BubbleX(at.x), at.y + 150.f + height / 2});
    if (engine::SceneObject* arrow = arrowsLRectTra.Get()) arrow->Rect().SetAnchoredPosition({ArrowX(at.x), ArrowY});
}

// Needs the card stored by Show; with a null card the labels are left as they are.
void SoldierInfoShow::SoldierDes()
{
    if (!card) return;
    const bool stone = card->statusEnum == StrengCardTypeEnum::ShiTou;
    RunWidgets::SetText(
        txtTitle, stone ? std::string("石头兵") : TroopName(card->CardColor) + " " + std::to_string(card->CardNum));
    // The card's own lines, but the base attack is the chips alone: the popup leaves out the weapon's.
    std::string text = card->SoldierDes(GameControl::Weakens(*card));
    if (!stone) {
        const std::size_t firstBreak = text.find('\n');
        // Relies on the base attack being the first line of the card's text. Only the part before
        // the line break is swapped, so with score 10 and HeroScore 5 it reads 15 and the lines
        // below stay. Text without a break is replaced whole. Stone cards keep their text
        // unchanged.
        text.replace(0, firstBreak, "基础攻击：" + std::to_string(card->score + card->HeroScore));
    }
    RunWidgets::SetText(txtDes, text);
}

void SoldierInfoShow::HideTappedTile()
{
    if (engine::SceneObject* tile = clickCardTar.Get()) tile->SetActive(false);
}

// The early returns inside the switch leave the popup open with its offer still stored and push no
// PackGetBtn, so a refused offer is not reported as a pick.
void SoldierInfoShow::GetBtn()
{
    // The last pick may still be waiting out its delay with the input mask already lifted (a card
    // destruction ends first): no further offer is taken then, nor from a pack that closed.
    const BattleManager& run = BattleManager::Instance();
    if (!run.isPackPlane || run.packChooseCount <= 0) {
        CloseSoldierInfoShow();
        return;
    }
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpening(UIID::UIItemTipsPanel)) ui.Close(UIID::UIItemTipsPanel);
    AudioManager* audio = AudioManager::Instance();
    if (audio) audio->AddSoundEffect();
    int64_t delay = 0;
    std::any item;
    switch (itemType) {
        case PackageTypeEnum::JinNang: {
            // The card is executed before its tile is hidden, so one that cannot be used stays on
            // offer.
            if (!JinNangCollect::Instance().Execute(std::make_shared<ShopItem>(itemId, EItemType::JinNang))) return;
            if (itemId != SilentJinNang) Toast("使用锦囊成功");
            if (audio) audio->AddSoundEffect("Audio/jingnang_xiaohao");
            HideTappedTile();
            const bool longer = std::find(delayJinNang.begin(), delayJinNang.end(), itemId) != delayJinNang.end();
            // The long card is tested first, so it gets 1600 even if it is also listed in
            // delayJinNang; other listed cards get 700 and the rest 500.
            delay = itemId == LongJinNang ? 1600 : longer ? 700 : 500;
            item = itemId;
            break;
        }
        case PackageTypeEnum::Hero:
            if (!heroInfo) return;
            // Room is checked before adding, so a full hero list changes nothing and the tile
            // stays visible.
            if (!HeroCollect::Instance().CanAddHero(heroInfo)) {
                Toast("英雄数量达到上限!");
                return;
            }
            HeroCollect::Instance().AddHeroListId(heroInfo, true);
            HideTappedTile();
            Toast("获得英雄");
            item = heroInfo->tableId;
            delay = 200;
            break;
        case PackageTypeEnum::ZhenTu:
            HideTappedTile();
            ZhenTuCollect::Instance().UseZhenTuCard(itemId, false);
            item = itemId;
            delay = 200;
            break;
        case PackageTypeEnum::Soldier:
            if (!card) return;
            GameCore::Instance().AddCardInAllCard(card, false);
            // The fight's hand holds the pack's cards while a pack is open, so the taken card is
            // removed by pointer identity. This comes before the refresh event, so listeners find
            // the hand without it.
            if (GameControl* fight = GameControl::Current()) {
                auto& hand = fight->playerCardList;
                if (auto it = std::find(hand.begin(), hand.end(), card); it != hand.end()) hand.erase(it);
            }
            EventMgr::Instance().PushEvent(EventEnum::RefreshSoldierShow);
            Toast("添加士兵卡");
            item = card;
            delay = 200;
            break;
        case PackageTypeEnum::FaShu: {
            const int32_t wait = FaShuCollect::Instance().Execute(std::make_shared<ShopItem>(itemId, EItemType::FaShu));
            // A result of -1 keeps the tile visible and is passed on as the delay; any other wait
            // gets 500 added, so 700 becomes 1200.
            if (wait == -1) {
                delay = -1;
            } else {
                HideTappedTile();
                delay = static_cast<int64_t>(wait) + 500;
            }
            item = itemId;
            break;
        }
        default:
            break;
    }
    // The delay travels as int64_t. The item is a CardPtr for soldiers and an int32_t id for the
    // other kinds, the hero's being its table id, so a listener must read it by kind. It was
    // copied out beforehand, so Clear cannot empty it.
    EventMgr::Instance().PushEvent(EventEnum::PackGetBtn, engine::Args{delay, item});
    Clear();
    CloseUI(true);
}

// itemType is not reset; it keeps the last kind until the next Show overwrites it.
void SoldierInfoShow::Clear()
{
    itemId = 0;
    card = nullptr;
    heroInfo = nullptr;
    clickCardTar = {};
}

void SoldierInfoShow::CloseSoldierInfoShow()
{
    Clear();
    CloseUI(true);
}

// Moves the bubble far away without deactivating it; the Layout that follows the next Show brings
// it back.
void SoldierInfoShow::Hide()
{
    if (engine::SceneObject* bubble = cardInfoShow.Get()) bubble->Rect().SetAnchoredPosition({2000, 2000});
}
