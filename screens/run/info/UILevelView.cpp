/*
 * Fills the level tab with the three rounds of the current level: boss name, reward, score to
 * beat, tribute icons and the state of each round. SetData restarts Fill, a routine that waits for
 * the boss picture before it writes the rows. Fill leaves two things for the taps: bossId3 for the
 * boss button, and the tribute's id in the name of each icon object, which GongPinBtn reads back.
 */
#include "screens/run/info/UILevelView.h"

#include <charconv>

#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "content/bosses/BossCollect.h"
#include "content/shop/ShopItem.h"
#include "core/assets/AaMgr.h"
#include "core/helpers/GameUtils.h"
#include "core/log/RyxDebug.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/common/RunWidgets.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

using RunWidgets::SetActive;
using RunWidgets::SetText;

namespace {

// Level and round count from 1, the table from 0: level 2, round 1 reads [1][0]. Anything out of
// range gives 0 instead of reading past the table.
int32_t GridTribute(int32_t level, int32_t round)
{
    if (level < 1 || level > LevelConfig::GongPinRowCount || round < 1 || round > 3) return 0;
    return LevelConfig::gongPinArr[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(round - 1)];
}

// Sets the material both ways, so a refill also clears the grey of an earlier round state.
void Grey(const engine::Handle<engine::Image>& image, bool grey)
{
    if (engine::Image* i = image.Get())
        i->SetMaterial(grey ? engine::ImageMaterial::Grey : engine::ImageMaterial::Default);
}

}  // namespace

void UILevelView::Deserialize(const engine::Properties& p)
{
    p.Read("gongPin1Img", gongPin1Img);
    p.Read("goldImg1", goldImg1);
    p.Read("txt1Gold", txt1Gold);
    p.Read("txt1Score", txt1Score);
    p.Read("txt1Name", txt1Name);
    p.Read("passTypeJump1", passTypeJump1);
    p.Read("passTypeBattle1", passTypeBattle1);
    p.Read("gongPin2Img", gongPin2Img);
    p.Read("goldImg2", goldImg2);
    p.Read("txt2Gold", txt2Gold);
    p.Read("txt2Score", txt2Score);
    p.Read("txt2Name", txt2Name);
    p.Read("passTypeJump2", passTypeJump2);
    p.Read("passTypeBattle2", passTypeBattle2);
    p.Read("txt3Gold", txt3Gold);
    p.Read("txt3Score", txt3Score);
    p.Read("txt3Name", txt3Name);
    p.Read("bossImg", bossImg);
    p.Read("passTypeJump3", passTypeJump3);
    p.Read("passTypeBattle3", passTypeBattle3);
    p.Read("bossBtn", bossBtn);
    p.Read("RtfSelect", RtfSelect);
}

void UILevelView::Init()
{
    if (engine::Button* b = bossBtn.Get()) b->onClick.AddListener(this, [this] { BossBtnShow(); });
    for (const auto* icon : {&gongPin1Img, &gongPin2Img}) {
        engine::Image* image = icon->Get();
        // The button is looked up on the icon's own object; an icon without one is shown but
        // cannot be tapped.
        engine::Button* b = image ? image->Object().GetComponent<engine::Button>() : nullptr;
        if (!b) continue;
        engine::Handle<engine::SceneObject> tapped(&image->Object());
        // The id is not captured, only the object: its name is read at the tap, so this one
        // listener stays right when Fill puts another tribute there.
        b->onClick.AddListener(this, [this, tapped] {
            if (const engine::SceneObject* o = tapped.Get()) GongPinBtn(*o);
        });
    }
}

void UILevelView::SetData()
{
    // Fill can be suspended at its co_await. Stopping it by name first keeps an older fill from
    // resuming and writing over the new one.
    StopRoutines("Fill");
    StartRoutine(Fill(), "Fill");
}

