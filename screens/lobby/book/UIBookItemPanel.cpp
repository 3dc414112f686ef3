/*
 * Lists the entries of one kind as rows that are created anew at each Show. Init binds the return
 * button; Show destroys the previous rows, writes the header, copies the kind's list from
 * UIBookManager and requests one row per entry. A row joins gameObjects only once it is delivered,
 * and the next Show clears it from there.
 */
#include "screens/lobby/book/UIBookItemPanel.h"

#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "screens/lobby/book/BookKinds.h"
#include "screens/lobby/book/BookRows.h"
#include "screens/lobby/book/UIBookItem.h"
#include "screens/lobby/book/UIBookManager.h"

void UIBookItemPanel::Deserialize(const engine::Properties& p)
{
    p.Read("returnBtn", returnBtn);
    p.Read("countLb", countLb);
    p.Read("titleLb", titleLb);
    p.Read("root", root);
    p.Read("icon", icon);
    p.Read("gridLayout", gridLayout);
    p.Read("sprites", sprites);
}

void UIBookItemPanel::Init()
{
    bookDatas.clear();
    gameObjects.clear();
    if (engine::Button* b = returnBtn.Get()) returnBinding = b->onClick.AddListener(this, [this] { OnReturnBtn(); });
}

void UIBookItemPanel::Dispose()
{
    bookDatas.clear();
    if (engine::Button* b = returnBtn.Get(); b && returnBinding >= 0) b->onClick.RemoveListener(returnBinding);
    returnBinding = -1;
}

void UIBookItemPanel::OnReturnBtn()
{
    CloseUI(true);
}

void UIBookItemPanel::Show(const engine::Args& args)
{
    // Without an int argument the kind falls back to 0. The value is also the catalogue index: 5
    // leads to the list that GetList builds in slot 5, the bosses.
    eBookType = static_cast<EBookType>(args.Is<int>(0) ? args.Get<int>(0) : 0);
    bookDatas.clear();
    BookRows::DestroyAll(gameObjects);
    const auto layout = BookKinds::Of(eBookType);
    if (!layout) return;
    BookRows::ShowHeader(titleLb, countLb, icon, sprites, eBookType, BookKinds::PanelCounter);
    bookDatas = UIBookManager::Instance().BookDatas(eBookType);
    if (engine::GridLayoutGroup* grid = gridLayout.Get()) grid->SetCellSize({BookKinds::CellWidth, layout->cellHeight});
    engine::Handle<UIBookItemPanel> self(this);
    for (const UIBookDataPtr& entry : bookDatas) {
        // The callback holds a handle and its own copy of the entry, so it does not touch a panel
        // that is gone or depend on bookDatas staying unchanged.
        BookRows::MakeItemRow(std::string(layout->panelRow), root.Get(), [self, entry](UIBookItem* row) {
            UIBookItemPanel* panel = self.Get();
            if (!panel) return;
            row->SetData(entry);
            panel->gameObjects.emplace_back(row);
        });
    }
}
