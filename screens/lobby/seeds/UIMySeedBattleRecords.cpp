/*
 * Requests the played challenges at each Show, keeps the decoded answer in pkHistoryList and draws
 * it through DrawRows.
 */
#include "screens/lobby/seeds/UIMySeedBattleRecords.h"

#include "engine/scene/Properties.h"
#include "net/NetManager.h"
#include "screens/lobby/seeds/SeedEntries.h"
#include "screens/lobby/seeds/SeedRecordsObj.h"

void UIMySeedBattleRecords::Deserialize(const engine::Properties& properties)
{
    properties.Read("myRecordObjS", myRecordObjS);
    properties.Read("myRecordAssets", myRecordAssets);
    properties.Read("nullHintObj", nullHintObj);
}

void UIMySeedBattleRecords::Show(const engine::Args&)
{
    NetManager* net = NetManager::Instance();
    if (!net) return;
    // The answer may be handled after Show has returned, with the old rows still up until then; if
    // the panel is gone by that time, the answer is dropped.
    net->PkchlgMylist(PkchlgMylistReq{10, 0},
                      [self = engine::Handle<UIMySeedBattleRecords>(this)](const std::string& data) {
                          if (UIMySeedBattleRecords* panel = self.Get()) {
                              panel->pkHistoryList = SeedEntries::ReadHistory(data);
                              panel->RefreshPkListSeedInfo();
                          }
                      });
}

void UIMySeedBattleRecords::RefreshPkListSeedInfo()
{
    SeedEntries::DrawRows(myRecordObjS.Get(), myRecordAssets.Get(), static_cast<int>(pkHistoryList.size()),
                          [this](engine::SceneObject& row, int index) {
                              // The row's component does the drawing; a row without a
                              // SeedRecordsObj is left as it is.
                              if (SeedRecordsObj* item = row.GetComponent<SeedRecordsObj>())
                                  item->RefreshMyBattleSeedObj(pkHistoryList[static_cast<size_t>(index)]);
                          });
    // The hint is set only when an answer is drawn, so it does not claim an empty list while the
    // request is still running.
    if (engine::SceneObject* hint = nullHintObj.Get()) hint->SetActive(pkHistoryList.empty());
}
