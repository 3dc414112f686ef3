#pragma once
// One challenger of a challenge's detail: place, avatar, name (plain text), level reached and one
// mark of the outcome (won, lost or still playing). Template properties: "numberTxt", "headFraneImg",
// "nameTxt", "levelTxt", "winObj", "loseObj", "battleingObj".
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "protocol/records/PkRecords.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SeedBattlePeople : public engine::Component {
public:
    engine::Handle<engine::Text> numberTxt, nameTxt, levelTxt;
    engine::Handle<engine::Image> headFraneImg;
    engine::Handle<engine::SceneObject> winObj, loseObj, battleingObj;

    void RefreshSeedBattlePeople(const PkChlgs& attempt, int index);

protected:
    void Deserialize(const engine::Properties& properties) override;
};
