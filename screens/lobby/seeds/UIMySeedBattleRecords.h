#pragma once
// The challenges the player played (panel 64), one SeedRecordsObj row each, reused by index; asked at
// every opening. Template properties: "myRecordObjS", "myRecordAssets", "nullHintObj".
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "protocol/records/PkRecords.h"
#include "ui/panels/UIBase.h"

class UIMySeedBattleRecords : public UIBase {
public:
    std::vector<PkHistory> pkHistoryList;
    engine::Handle<engine::SceneObject> myRecordObjS, myRecordAssets, nullHintObj;

    void Init() override {}
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override {}
    void RefreshPkListSeedInfo();

protected:
    void Deserialize(const engine::Properties& properties) override;
};
