/*
 * Turns a kind and an id into a table row and shows that row's name, description and picture. Show
 * picks the table, ShowText writes the texts, and ShowPortrait or ShowAtlasPicture starts the
 * picture load. Both picture methods clear the old sprite first, because the new one may arrive
 * later. showRequest links Show with the portrait callback, so it has to be raised before a
 * portrait load starts.
 */
#include "screens/run/popups/UIGoodsInfo.h"

#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "battle/weapons/WeaponCollect.h"
#include "config/TableLookup.h"
#include "core/assets/AaMgr.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/common/RunWidgets.h"
#include "screens/run/popups/ItemTexts.h"
#include "screens/run/shop/ItemIcon.h"

void UIGoodsInfo::Deserialize(const engine::Properties& p)
{
    p.Read("goodsImg", goodsImg);
    p.Read("nameTxt", nameTxt);
    p.Read("desTxt", desTxt);
    p.Read("closeBg", closeBg);
}

void UIGoodsInfo::Init()
{
    // The listener id is kept because Dispose needs it to take the listener off again.
    if (engine::Button* b = closeBg.Get()) closeListener = b->onClick.AddListener(this, [this] { CloseUI(true); });
}

void UIGoodsInfo::Dispose()
{
    // The handle is resolved anew, so a button already destroyed is skipped.
    if (engine::Button* b = closeBg.Get()) b->onClick.RemoveListener(closeListener);
}

void UIGoodsInfo::ShowText(const std::string& name, const std::string& description)
{
    RunWidgets::SetText(nameTxt, name);
    RunWidgets::SetText(desTxt, description);
}

// Empties the image at once, so the previous item's picture is not seen beside the new texts while
// a load runs, or when the new item has no picture.
void UIGoodsInfo::ClearPicture()
{
    if (engine::Image* image = goodsImg.Get()) image->SetSprite(nullptr);
}

void UIGoodsInfo::ShowAtlasPicture(EItemType kind, const std::string& sprite)
{
    ClearPicture();
    ItemIcon::Load(kind, sprite, goodsImg);
}

// Used for heroes and bosses, whose pictures both come from the hero sprite loader. It copies the
// current request number without raising it, as Show has already done so.
void UIGoodsInfo::ShowPortrait(const std::string& picture)
{
    ClearPicture();
    const int request = showRequest;
    engine::Handle<UIGoodsInfo> self(this);
    AaMgr::Instance()
        .LoadHeroSpriteAsync(ModelNameEnum::Table, picture)
        .OnComplete(this, [self, request](const engine::Async<engine::SpritePtr>& op) {
            UIGoodsInfo* panel = self.Get();
            // If item A opens as request 1 and item B as request 2 before A's portrait is ready,
            // A's callback finds 1 against 2 and leaves B's picture alone.
            if (!panel || request != panel->showRequest) return;
            if (engine::Image* image = panel->goodsImg.Get(); image && op.Result()) image->SetSprite(op.Result());
        });
}

void UIGoodsInfo::Show(const engine::Args& args)
{
    // Raised before the arguments are checked, so even a call that returns early makes a pending
    // portrait stale.
    ++showRequest;
    // Callers may pass the kind as the enum or as a plain int. Anything else leaves the panel's
    // content untouched.
    if (!args.Is<EItemType>(0) && !args.Is<int>(0)) return;
    const EItemType kind = args.Is<EItemType>(0) ? args.Get<EItemType>(0) : static_cast<EItemType>(args.Get<int>(0));
    // The id gets no type test of its own, so callers must pass an int32_t here.
    const int32_t id = args.Get<int32_t>(1);
    // Each case maps its own table's columns, since the name, description and picture fields
    // differ from table to table. Texts are written only when the row exists, and a kind without a
    // case changes nothing.
    switch (kind) {
        case EItemType::Hero:
            if (const auto* row = Table::Find<Table::TbHero>(id)) {
                ShowPortrait(row->MagicName);
                ShowText(row->Name, row->MagicDes);
            }
            break;
        case EItemType::JinNang:
            if (const auto* row = Table::Find<Table::TbJinNang>(id)) {
                ShowAtlasPicture(kind, row->Image);
                ShowText(row->BossName, row->Description);
            }
            break;
        case EItemType::ZhenTu:
            if (const auto* row = Table::Find<Table::TbZhenTu>(id)) {
                ShowAtlasPicture(kind, row->Image);
                ShowText(row->BossName, row->Description);
            }
            break;
        // This table names its columns like the hero table, but MagicName is used here as an icon
        // name and goes through ShowAtlasPicture, not the portrait loader.
        case EItemType::ZhengLing:
            if (const auto* row = Table::Find<Table::TbZhengLing>(id)) {
                ShowAtlasPicture(kind, row->MagicName);
                ShowText(row->Name, row->MagicDes);
            }
            break;
        case EItemType::Package:
            if (const auto* row = Table::Find<Table::TbPackage>(id)) {
                ShowAtlasPicture(kind, row->Image);
                ShowText(row->Name, row->Des);
            }
            break;
        // A soldier shows its row number as the name, with an empty description and no picture.
        case EItemType::Solider:
            if (const auto* row = Table::Find<Table::TbStageInfo>(id)) {
                ClearPicture();
                ShowText(std::to_string(row->Id), "");
            }
            break;
        case EItemType::FaShu:
            if (const auto* row = Table::Find<Table::TbFaShu>(id)) {
                ClearPicture();
                ShowText(row->BossName, row->Description);
            }
            break;
        // Weapons are looked up through WeaponCollect instead of Table::Find, and show texts only.
        case EItemType::Weapon:
            ClearPicture();
            if (const auto* row = WeaponCollect::Instance().GetWeaponCfg(id)) ShowText(row->Name, row->MagicDes);
            break;
        case EItemType::GongPin:
            if (const auto* row = Table::Find<Table::TbGongPin>(id)) {
                ShowAtlasPicture(kind, row->LabelImage);
                ShowText(row->LabelName, row->LabelDes);
            }
            break;
        case EItemType::Boss:
            if (const auto* row = Table::Find<Table::TbBossCard>(id)) {
                ShowPortrait(row->BossImage);
                // A copy, so that filling in an argument below never alters the shared table row.
                std::string description = row->BossDes;
                const BattleManager& run = BattleManager::Instance();
                // The descriptions of bosses 4 and 11 take an argument from the current run: 4
                // gets the text for playCardTypeEnum, 11 the name of the type GetPlayCardTypeMax
                // returns. All other bosses show the table text as it is.
                if (id == 4)
                    description = ItemTexts::FormatArg(description, GameCore::CardTypeMap(run.playCardTypeEnum));
                if (id == 11)
                    description = ItemTexts::FormatArg(
                        description, GameCore::GetCardTypeName(static_cast<int32_t>(run.GetPlayCardTypeMax())));
                ShowText(row->BossName, description);
            }
            break;
    }
}
