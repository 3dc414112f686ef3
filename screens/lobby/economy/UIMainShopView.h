#pragma once
// The lobby shop, tab 0: six fixed offers, two by rewarded video with daily limits and four exchanges,
// refreshed from the server's game configuration each time the tab shows.
// Template properties: "mainPanel", "returnBtn", "shopItemSRect", "mainShopItems" (the six offers in order).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "screens/lobby/main/IUIView.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

class MainShopItem;
class UIMainPanel;

class UIMainShopView : public engine::Component, public IUIView {
public:
    engine::Handle<UIMainPanel> mainPanel;
    engine::Handle<engine::Button> returnBtn;
    engine::Handle<engine::SceneObject> shopItemSRect;
    std::vector<engine::Handle<MainShopItem>> mainShopItems;

    void Init() override {}
    void ShowUI(bool show) override;
    void ReturnBtn();

protected:
    void Deserialize(const engine::Properties& properties) override;
    void Awake() override;
    void OnDestroy() override;

private:
    int returnListener = 0;
};
