/*
 * Lists the player's own challenges: opening the panel or a RefreshUIMySeedBattleInfo event sends
 * a request, and its answer replaces pkListSeedInfos and redraws the rows from it.
 */
#include "screens/lobby/seeds/UIMySeedBattleInfo.h"

#include "core/events/EventMgr.h"
#include "engine/scene/Properties.h"
#include "net/NetManager.h"
#include "screens/lobby/seeds/MyBattleSeedObj.h"
#include "screens/lobby/seeds/SeedEntries.h"

void UIMySeedBattleInfo::Deserialize(const engine::Properties& properties)
{
    properties.Read("myBattleSeedObjS", myBattleSeedObjS);
    properties.Read("myBattleSeedAssets", myBattleSeedAssets);
    properties.Read("nullHintObj", nullHintObj);
}

void UIMySeedBattleInfo::Init()
{
    pkListSeedInfos.clear();
    // The binding lives from Init to Dispose, not from Show to Hide, so an event also refreshes
    // the panel while it is hidden.
    refreshBinding.emplace(engine::Handle<UIMySeedBattleInfo>(this), &UIMySeedBattleInfo::RefreshUIMySeedBattleInfo);
    EventMgr::Instance().RegistEvent(EventEnum::RefreshUIMySeedBattleInfo, *refreshBinding);
}

void UIMySeedBattleInfo::Dispose()
{
    // RemoveEvent needs the binding that was registered, so it is passed on before the reset
    // destroys it.
    if (refreshBinding) EventMgr::Instance().RemoveEvent(EventEnum::RefreshUIMySeedBattleInfo, *refreshBinding);
    refreshBinding.reset();
}

void UIMySeedBattleInfo::RefreshUIMySeedBattleInfo(const engine::Args&)
{
    if (engine::SceneObject* rows = myBattleSeedObjS.Get()) rows->Rect().SetAnchoredPosition({0.f, 0.f});
    NetManager* net = NetManager::Instance();
    if (!net) return;
    // The previous rows stay until the answer is handled, and the Handle drops an answer whose
    // panel is gone.
    net->PkList(PkListReq{10, 0, 1}, [self = engine::Handle<UIMySeedBattleInfo>(this)](const std::string& data) {
        if (UIMySeedBattleInfo* panel = self.Get()) {
            panel->pkListSeedInfos = SeedEntries::ReadList(data, SeedEntries::Column::Own);
            panel->RefreshPkListSeedInfo();
        }
    });
}

void UIMySeedBattleInfo::RefreshPkListSeedInfo()
{
    // The count and the entries come from the same member list, so the indexes below the count
    // that DrawRows passes are in range.
    SeedEntries::DrawRows(myBattleSeedObjS.Get(), myBattleSeedAssets.Get(), static_cast<int>(pkListSeedInfos.size()),
                          [this](engine::SceneObject& row, int index) {
                              if (MyBattleSeedObj* item = row.GetComponent<MyBattleSeedObj>())
                                  item->RefreshMyBattleSeedObj(pkListSeedInfos[static_cast<size_t>(index)]);
                          });
    if (engine::SceneObject* hint = nullHintObj.Get()) hint->SetActive(pkListSeedInfos.empty());
}
