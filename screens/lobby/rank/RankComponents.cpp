/*
 * Ties each component class of these screens to the name string the engine's component registry
 * knows it by, through one small helper that skips names already present.
 */
#include "screens/lobby/rank/RankComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "screens/lobby/achievement/UIAchievementItem.h"
#include "screens/lobby/achievement/UIAchievementTipsPanel.h"
#include "screens/lobby/achievement/UIAchievementView.h"
#include "screens/lobby/rank/UIRankAcheveivementItem.h"
#include "screens/lobby/rank/UIRankDetailPanel.h"
#include "screens/lobby/rank/UIRankItem.h"
#include "screens/lobby/rank/UIRankPanel.h"
#include "screens/lobby/rank/UIRankPreviewPanel.h"
#include "screens/lobby/rank/UIRankRewardPreviewItem.h"
#include "screens/lobby/rank/UIRankRewardPreviewPanel.h"

namespace {

// The first registration of a name stands; a later call with the same name changes nothing.
template <class T>
void Register(const char* name)
{
    if (!engine::IsComponentRegistered(name)) engine::RegisterComponent<T>(name);
}

}  // namespace

void RegisterRankComponents()
{
    Register<UIAchievementItem>("UIAchievementItem");
    Register<UIAchievementTipsPanel>("UIAchievementTipsPanel");
    Register<UIAchievementView>("UIAchievementView");
    // The string repeats the class's own spelling. Lookups go by this text, so it has to stay the
    // same as the name used in the templates, even if the class is renamed.
    Register<UIRankAcheveivementItem>("UIRankAcheveivementItem");
    Register<UIRankDetailPanel>("UIRankDetailPanel");
    Register<UIRankItem>("UIRankItem");
    Register<UIRankPanel>("UIRankPanel");
    Register<UIRankPreviewPanel>("UIRankPreviewPanel");
    Register<UIRankRewardPreviewItem>("UIRankRewardPreviewItem");
    Register<UIRankRewardPreviewPanel>("UIRankRewardPreviewPanel");
}
