/*
 * Fills a card's description bubble with a title and body text and sizes it to fit. One Init
 * builds both texts from a card and the config tables, the other takes them ready-made; both
 * finish by fitting the description's height to the new text. The bubble's own height is enlarged
 * once, shortly after the first enable.
 */
#include "screens/run/cards/SoldierCardDes.h"

#include "battle/cards/WaxSealBase.h"
#include "config/TableLookup.h"
#include "core/log/RyxDebug.h"
#include "core/timer/Timer.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "screens/run/common/RunWidgets.h"

namespace {

// The line break goes in front of a line only when text is already there, so a skipped first line
// leaves no blank row.
void AddLine(std::string& des, const std::string& line)
{
    if (!des.empty()) des += "\n";
    des += line;
}

}  // namespace

void SoldierCardDes::Deserialize(const engine::Properties& properties)
{
    properties.Read("txtTitle", txtTitle);
    properties.Read("txtDes", txtDes);
    properties.Read("txtFlag", txtFlag);
}

// An unknown suit letter gives an empty name, not an error.
std::string SoldierCardDes::TroopName(const std::string& cardColor)
{
    if (cardColor == "s") return "剑兵";
    if (cardColor == "h") return "斧兵";
    if (cardColor == "c") return "盾兵";
    if (cardColor == "d") return "弓兵";
    return {};
}

void SoldierCardDes::Init(const Card& card)
{
    const std::string troop = TroopName(card.CardColor);
    // Ranks 2 to 10 are plain. Any other rank, such as 1 or 11, gets the flag and three leading
    // spaces in its title.
    const bool plain = card.CardNum >= 2 && card.CardNum <= 10;
    std::string title = (plain ? "" : "   ") + troop + " " + std::to_string(card.CardNum);
    RunWidgets::SetActive(txtFlag, !plain);
    std::string des;
    // A ShiTou card replaces the title and counts HeroScore alone, leaving card.score out. At
    // HeroScore 0 the body starts empty.
    if (card.statusEnum == StrengCardTypeEnum::ShiTou) {
        title = "石头兵";
        if (card.HeroScore > 0) des = "基础攻击：" + std::to_string(card.HeroScore);
    } else {
        des = "基础攻击：" + std::to_string(WrappingAdd(card.score, card.HeroScore));
    }
    if (card.Weapon != 0) {
        if (const Table::SoldierWeaponCfg* weapon = Table::Find<Table::TbSoldierWeapon>(card.Weapon))
            AddLine(des, weapon->Name + "：" + weapon->Des);
        else
            RyxDebug::LogError("士兵武器ID报错：" + std::to_string(card.Weapon));
    }
    if (card.statusEnum != StrengCardTypeEnum::Null) {
        // The enum value doubles as the table's row id. A missing row is logged and its line
        // skipped, while the rest of the bubble is still built.
        if (const Table::StrengCardConfig* streng = Table::Find<Table::TbStrengCard>(static_cast<int>(card.statusEnum)))
            AddLine(des, streng->Name + "：" + streng->Des);
        else
            RyxDebug::LogError("强化牌ID报错：" + std::to_string(static_cast<int>(card.statusEnum)));
    }
    if (card.CurWaxSeal) {
        if (const Table::WaxSealCfg* seal = card.CurWaxSeal->Cfg()) AddLine(des, seal->Name + "：" + seal->Des);
    }
    RunWidgets::SetText(txtTitle, title);
    RunWidgets::SetText(txtDes, des);
    FitDescription();
}

void SoldierCardDes::Init(const std::string& title, const std::string& des)
{
    RunWidgets::SetText(txtTitle, title);
    RunWidgets::SetText(txtDes, des);
    RunWidgets::SetActive(txtFlag, false);
    FitDescription();
}

// Must run after the text is set, because the preferred height depends on it. The width stays as
// it is.
void SoldierCardDes::FitDescription()
{
    engine::Text* des = txtDes.Get();
    if (!des) return;
    engine::RectTransform& rect = des->Object().Rect();
    rect.SetSizeDelta({rect.SizeDelta().x, des->PreferredHeight()});
}

// Adds the description's height to the bubble's, 10 ms after the first enable: 60 plus a
// description of 90 gives 150. The flag keeps later enables from adding it again, and the handle
// covers a bubble destroyed during the delay.
void SoldierCardDes::OnEnable()
{
    if (grown) return;
    grown = true;
    engine::Handle<SoldierCardDes> self(this);
    Timer::Instance().AddOnce(
        10,
        [self] {
            SoldierCardDes* bubble = self.Get();
            const engine::Text* des = bubble ? bubble->txtDes.Get() : nullptr;
            if (!des) return;
            engine::RectTransform& rect = bubble->Object().Rect();
            rect.SetSizeDelta({rect.SizeDelta().x, rect.SizeDelta().y + des->Object().Rect().SizeDelta().y});
        },
        self);
}
