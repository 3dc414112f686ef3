/*
 * Writes the three wallet amounts into their labels, skipping a label whose handle is empty.
 */
#include "screens/lobby/draw/DrawWallet.h"

#include <string>

#include "core/save/PlayerDataManager.h"
#include "engine/ui/Text.h"

namespace DrawWallet {

void Show(const engine::Handle<engine::Text>& gold, const engine::Handle<engine::Text>& diamond,
          const engine::Handle<engine::Text>& lanXingFu)
{
    const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    // Stands in when there is no saved wallet, so the labels get default values instead of keeping
    // old text.
    const GlobalConfigSavaData none;
    const GlobalConfigSavaData& shown = wallet ? *wallet : none;
    if (engine::Text* t = gold.Get()) t->SetText(std::to_string(shown.CoinBar));
    if (engine::Text* t = diamond.Get()) t->SetText(std::to_string(shown.Diamond));
    if (engine::Text* t = lanXingFu.Get()) t->SetText(std::to_string(shown.LanXingFu));
}

}  // namespace DrawWallet
