/*
 * Shows the rules text and keeps the player's choice about seeing it again: Show loads the stored
 * flag into the toggle, Hide writes it back, and UIMainSeedView reads it to decide whether to open
 * this panel.
 */
#include "screens/lobby/seeds/UISeedBattleHint.h"

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "engine/Preferences.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"

void UISeedBattleHint::Deserialize(const engine::Properties& properties)
{
    properties.Read("desTxt", desTxt);
    properties.Read("seedBattleHintToggle", seedBattleHintToggle);
    properties.Read("confirmButton", confirmButton);
    properties.Read("closeBtn", closeBtn);
    properties.Read("bgBtn", bgBtn);
}

void UISeedBattleHint::Init()
{
    for (engine::Button* button : {confirmButton.Get(), closeBtn.Get(), bgBtn.Get()})
        if (button) button->onClick.AddListener(this, [this] { ConfirmButton(); });
}

void UISeedBattleHint::Show(const engine::Args&)
{
    if (const Table::TextCfg* row = Table::Find<Table::TbText>(RulesTextId))
        if (engine::Text* t = desTxt.Get()) t->SetText(row->NormalText);
    // Set without notifying, so restoring the stored state does not fire the toggle's change
    // listeners.
    if (engine::Toggle* t = seedBattleHintToggle.Get())
        t->SetIsOnWithoutNotify(engine::Preferences::GetInt(PrefKey, 0) == 1);
}

void UISeedBattleHint::Hide()
{
    const engine::Toggle* toggle = seedBattleHintToggle.Get();
    // The choice is saved here and not in ConfirmButton, so it does not depend on a button press;
    // a toggle that does not resolve is stored as 0.
    engine::Preferences::SetInt(PrefKey, toggle && toggle->IsOn() ? 1 : 0);
}

void UISeedBattleHint::ConfirmButton()
{
    CloseUI(true);
}
