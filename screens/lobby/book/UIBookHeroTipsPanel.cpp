/*
 * Shows one hero in full from the entry passed as an argument. Init starts the glow and binds the
 * two buttons, Show fills the panel, and Dispose undoes what Init did. Everything shown depends on
 * the hero's table row, so without one Show stops before it touches the new mark or a widget. The
 * pictures arrive later under a draw number, and a second Show makes those of the first out of
 * date.
 */
#include "screens/lobby/book/UIBookHeroTipsPanel.h"

#include <string>
#include <utility>

#include "config/Tables.h"
#include "content/helpers/GameUtilsContent.h"
#include "core/assets/AaMgr.h"
#include "core/helpers/EngineUtils.h"
#include "core/helpers/GameUtils.h"
#include "core/save/PlayerDataManager.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/lobby/book/BookGlow.h"
#include "screens/lobby/book/UIBookHeroItem.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

void UIBookHeroTipsPanel::Deserialize(const engine::Properties& p)
{
    p.Read("guang", guang);
    p.Read("heroBg", heroBg);
    p.Read("hero", hero);
    p.Read("heroName", heroName);
    p.Read("heroDescription", heroDescription);
    p.Read("starRoot", starRoot);
    p.Read("star6Root", star6Root);
    p.Read("lockObj", lockObj);
    p.Read("lockTips", lockTips);
    p.Read("unlockObj", unlockObj);
    p.Read("okBtn", okBtn);
    p.Read("unlockBtn", unlockBtn);
}

void UIBookHeroTipsPanel::Init()
{
    // The glow is keyed by the object's name and Dispose stops it by that same key, so the object
    // must not be renamed in between.
    BookGlow::Spin(guang.Get(), Object().Name());
    if (engine::Button* b = okBtn.Get()) okBinding = b->onClick.AddListener(this, [this] { OnClickOk(); });
    if (engine::Button* b = unlockBtn.Get()) unlockBinding = b->onClick.AddListener(this, [this] { OnClickUnlock(); });
}

void UIBookHeroTipsPanel::Dispose()
{
    if (engine::Button* b = okBtn.Get(); b && okBinding >= 0) b->onClick.RemoveListener(okBinding);
    if (engine::Button* b = unlockBtn.Get(); b && unlockBinding >= 0) b->onClick.RemoveListener(unlockBinding);
    // Back to -1, so that a second Dispose removes no listener.
    okBinding = unlockBinding = -1;
    BookGlow::Stop(Object().Name());
}

void UIBookHeroTipsPanel::Show(const engine::Args& args)
{
    // The type is tested before the value is read, and the null test protects the dereferences
    // below. A wrong or null argument leaves the entry and the look as they were.
    if (!args.Is<UIBookDataPtr>(0) || !args.Get<UIBookDataPtr>(0)) return;
    uiBookData = args.Get<UIBookDataPtr>(0);
    // A missing or differently typed second argument counts as false, and the mark stays.
    const bool clearNewMark = args.Is<bool>(1) && args.Get<bool>(1);
    const auto* table = dynamic_cast<const Table::TbHero*>(uiBookData->Cfg());
    const Table::HeroCfg* row = table ? table->GetOrDefault(uiBookData->Id()) : nullptr;
    if (!row) return;
    // Comes after the row check, so a hero the table doesn't know keeps its new mark.
    if (clearNewMark) PlayerDataManager::Instance().RemovePlayerNewHero(row->Id);

    const bool locked = uiBookData->LockItem();
    // Both the locked and the unlocked parts are written on each Show, so nothing remains from a
    // hero shown before in the other state.
    for (const auto& part : {lockObj, lockTips})
        if (engine::SceneObject* o = part.Get()) o->SetActive(locked);
    if (engine::SceneObject* o = unlockObj.Get()) o->SetActive(!locked);
    for (const auto& image : {heroBg, hero})
        if (engine::Image* i = image.Get()) EngineUtils::SetGray(*i, locked);
    BookHeroLook::ShowStars(star6Root.Get(), starRoot.Get(), row->Star);
    if (engine::Text* des = heroDescription.Get()) des->SetText(row->MagicDes);
    if (engine::Text* name = heroName.Get()) name->SetText(GameUtils::GetHeroQualityName(*row));

    // One number serves both pictures. Taking a second one for the background would outdate the
    // hero picture requested just before it.
    const int draw = stamp.Next();
    AaMgr::Instance().LoadSpriteAsync("Hero/" + row->MagicName, stamp.Into(draw, hero));
    AaMgr::Instance().LoadSpriteAsync(std::string(GameUtils::GetHeroQualityBg(row->Star)), stamp.Into(draw, heroBg));
}

void UIBookHeroTipsPanel::OnClickOk()
{
    CloseUI(true);
}

// Opens the lucky draw, then closes the tips and whichever book panel is open, since a hero tile
// can lead here from either. After CloseUI only the manager is used and no member of this panel,
// so the loop doesn't depend on the panel still existing.
void UIBookHeroTipsPanel::OnClickUnlock()
{
    UIManager& ui = UIManager::Instance();
    ui.Show(UIID::UILuckyDraw);
    CloseUI(true);
    for (int id : {UIID::UIBookHeroPanel, UIID::UIBookPanel})
        if (ui.IsOpening(id)) ui.Close(id);
}
