/*
 * Shows the name and description of one difficulty from the table. The OK button is connected once
 * in Init and released in Dispose, while Show runs per opening and only changes the texts.
 */
#include "screens/lobby/stages/UIStageInfoPanel.h"

#include "battle/run/DifficultyManager.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

void UIStageInfoPanel::Deserialize(const engine::Properties& p)
{
    p.Read("title", title);
    p.Read("description", description);
    p.Read("okBtn", okBtn);
}

void UIStageInfoPanel::Init()
{
    if (engine::Button* ok = okBtn.Get()) okListener = ok->onClick.AddListener(this, [this] { CloseUI(true); });
}

void UIStageInfoPanel::Dispose()
{
    if (engine::Button* ok = okBtn.Get()) ok->onClick.RemoveListener(okListener);
}

void UIStageInfoPanel::Show(const engine::Args& args)
{
    // A missing or non-int argument becomes id 0.
    difficultyId = args.Is<int>(0) ? args.Get<int>(0) : 0;
    const Table::DifficultyCfg* row = Table::Find<Table::TbDifficulty>(difficultyId);
    // Without a matching row the texts of the previous showing remain.
    if (!row) return;
    if (engine::Text* t = title.Get()) t->SetText(row->Name);
    if (engine::Text* t = description.Get()) t->SetText(row->Des);
}
