#pragma once
// The player's own challenges (panel 60), one MyBattleSeedObj row each, reused by index; asked again
// at every opening and when a challenge was made. Template properties: "myBattleSeedObjS",
// "myBattleSeedAssets", "nullHintObj".
#include <optional>
#include <vector>

#include "core/events/EventBinding.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "protocol/records/PkRecords.h"
#include "ui/panels/UIBase.h"

class UIMySeedBattleInfo : public UIBase {
public:
    std::vector<PkListSeedInfo> pkListSeedInfos;
    engine::Handle<engine::SceneObject> myBattleSeedObjS, myBattleSeedAssets, nullHintObj;

    void Init() override;
    void Show(const engine::Args&) override { RefreshUIMySeedBattleInfo({}); }
    void Hide() override {}
    void Dispose() override;
    void RefreshUIMySeedBattleInfo(const engine::Args& args);
    void RefreshPkListSeedInfo();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    std::optional<EventBinding> refreshBinding;
};
