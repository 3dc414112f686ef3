#pragma once
// Panel 30, the picture book: a return button, one button per kind and one page per kind, built the
// first time its kind is chosen and kept (filters, scroll and all) until the book closes. Every
// opening starts on the hero page. Arguments: [bool fromNavigationBar]; a book opened from the
// lobby's navigation bar pushes ReturnMain when it closes.
//
// Template properties: "returnBtn" (Button), "heroBtn" ... "gongPinBtn" (UIBookButton, one per kind),
// "listBookBtn" (the buttons whose look follows the kind), "heroRedPoint", "itemPrefab",
// "heroPrefab", "weaponPrefab", "zhengLingPrefab" (page template objects, kept inactive), "root".
#include <map>
#include <vector>

#include "engine/Args.h"
#include "engine/scene/Handle.h"
#include "screens/lobby/book/UIBookData.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
class UIBookButton;

class UIBookPanel : public UIBase {
public:
    engine::Handle<engine::Button> returnBtn;
    engine::Handle<UIBookButton> heroBtn, zhengLingBtn, jinNangBtn, zhenTuBtn, faShuBtn, bossBtn, strengthBtn,
        waxSealBtn, weaponBtn, packageBtn, gongPinBtn;
    std::vector<engine::Handle<UIBookButton>> listBookBtn;
    engine::Handle<engine::SceneObject> heroRedPoint;
    engine::Handle<engine::SceneObject> itemPrefab, heroPrefab, weaponPrefab, zhengLingPrefab;
    engine::Handle<engine::SceneObject> root;
    std::map<EBookType, engine::Handle<engine::SceneObject>> dic;
    bool fromNavitionBar = false;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override {}

    void RefreshButtonStatus(EBookType type);
    void ShowUI(EBookType type);
    void OnRefreshMainUIRedPoint(const engine::Args& args);
    void OnClickReturn();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void Choose(EBookType type);
    void ShowRedPoint();

    int returnBinding = -1;
};
