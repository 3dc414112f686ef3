/*
 * Fills the detail panel from one PkListSeedInfo at each showing: score and hand type first, then
 * the hero strip, then one row per challenger. Show also connects the button and the drag view to
 * the hero tooltip and Hide disconnects them, so the two have to run in pairs. Hide leaves the
 * hero cards in place; they are destroyed in Dispose.
 */
#include "screens/lobby/seeds/UISeedBattleInfo.h"

#include "content/helpers/GameUtilsContent.h"
#include "core/helpers/GameUtils.h"
#include "engine/BigInteger.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "protocol/records/PkRecords.h"
#include "screens/lobby/guide/UIIntroductionDragView.h"
#include "screens/lobby/seeds/SeedBattlePeople.h"
#include "screens/lobby/seeds/SeedEntries.h"

void UISeedBattleInfo::Deserialize(const engine::Properties& properties)
{
    properties.Read("maxScoreTxt", maxScoreTxt);
    properties.Read("zhenXingTxt", zhenXingTxt);
    // These two go straight into the strip, which draws the heroes and owns the tooltip.
    properties.Read("heroRoot", strip.heroRoot);
    properties.Read("tipsPanel", strip.tipsPanel);
    properties.Read("btn", btn);
    properties.Read("dragView", dragView);
    properties.Read("seedBattlePeopleS", seedBattlePeopleS);
    properties.Read("seedBattlePeopleAssets", seedBattlePeopleAssets);
    properties.Read("nullHintObj", nullHintObj);
}

void UISeedBattleInfo::Show(const engine::Args& args)
{
    strip.HideTip();
    // A missing or mistyped argument becomes an empty entry, which draws no challenger rows and
    // turns the hint on.
    const PkListSeedInfo entry = args.Is<PkListSeedInfo>(0) ? args.Get<PkListSeedInfo>(0) : PkListSeedInfo{};
    // Score text that does not parse counts as zero.
    const engine::BigInteger score = engine::BigInteger::TryParse(entry.pkInfo.maxScore).value_or(engine::BigInteger());
    if (engine::Text* t = maxScoreTxt.Get()) t->SetText(GameUtils::GetNumFormatChina(score));
    if (engine::Text* t = zhenXingTxt.Get()) t->SetText(GameUtils::GetZhenXingMax(entry.pkInfo.levelInfos));
    strip.Build(entry.pkInfo.heroes, this);
    SeedEntries::DrawRows(seedBattlePeopleS.Get(), seedBattlePeopleAssets.Get(), static_cast<int>(entry.pkChlgs.size()),
                          [&entry](engine::SceneObject& row, int index) {
                              if (SeedBattlePeople* people = row.GetComponent<SeedBattlePeople>())
                                  people->RefreshSeedBattlePeople(entry.pkChlgs[static_cast<size_t>(index)], index);
                          });
    if (engine::SceneObject* hint = nullHintObj.Get()) hint->SetActive(entry.pkChlgs.empty());
    if (engine::Button* b = btn.Get()) closeListener = b->onClick.AddListener(this, [this] { strip.HideTip(); });
    if (UIIntroductionDragView* drag = dragView.Get())
        dragListener = drag->OnBeginDragAction.AddListener(this, [this] { strip.HideTip(); });
}

void UISeedBattleInfo::Hide()
{
    // Show adds new listeners each time; without this removal they would pile up with every
    // reopening.
    if (engine::Button* b = btn.Get()) b->onClick.RemoveListener(closeListener);
    if (UIIntroductionDragView* drag = dragView.Get()) drag->OnBeginDragAction.RemoveListener(dragListener);
}
