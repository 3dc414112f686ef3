/*
 * Writes the figures of a run into the widgets of a result screen. Read has to come first, since
 * the other methods work through the handles it fills; after that they can be called in any order.
 * The figures are taken from the battle, shop, seed and player managers at the moment of the call,
 * so a later change needs another call. PassGoldBars stands apart and only computes an amount.
 */
#include "screens/run/result/RunStatistics.h"

#include <algorithm>
#include <optional>
#include <string>

#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "content/shop/ShopManager.h"
#include "core/assets/AaMgr.h"
#include "core/codecs/DelimitedText.h"
#include "core/helpers/GameUtils.h"
#include "core/save/PlayerDataManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/GameConfiguredMgr.h"
#include "net/NetManager.h"
#include "screens/run/common/RunWidgets.h"

using RunWidgets::SetActive;
using RunWidgets::SetText;

void RunStatistics::Read(const engine::Properties& properties)
{
    properties.Read("harmTxt", harmTxt);
    properties.Read("zhenXingTxt", zhenXingTxt);
    properties.Read("soldierUseTxt", soldierUseTxt);
    properties.Read("refreshTxt", refreshTxt);
    properties.Read("soldierFoldTxt", soldierFoldTxt);
    properties.Read("levelTxt", levelTxt);
    properties.Read("soldierBuyTxt", soldierBuyTxt);
    properties.Read("roundTxt", roundTxt);
    properties.Read("jinTiaoTxt", jinTiaoTxt);
    properties.Read("seedTxt", seedTxt);
    properties.Read("battleLevelText", battleLevelText);
    properties.Read("copyBtn", copyBtn);
    properties.Read("mainUIBtn", mainUIBtn);
    properties.Read("againBtn", againBtn);
    properties.Read("jinTiaoObj", jinTiaoObj);
    properties.Read("seedObj", seedObj);
    properties.Read("battleObj", battleObj);
    properties.Read("yellowImg", yellowImg);
    properties.Read("headImg", headImg);
}

// The level and the progress come from the caller, while the other figures are read from the
// managers. The level is written twice, as a bare number and inside a phrase.
void RunStatistics::Fill(int32_t shownLevel, float progress) const
{
    const BattleManager& run = BattleManager::Instance();
    const ShopManager& shop = ShopManager::Instance();
    SetText(harmTxt, GameUtils::GetNumFormatChina(run.OnceMaxHarm()));
    SetText(zhenXingTxt, GameCore::CardTypeMap(run.MaxCardType()));
    SetText(soldierUseTxt, std::to_string(run.AllBattlePlayCardTotal));
    SetText(refreshTxt, std::to_string(shop.RefreshTavernSum));
    SetText(soldierFoldTxt, std::to_string(run.AllBattleFoldCardTotal));
    SetText(levelTxt, std::to_string(shownLevel));
    SetText(battleLevelText, "第" + std::to_string(shownLevel) + "关");
    SetText(soldierBuyTxt, std::to_string(shop.SoldierBuyCount));
    SetText(roundTxt, std::to_string(run.Round));
    // One clamped value drives both the bar and its marker, so they agree even when progress lies
    // outside 0 to 1.
    const float x = std::clamp(progress, 0.f, 1.f);
    if (engine::Image* fill = yellowImg.Get()) fill->SetFillAmount(x);
    // The marker's x is measured from the centre of the bar: progress 0 gives -ProgressWidth / 2,
    // 0.5 gives 0 and 1 gives +ProgressWidth / 2.
    if (engine::SceneObject* marker = battleObj.Get())
        marker->Rect().SetAnchoredPosition({ProgressWidth * x - ProgressWidth / 2, 0});
}

void RunStatistics::ShowSeed() const
{
    // The seed row is visible only from DifficultyId 2 upwards. The text is written either way and
    // is simply not seen while the row is hidden.
    SetActive(seedObj, BattleManager::Instance().DifficultyId > 1);
    SetText(seedTxt, SeedCollect::Instance().SeedStr());
}

void RunStatistics::ShowGoldBars(bool shown, int64_t amount) const
{
    SetActive(jinTiaoObj, shown);
    // When the row is hidden the amount is ignored and the old text stays.
    if (shown) SetText(jinTiaoTxt, std::to_string(amount));
}

// The avatar string is either a web address, which is downloaded, or a number, which selects a row
// of the head table. With an empty string or no image handle the present picture stays.
void RunStatistics::ShowAvatar(engine::Component& owner) const
{
    const std::string& avatar = PlayerDataManager::Instance().PlayerAvatar();
    if (avatar.empty() || !headImg) return;
    // The callbacks capture this copy instead of the object itself, so they do not depend on this
    // RunStatistics still existing when a load ends.
    engine::Handle<engine::Image> image = headImg;
    if (avatar.find("http") != std::string::npos) {
        NetManager* net = NetManager::Instance();
        if (!net) return;
        net->LoadSprite(
            avatar,
            [image, avatar](std::shared_ptr<engine::Bitmap> texture) {
                // A failed download brings no texture, and the picture already shown is kept.
                if (engine::Image* shown = image.Get(); shown && texture)
                    shown->SetSprite(engine::Sprite::FromBitmap(std::move(texture), avatar));
            },
            engine::Handle<engine::Component>(&owner));
        return;
    }
    const std::optional<int32_t> id = DelimitedText::ParseInt32(avatar);
    // Text that is not a number, or an id below 2, selects row 1, and so does an id without a row:
    // "7" reads row 7 if it exists, "0" and "abc" read row 1. If row 1 is absent too, the picture
    // is left alone.
    const Table::HeadCfg* head = Table::Find<Table::TbHead>(id && *id >= 2 ? *id : 1);
    if (!head) head = Table::Find<Table::TbHead>(1);
    if (!head) return;
    AaMgr::Instance().LoadSpriteAtlasAsync(AtlasName::Head, head->Path, [image](engine::SpritePtr sprite) {
        if (engine::Image* shown = image.Get(); shown && sprite) shown->SetSprite(std::move(sprite));
    });
}

namespace RunReward {

// The base reward plus, if asked for, a fixed amount per endless level passed. With a base of 10,
// a delta of 2 and 3 levels this gives 16, or 10 without the endless part.
int64_t PassGoldBars(bool withEndless)
{
    const GameConfiguredMgr& server = GameConfiguredMgr::Instance();
    int64_t bars = server.passRewardbase;
    if (withEndless)
        bars += static_cast<int64_t>(BattleManager::Instance().passEndlessLevelNum) * server.passRewarddelta;
    return bars;
}

}  // namespace RunReward
