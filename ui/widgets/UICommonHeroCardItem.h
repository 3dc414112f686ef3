#pragma once
// The card picture of a hero, pooled ("UICommon/UICommonHeroCardItem"): the background for its star
// count and its picture. A tap calls the action last set with the hero and the card's object; a
// fresh card answers taps once its picture has arrived. A hero missing from the hero table, or a
// star count without a background, is logged and leaves the card as it was.
// SetCard takes any hero record with a `tableId` (the roster's HeroInfo), so this layer need not
// know the roster. Template properties: "heroCard", "heroImg" (Images), "bgSprites" (sprite names,
// the first for 3 stars), "btn".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/IPoolItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class UICommonHeroCardItem : public engine::Component, public IPoolItem {
public:
    static constexpr const char* AssetPath = "UICommon/UICommonHeroCardItem";
    static constexpr int LowestStar = 3;

    engine::Handle<engine::Image> heroCard, heroImg;
    std::vector<std::string> bgSprites;
    engine::Handle<engine::Button> btn;

    std::string GetAssetPath() const override { return AssetPath; }
    engine::SceneObject* GetGameObject() override { return &Object(); }

    template <class Hero>
    void SetCard(std::shared_ptr<Hero> _heroInfo,
                 std::function<void(std::shared_ptr<Hero>, engine::SceneObject&)> action)
    {
        const int tableId = _heroInfo ? _heroInfo->tableId : 0;
        SetCardOf(tableId, [_heroInfo, action](engine::SceneObject& card) {
            if (action) action(_heroInfo, card);
        });
    }
    void SetCardOf(int tableId, std::function<void(engine::SceneObject&)> action);
    void OnClickHero();
    int TableId() const { return tableId; }

protected:
    void Deserialize(const engine::Properties& properties) override;
    void OnDestroy() override;

private:
    std::function<void(engine::SceneObject&)> mAction;
    int tableId = 0;
    int clickListener = 0;
};
