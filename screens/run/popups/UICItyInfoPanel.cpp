/*
 * Builds the city rows and the difficulty heading. Show clears the old rows and requests one row
 * per score entry; each arrives in a callback that hands it to AddRow. openings numbers the calls
 * of Show, and a callback compares the number it captured with the current one to tell whether its
 * row still belongs to the list.
 */
#include "screens/run/popups/UICItyInfoPanel.h"

#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "battle/run/DifficultyManager.h"
#include "core/assets/AaMgr.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "screens/run/common/RunWidgets.h"
#include "screens/run/popups/UICityItem.h"

void UICItyInfoPanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("root", root);
    properties.Read("difficultyTitle", difficultyTitle);
    properties.Read("difficultyDes", difficultyDes);
}

void UICItyInfoPanel::Show(const engine::Args&)
{
    // AddRow takes its index from the size of the list, so the old rows must go before new ones
    // are requested.
    Dispose();
    const auto rowCount = static_cast<int32_t>(LevelConfig::LevelWinScoreArr().size());
    const int32_t opening = ++openings;
    engine::Handle<UICItyInfoPanel> self(this);
    for (int32_t i = 0; i < rowCount; ++i) {
        AaMgr::Instance().LoadUIAsync(ItemAddress, root.Get(), [self, rowCount, opening](engine::SceneObject* row) {
            UICItyInfoPanel* panel = self.Get();
            // A row of an earlier opening that arrives late would double the list.
            if (panel && opening == panel->openings) {
                panel->AddRow(row, rowCount);
            } else if (row) {
                engine::Destroy(row);
            }
        });
    }
    const int32_t difficulty = BattleManager::Instance().DifficultyId;
    const DifficultyManager& difficulties = DifficultyManager::Instance();
    if (const Table::DifficultyCfg* row = difficulties.Item(difficulty)) {
        RunWidgets::SetText(difficultyDes, row->Des);
        RunWidgets::SetText(difficultyTitle, difficulties.GetColorName(difficulty));
    }
}

void UICItyInfoPanel::AddRow(engine::SceneObject* row, int32_t rowCount)
{
    if (!row) return;
    // With 26 entries the rows get indexes 0 to 25 as they arrive: 0 to 24 are filled and shown,
    // while 25 fails the test 25 < 25 and is hidden.
    const auto index = static_cast<int32_t>(ltUICityItems.size());
    UICityItem* item = row->GetComponent<UICityItem>();
    // Entered before the branch, even without a UICityItem, so the index moves on with each row.
    ltUICityItems.emplace_back(item);
    if (index < rowCount - 1) {
        if (item) item->SetData(index);
        row->SetActive(true);
    } else {
        row->SetActive(false);
    }
}

void UICItyInfoPanel::Dispose()
{
    for (auto it = ltUICityItems.rbegin(); it != ltUICityItems.rend(); ++it)
        if (UICityItem* item = it->Get()) engine::Destroy(&item->Object());
    ltUICityItems.clear();
}
