#include "screens/run/popups/UIBossEnterPanel.h"

#include <string>

#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "content/bosses/BossCollect.h"
#include "core/assets/AaMgr.h"
#include "core/events/EventMgr.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/common/EventArgs.h"
#include "screens/run/common/RunWidgets.h"
#include "screens/run/guide/GuideManager.h"

namespace {

// The two bosses whose rule names what they punish: 4 the hand type of the run, 11 the most played troop.
std::string RuleText(const Table::BossCardCfg& boss)
{
    std::string text = boss.BossDes;
    std::string name;
    const BattleManager& run = BattleManager::Instance();
    if (boss.Id == 4) name = GameCore::CardTypeMap(run.playCardTypeEnum);
    if (boss.Id == 11) name = GameCore::GetCardTypeName(static_cast<int32_t>(run.GetPlayCardTypeMax()));
    if (boss.Id != 4 && boss.Id != 11) return text;
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
    return text;
}

}  // namespace

void UIBossEnterPanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("bgBtn", bgBtn);
    properties.Read("bossImg", bossImg);
    properties.Read("bossNameTxt", bossNameTxt);
    properties.Read("bossDesTxt", bossDesTxt);
}

void UIBossEnterPanel::Init()
{
    if (engine::Button* b = bgBtn.Get()) b->onClick.AddListener(this, [this] { CloseBossEnterPanel(); });
}

void UIBossEnterPanel::Show(const engine::Args& args)
{
    if (!HasEventArgs(args, 2, "UIBossEnterPanel.Show")) return;
    bossId = args.Get<int32_t>(1);
    const Table::BossCardCfg* boss = BossCollect::Instance().GetBossCard(bossId);
    if (!boss) return;
    RunWidgets::SetText(bossNameTxt, boss->BossName);
    RunWidgets::SetText(bossDesTxt, RuleText(*boss));
    engine::Handle<engine::Image> picture = bossImg;
    AaMgr::Instance()
        .LoadHeroSpriteAsync(ModelNameEnum::Battle, boss->BossImage)
        .OnComplete(this, [picture](const engine::Async<engine::SpritePtr>& op) {
            if (engine::Image* image = picture.Get(); image && op.Result()) image->SetSprite(op.Result());
        });
}

void UIBossEnterPanel::CloseBossEnterPanel()
{
    EventMgr::Instance().PushEvent(EventEnum::OnStartGuide, engine::Args::Of(GuideGroup));
    const GuideManager& guide = GuideManager::Instance();
    const BattleManager& run = BattleManager::Instance();
    if (guide.BStartGuide() && guide.CurGuideID == BanterStep && run.Level == 1 && run.Round == 3)
        GuideManager::Instance().OnGuideDialog({});
    CloseUI(false);
}
