/*
 * Prepares the managers and components the picture book needs on top of the run screen, and drives
 * the book through the simulated player. Tests rebuild the catalogue and set the new marks before
 * opening the book, because the panel shows what those hold.
 */
#include "screens/book/BookFixture.h"

#include <utility>

#include "content/heroes/HeroCollect.h"
#include "core/reddot/RedNodeMgr.h"
#include "core/save/PlayerDataManager.h"
#include "engine/scene/SceneObject.h"
#include "net/GameConfiguredMgr.h"
#include "screens/lobby/book/BookComponents.h"
#include "screens/lobby/book/UIBookManager.h"
#include "screens/lobby/draw/DrawComponents.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

void BookFixture::SetUp()
{
    RunScreenFixture::SetUp();
    RegisterBookComponents();
    RegisterDrawComponents();
    RedNodeMgr::Instance().Init();
    HeroCollect::Instance().Init();
    // Starts without new heroes, so the marks a test sees are those it set through Mark.
    PlayerDataManager::Instance().SetPlayerNewHero(std::vector<int32_t>{});
}

void BookFixture::Rebuild(std::vector<int32_t> locked)
{
    GameConfiguredMgr::Instance().remain = std::move(locked);
    UIBookManager::Instance().SetData();
}

void BookFixture::Mark(std::vector<int32_t> heroIds)
{
    PlayerDataManager::Instance().SetPlayerNewHero(std::move(heroIds));
}

void BookFixture::OpenBook(bool fromNavigationBar)
{
    UIManager::Instance().Show(UIID::UIBookPanel, engine::Args::Of(fromNavigationBar));
    driver->Seconds(0.5);
}

bool BookFixture::PressKind(const std::string& button)
{
    // The result is kept from before the wait, so a missed button is still reported to the caller.
    const bool pressed = driver->Press(std::string(Book) + "/Tabs/" + button);
    driver->Seconds(0.5);
    return pressed;
}

std::vector<std::string> BookFixture::ActiveChildren(const std::string& path) const
{
    std::vector<std::string> names;
    const engine::SceneObject* object = driver->Find(path);
    // A path that is not there yet counts as having no children, which lets WaitForChildren poll
    // it.
    if (!object) return names;
    for (int i = 0; i < object->ChildCount(); ++i)
        if (object->GetChild(i)->ActiveSelf()) names.push_back(object->GetChild(i)->Name());
    return names;
}

void BookFixture::WaitForChildren(const std::string& path, int count)
{
    // Gives up quietly after 300 frames; the caller's own checks must then notice the missing
    // children.
    for (int frame = 0; frame < 300 && static_cast<int>(ActiveChildren(path).size()) < count; ++frame)
        driver->Frames(1);
    driver->Frames(2);  // laid out and drawn where a player would tap them
}
