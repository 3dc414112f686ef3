/*
 * Lists the weapons in two blocks, hero weapons and soldier weapons, each with its own counter,
 * root and grid. Show destroys the old rows, copies the weapon list, lets BookWeapons::Split
 * divide it and requests one row per entry of each group. The rows of both blocks land in the
 * single gameObjects list.
 */
#include "screens/lobby/book/UIBookWeaponPanel.h"

#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "screens/lobby/book/BookRows.h"
#include "screens/lobby/book/UIBookItem.h"
#include "screens/lobby/book/UIBookManager.h"
#include "screens/lobby/book/UIBookWeaponView.h"

void UIBookWeaponPanel::Deserialize(const engine::Properties& p)
{
    p.Read("returnBtn", returnBtn);
    p.Read("bossWeaponcountLb", bossWeaponcountLb);
    p.Read("soliderWeaponcountLb", soliderWeaponcountLb);
    p.Read("titleLb", titleLb);
    p.Read("bossWeaponRoot", bossWeaponRoot);
    p.Read("soliderWeaponRoot", soliderWeaponRoot);
    p.Read("bossWeapongridLayout", bossWeapongridLayout);
    p.Read("soliderWeaponGridLayout", soliderWeaponGridLayout);
}

void UIBookWeaponPanel::Init()
{
    bookDatas.clear();
    gameObjects.clear();
    if (engine::Button* b = returnBtn.Get()) returnBinding = b->onClick.AddListener(this, [this] { OnReturnBtn(); });
}

void UIBookWeaponPanel::Dispose()
{
    bookDatas.clear();
    if (engine::Button* b = returnBtn.Get(); b && returnBinding >= 0) b->onClick.RemoveListener(returnBinding);
    returnBinding = -1;
}

void UIBookWeaponPanel::OnReturnBtn()
{
    CloseUI(true);
}

void UIBookWeaponPanel::Show(const engine::Args& args)
{
    // The argument only updates eBookType; the list shown is the weapon list whatever its value.
    if (args.Is<int>(0)) eBookType = static_cast<EBookType>(args.Get<int>(0));
    bookDatas.clear();
    BookRows::DestroyAll(gameObjects);
    if (engine::Text* t = titleLb.Get()) t->SetText(BookWeapons::Title);
    bookDatas = UIBookManager::Instance().WeaponBookDatas();
    // Each group goes in with an empty entry list, a counter format and its widgets, and the loop
    // below reads the entries from the groups that come back. Of the catalogue's seven weapons,
    // ids 5 to 8 are hero weapons and 1 to 3 soldier weapons.
    const auto groups =
        BookWeapons::Split(bookDatas, {{}, "英雄武器{0}/{1}", bossWeaponcountLb, bossWeaponRoot, bossWeapongridLayout},
                           {{}, "士兵武器{0}/{1}", soliderWeaponcountLb, soliderWeaponRoot, soliderWeaponGridLayout});
    engine::Handle<UIBookWeaponPanel> self(this);
    for (const BookWeapons::Group& group : groups) {
        for (const UIBookDataPtr& entry : group.entries) {
            // Both blocks use the same row template and differ only in the parent.
            BookRows::MakeItemRow(BookWeapons::RowPath, group.root.Get(), [self, entry](UIBookItem* row) {
                UIBookWeaponPanel* panel = self.Get();
                if (!panel) return;
                row->SetData(entry);
                panel->gameObjects.emplace_back(row);
            });
        }
    }
}
