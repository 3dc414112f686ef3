/*
 * Draws the sign-in days from the configuration store and binds the close button. Show gives each
 * slot its day's rewards and the state SlotState works out from canCheckindex and canCheck.
 */
#include "screens/lobby/economy/UISignInPanel.h"

#include "engine/scene/Properties.h"
#include "engine/ui/widgets/Button.h"
#include "net/AdManager.h"
#include "net/GameConfiguredMgr.h"
#include "screens/lobby/economy/SignInAward.h"

void UISignInPanel::Deserialize(const engine::Properties& p)
{
    p.Read("closeBtn", closeBtn);
    p.Read("signInAwards", signInAwards);
}

void UISignInPanel::Init()
{
    if (engine::Button* b = closeBtn.Get())
        closeListener = b->onClick.AddListener(this, [this] {
            CloseUI(true);
            AdManager::Instance().CloseExpressBannerAd();
        });
}

void UISignInPanel::Dispose()
{
    if (engine::Button* b = closeBtn.Get()) b->onClick.RemoveListener(closeListener);
}

// With index 3 and today open, slots 0 and 1 are signed (0), slot 2 can be signed (1) and later
// ones wait (2); with today closed, slot 2 waits too. Index 1 with today closed means the cycle
// has wrapped round, so every slot shows signed.
int UISignInPanel::SlotState(int i, int index, bool open)
{
    if ((index == 1 && !open) || i < index - 1) return 0;
    if (open && i == index - 1) return 1;
    return 2;
}

void UISignInPanel::Show(const engine::Args&)
{
    const GameConfiguredMgr& config = GameConfiguredMgr::Instance();
    // Slots and rewards pair by position, up to the shorter list.
    for (size_t i = 0; i < signInAwards.size() && i < config.dayRewards.size(); ++i) {
        if (SignInAward* slot = signInAwards[i].Get())
            slot->RefreshAwardShow(config.dayRewards[i],
                                   SlotState(static_cast<int>(i), config.canCheckindex, config.canCheck));
    }
}
