#pragma once
// Panel 33: one hero large, over a turning glow: picture, stars, name, skill text; a locked hero
// greyed with the way to the lucky draw. Arguments: [UIBookData entry, bool clearNewMark]; with the
// flag the hero's new mark goes (the red dots follow through OnRefreshMainUIRedPoint).
//
// Template properties: "guang" (the glow object), "heroBg", "hero" (Images), "heroName",
// "heroDescription" (Texts), "starRoot", "star6Root", "lockObj", "lockTips", "unlockObj" (objects),
// "okBtn", "unlockBtn" (Buttons).
#include "engine/scene/Handle.h"
#include "screens/lobby/book/BookPicture.h"
#include "screens/lobby/book/UIBookData.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

class UIBookHeroTipsPanel : public UIBase {
public:
    engine::Handle<engine::SceneObject> guang;
    engine::Handle<engine::Image> heroBg, hero;
    engine::Handle<engine::Text> heroName, heroDescription;
    engine::Handle<engine::SceneObject> starRoot, star6Root, lockObj, lockTips, unlockObj;
    engine::Handle<engine::Button> okBtn, unlockBtn;
    UIBookDataPtr uiBookData;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;
    void OnClickOk();
    void OnClickUnlock();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int okBinding = -1;
    int unlockBinding = -1;
    DrawStamp stamp;
};
