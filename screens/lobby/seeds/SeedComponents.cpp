/*
 * Enters the seed screens' component types in the engine's registry, each under a fixed name.
 * RegisterSeedComponents goes through the types one by one, and the Register helper skips names
 * already taken.
 */
#include "screens/lobby/seeds/SeedComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "screens/lobby/seeds/BattleSeedObj.h"
#include "screens/lobby/seeds/MyBattleSeedObj.h"
#include "screens/lobby/seeds/OldBattleInfo.h"
#include "screens/lobby/seeds/SeedBattlePeople.h"
#include "screens/lobby/seeds/SeedRecordsObj.h"
#include "screens/lobby/seeds/UICreateSeedBattle.h"
#include "screens/lobby/seeds/UICreateSeedMode.h"
#include "screens/lobby/seeds/UIMainSeedView.h"
#include "screens/lobby/seeds/UIMySeedBattleInfo.h"
#include "screens/lobby/seeds/UIMySeedBattleRecords.h"
#include "screens/lobby/seeds/UISeedBattleHint.h"
#include "screens/lobby/seeds/UISeedBattleInfo.h"

namespace {

// The check is made per name, so a repeated call adds only what is absent, and an earlier
// registration under the same name stays in force.
template <class T>
void Register(const char* name)
{
    if (!engine::IsComponentRegistered(name)) engine::RegisterComponent<T>(name);
}

}  // namespace

// The names are string literals separate from the types, so renaming a class does not change the
// name it is looked up by.
void RegisterSeedComponents()
{
    Register<BattleSeedObj>("BattleSeedObj");
    Register<MyBattleSeedObj>("MyBattleSeedObj");
    Register<OldBattleInfo>("OldBattleInfo");
    Register<SeedBattlePeople>("SeedBattlePeople");
    Register<SeedRecordsObj>("SeedRecordsObj");
    Register<UICreateSeedBattle>("UICreateSeedBattle");
    Register<UICreateSeedMode>("UICreateSeedMode");
    Register<UIMainSeedView>("UIMainSeedView");
    Register<UIMySeedBattleInfo>("UIMySeedBattleInfo");
    Register<UIMySeedBattleRecords>("UIMySeedBattleRecords");
    Register<UISeedBattleHint>("UISeedBattleHint");
    Register<UISeedBattleInfo>("UISeedBattleInfo");
}
