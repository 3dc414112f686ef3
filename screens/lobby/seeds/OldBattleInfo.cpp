/*
 * Shows one past run of the player and hands it on to the challenge creation. RefreshOldBattleInfo
 * keeps the run for CreateBtn, fills the texts and lets the hero strip build its cards with this
 * component as owner. Tapping the background button or starting a drag closes the strip's tooltip,
 * and destroying the row destroys the cards.
 */
#include "screens/lobby/seeds/OldBattleInfo.h"

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "content/helpers/GameUtilsContent.h"
#include "core/helpers/GameUtils.h"
#include "engine/BigInteger.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/lobby/guide/UIIntroductionDragView.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

void OldBattleInfo::Deserialize(const engine::Properties& properties)
{
    properties.Read("LevelName", LevelName);
    properties.Read("timerTxt", timerTxt);
    properties.Read("zhenYingTxt", zhenYingTxt);
    properties.Read("maxScoreTxt", maxScoreTxt);
    properties.Read("zhenXingTxt", zhenXingTxt);
    properties.Read("levelTxt", levelTxt);
    // The strip is a plain member without a Deserialize of its own, so its two handles are read
    // here.
    properties.Read("heroRoot", strip.heroRoot);
    properties.Read("tipsPanel", strip.tipsPanel);
    properties.Read("dragView", dragView);
    properties.Read("btn", btn);
    properties.Read("createBtn", createBtn);
}

// The listeners are added without a guard, which relies on Awake running once per object, unlike
// OnEnable.
void OldBattleInfo::Awake()
{
    if (engine::Button* b = btn.Get()) b->onClick.AddListener(this, [this] { strip.HideTip(); });
    if (engine::Button* b = createBtn.Get()) b->onClick.AddListener(this, [this] { CreateBtn(); });
    if (UIIntroductionDragView* drag = dragView.Get())
        drag->OnBeginDragAction.AddListener(this, [this] { strip.HideTip(); });
}

void OldBattleInfo::OnDestroy()
{
    strip.DestroyCards();
}

void OldBattleInfo::RefreshOldBattleInfo(const MyOldBattleInfo& run)
{
    myOldBattleInfo = run;
    const Table::DifficultyCfg* difficulty = Table::Find<Table::TbDifficulty>(run.stageType);
    if (engine::Text* t = LevelName.Get()) t->SetText(difficulty ? difficulty->Name : std::string());
    if (engine::Text* t = timerTxt.Get()) t->SetText("时间：" + run.gmtCreated);
    // An open tooltip would still describe a hero of the run shown before.
    strip.HideTip();
    // A camp the table lacks shows the first.
    const int32_t campId = run.country - 10000 < 2 ? 1 : run.country - 10000;
    // Camp ids are the country number less 10000: 10003 gives camp 3, while 10001, 10000 and a
    // missing country (0) all give camp 1.
    const Table::CampCfg* camp = Table::Find<Table::TbCamp>(campId);
    if (!camp) camp = Table::Find<Table::TbCamp>(1);
    if (engine::Text* t = zhenYingTxt.Get()) t->SetText(camp ? camp->Name : std::string());
    // A score that cannot be parsed is shown as zero. BigInteger is used because the score comes
    // as text and is not bound to the range of a built-in integer.
    const engine::BigInteger score = engine::BigInteger::TryParse(run.maxScore).value_or(engine::BigInteger());
    if (engine::Text* t = maxScoreTxt.Get()) t->SetText(GameUtils::GetNumFormatChina(score));
    if (engine::Text* t = zhenXingTxt.Get()) t->SetText(GameUtils::GetZhenXingMax(run.levelInfos));
    if (engine::Text* t = levelTxt.Get()) t->SetText(std::to_string(run.stage) + "/" + std::to_string(run.level));
    // Passing this as owner is what lets late card callbacks notice that the row, and the strip
    // inside it, are gone.
    strip.Build(run.heroes, this);
    Object().SetActive(true);
}

void OldBattleInfo::CreateBtn()
{
    UIManager::Instance().Show(UIID::UICreateSeedMode,
                               {myOldBattleInfo.id, myOldBattleInfo.stageType, myOldBattleInfo.stage,
                                myOldBattleInfo.level, myOldBattleInfo.heroes},
                               nullptr, true);
}
