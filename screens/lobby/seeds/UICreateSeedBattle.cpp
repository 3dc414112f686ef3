/*
 * Asks for the stage history at each Show and spreads the decoded runs over the rows already under
 * oldBattleInfoS. No row is created here, so the number of children caps how many runs appear.
 */
#include "screens/lobby/seeds/UICreateSeedBattle.h"

#include "engine/scene/Properties.h"
#include "net/NetManager.h"
#include "screens/lobby/seeds/OldBattleInfo.h"
#include "screens/lobby/seeds/SeedEntries.h"

void UICreateSeedBattle::Deserialize(const engine::Properties& properties)
{
    properties.Read("oldBattleInfoS", oldBattleInfoS);
    properties.Read("nullHintObj", nullHintObj);
}

void UICreateSeedBattle::Show(const engine::Args&)
{
    NetManager* net = NetManager::Instance();
    if (!net) return;
    // The answer may come after the panel is gone, so the callback holds a Handle and gives up
    // when the panel or its row container no longer resolves.
    net->StageHistory(StageHistoryReq{RunsAsked},
                      [self = engine::Handle<UICreateSeedBattle>(this)](const std::string& data) {
                          UICreateSeedBattle* panel = self.Get();
                          engine::SceneObject* rows = panel ? panel->oldBattleInfoS.Get() : nullptr;
                          if (!rows) return;
                          const std::vector<MyOldBattleInfo> runs = SeedEntries::ReadRuns(data);
                          const std::vector<engine::SceneObject*> children = rows->Children();
                          for (size_t i = 0; i < children.size(); ++i) {
                              OldBattleInfo* row = children[i]->GetComponent<OldBattleInfo>();
                              // With 3 runs and 10 children, children 0 to 2 are refreshed and 3
                              // to 9 hidden; a child without an OldBattleInfo is hidden too.
                              if (i < runs.size() && row)
                                  row->RefreshOldBattleInfo(runs[i]);
                              else
                                  children[i]->SetActive(false);
                          }
                          if (engine::SceneObject* hint = panel->nullHintObj.Get()) hint->SetActive(runs.empty());
                      });
}