engine::Routine UILevelView::Fill()
{
    const BattleManager& run = BattleManager::Instance();
    // Copied, so that all rows belong to one level even if the run moves on during the wait below.
    // Round and roundState are read after the wait.
    const int32_t level = run.Level;
    bossId3 = LevelConfig::BossId(level, 3);
    struct Tribute {
        engine::Handle<engine::Image> icon;
        int32_t round;
    };
    for (const Tribute& t : {Tribute{gongPin1Img, 1}, Tribute{gongPin2Img, 2}}) {
        engine::Image* icon = t.icon.Get();
        if (!icon) continue;
        const Table::GongPinCfg* row = Table::Find<Table::TbGongPin>(GridTribute(level, t.round));
        // The object's name carries the id to GongPinBtn: row 12 is named "12", and a missing row
        // gives "0" and a hidden icon.
        icon->Object().SetName(std::to_string(row ? row->Id : 0));
        icon->Object().SetActive(row != nullptr);
        if (row) RunWidgets::SetSprite(t.icon, "GongPin/" + row->LabelImage);
    }
    const Table::BossCardCfg* boss3 = BossCollect::Instance().GetBossCard(bossId3);
    if (boss3) {
        auto load = AaMgr::Instance().LoadHeroSpriteAsync(ModelNameEnum::Battle, boss3->BossImage);
        auto done = co_await load;
        // The image is fetched from its handle only after the wait, as it may have gone meanwhile;
        // a failed load keeps the old picture.
        if (engine::Image* image = bossImg.Get(); image && done.Result()) image->SetSprite(done.Result());
    }

    if (engine::Text* gold = txt1Gold.Get()) {
        // Shows the group again that the end of an earlier fill may have hidden.
        if (engine::SceneObject* group = gold->Object().Parent()) group->SetActive(true);
    }
    if (engine::SceneObject* marker = RtfSelect.Get()) {
        const float y = run.Round == 1 ? SelectYRound1 : run.Round == 2 ? SelectYRound2 : SelectYRound3;
        marker->Rect().SetAnchoredPosition({marker->Rect().AnchoredPosition().x, y});
    }
    struct Row {
        engine::Handle<engine::Text> gold, score, name;
        engine::Handle<engine::SceneObject> jump, battle;
        engine::Handle<engine::Image> tribute, goldIcon;
    };
    // The third round has no tribute or gold icon here; its empty handles make Grey do nothing.
    const Row rows[3] = {
        {txt1Gold, txt1Score, txt1Name, passTypeJump1, passTypeBattle1, gongPin1Img, goldImg1},
        {txt2Gold, txt2Score, txt2Name, passTypeJump2, passTypeBattle2, gongPin2Img, goldImg2},
        {txt3Gold, txt3Score, txt3Name, passTypeJump3, passTypeBattle3, {}, {}},
    };
    for (int r = 1; r <= 3; ++r) {
        const Row& row = rows[r - 1];
        const int32_t bossId = LevelConfig::BossId(level, r);
        const Table::BossCardCfg* boss = BossCollect::Instance().GetBossCard(bossId);
        // A boss without a row ends the whole fill: rows already written stay, and later ones keep
        // their former content.
        if (!boss) {
            RyxDebug::LogError("UILevelView: 第 " + std::to_string(level) + " 关第 " + std::to_string(r) +
                               " 回合的守将 " + std::to_string(bossId) + " 没有配置");
            co_return;
        }
        SetText(row.gold, "×" + std::to_string(boss->BossRewardGold));
        SetText(row.score, GameUtils::GetNumFormatChina(
                               BossCollect::Instance().BossAddDefense(LevelConfig::WinScore(level), bossId, level)));
        SetText(row.name, boss->BossName);
        const std::size_t at = static_cast<std::size_t>(r - 1);
        // A roundState shorter than three counts as 0 for the missing rounds, which shows neither
        // mark and greys nothing. State 1 shows the jump mark and greys the gold; state 3 shows
        // the battle mark and greys the tribute.
        const int32_t state = at < run.roundState.size() ? run.roundState[at] : 0;
        SetActive(row.jump, state == 1);
        SetActive(row.battle, state == 3);
        Grey(row.tribute, state == 3);
        Grey(row.goldIcon, state == 1);
    }
    // Has to follow the loop, which has just written the boss's reward into the same text.
    if (run.Round == 1 && run.NoRewardCoin) {
        SetText(txt1Gold, "0");
        if (engine::Text* gold = txt1Gold.Get()) {
            if (engine::SceneObject* group = gold->Object().Parent()) group->SetActive(false);
        }
    }
}

void UILevelView::BossBtnShow()
{
    // 0 means there is no third boss to show, so the tap does nothing.
    if (bossId3 == 0) return;
    UIManager::Instance().Show(UIID::UIBossEnterPanel, engine::Args::Of(false, bossId3));
}

void UILevelView::GongPinBtn(const engine::SceneObject& icon)
{
    int32_t id = 0;
    const std::string& name = icon.Name();
    // from_chars does not throw, and leaves id at 0 when the name does not start with a number, so
    // such a name ends at the check below just like "0".
    std::from_chars(name.data(), name.data() + name.size(), id);
    if (id == 0) return;
    auto item = std::make_shared<ShopItem>(id, EItemType::GongPin);
    UIManager::Instance().Show(UIID::UIConfirmBuyItemPanel,
                               engine::Args::Of(item, ESourceType::Null, std::any(), std::any(), std::any(), true));
}
