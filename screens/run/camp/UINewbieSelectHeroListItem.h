#pragma once
// One starting set of the starting-heroes panel: its name and one pooled hero card per hero.
// Template properties: "heroListName", "root", "selectBtn".
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace Table {
class NewbieCfg;
}
class HeroInfo;
class UICommonHeroCardItem;

class UINewbieSelectHeroListItem : public engine::Component {
public:
    using TipAction = std::function<void(std::shared_ptr<HeroInfo>, engine::SceneObject&)>;

    engine::Handle<engine::Text> heroListName;
    engine::Handle<engine::SceneObject> root;
    engine::Handle<engine::Button> selectBtn;
    std::vector<engine::Handle<UICommonHeroCardItem>> ltItems;
    const Table::NewbieCfg* mCfg = nullptr;
    std::vector<std::shared_ptr<HeroInfo>> heroInfos;

    void SetData(const Table::NewbieCfg& cfg, TipAction tip);
    // Returns the cards to the pool, the last first.
    void Clear();

protected:
    void Deserialize(const engine::Properties& properties) override;
};
