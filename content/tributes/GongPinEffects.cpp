// The 24 tribute effects, in their registration order. Gold goes through the run's gold with its
// sound; the pack tributes open their pack on the pack plane.
#include <algorithm>

#include "battle/run/BattleManager.h"
#include "battle/run/DrawSite.h"
#include "content/bosses/BossCollect.h"
#include "content/formations/ZhenTuCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/EItemType.h"
#include "content/shop/PackageCollect.h"
#include "content/shop/ShopManager.h"
#include "content/tributes/GongPinCollect.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"

namespace {

BattleManager& Run()
{
    return BattleManager::Instance();
}

void Gold(int32_t amount)
{
    Run().AddCurrentTotalGold(amount, true);
}

// Only builds the handler; the pack opens when the handler is called. The id is captured by value
// because the handler outlives this call.
GongPinCollect::GongPinSkilllHandle OpenPack(int32_t packageId)
{
    return [packageId] {
        EventMgr::Instance().PushEvent(EventEnum::RefreshPackagePlane,
                                       engine::Args::Of(packageId, int32_t{0}, ESourceType::GongPin));
    };
}

}  // namespace

// Each name is the key GongPinSkill looks up from the row's Skill, so it must match the table text
// exactly; a name without a match makes the tribute do nothing and stay owned.
void GongPinCollect::RegisterSkills()
{
    // A local copy lets the handlers carry the value without capturing this.
    const int32_t cap = gongPinCionMax;
    // Still counts as a found effect: GongPinSkill logs it and then applies its usual removal
    // rule.
    auto nothing = [] {};
    // A counter, so a second copy of the tribute adds again.
    gongPinSkillDic.Add("HanJian", [] { Run().fourStarHeros += 1; });
    gongPinSkillDic.Add("XiYou", [] { Run().fiveStarHeros += 1; });
    // Tributes 3 to 6 arm a tavern hero through GongPinHeroAddWeapon instead.
    gongPinSkillDic.Add("FuPian", nothing);
    gongPinSkillDic.Add("ShanBo", nothing);
    gongPinSkillDic.Add("LeiShe", nothing);
    gongPinSkillDic.Add("DuoCai", nothing);
    gongPinSkillDic.Add("TouZi", [] { Gold(20); });
    // A flag, so firing again while it is still set adds nothing.
    gongPinSkillDic.Add("YouHuiJuan", [] { ShopManager::Instance().mustAddZhengLing = true; });
    gongPinSkillDic.Add("Boss", [] { BossCollect::Instance().ResetBoss(Run().Level, Site(DrawSite::GongPin), 1); });
    gongPinSkillDic.Add("BiaoZhun", [] {
        RyxDebug::Log("超级士兵包");
        // The second pair of parentheses runs the handler that OpenPack has just built.
        OpenPack(34)();
    });
    gongPinSkillDic.Add("DiaoZhui", OpenPack(4));
    gongPinSkillDic.Add("LiuXing", OpenPack(24));
    gongPinSkillDic.Add("XiaoChou", OpenPack(14));
    // Pays one gold per counted play up to the cap: with a cap of 50, 35 plays pay 35 and 80 pay
    // 50.
    gongPinSkillDic.Add("ShunShou", [cap] { Gold(std::min(cap, Run().AllPlayCount)); });
    gongPinSkillDic.Add("LaJi", [cap] { Gold(std::min(cap, Run().AllRemainFoldCount)); });
    gongPinSkillDic.Add("KongLing", OpenPack(41));
    gongPinSkillDic.Add("DaiJinQuan", [] { ShopManager::Instance().startCardPackFree = true; });
    // Tribute 18 doubles the next tribute gained (AddGongPin).
    gongPinSkillDic.Add("ShuangBei", nothing);
    gongPinSkillDic.Add("ZaShua", [] {
        Run().gongPinAddCardNumber += 1;
        Run().SetPlayerCardNumber(3);
    });
    gongPinSkillDic.Add("D6", [] { ShopManager::Instance().SetRefreshGold(0, true); });
    gongPinSkillDic.Add("ChongZhi", [] {
        HeroCollect& heroes = HeroCollect::Instance();
        for (int32_t id : PackageCollect::Instance().HeroSelect(2, Run().LevelSum(), Site(DrawSite::GongPin), 0)) {
            auto hero = std::make_shared<HeroInfo>(id);
            // Asked again for each hero, since the one just added may have taken the last place;
            // the first refusal drops the remaining picks too.
            if (!heroes.CanAddHero(hero)) break;
            heroes.AddHeroListId(hero, true);
        }
    });
    gongPinSkillDic.Add("SuDu", [] { Gold(Run().JumpRoundCount * 5); });
    gongPinSkillDic.Add("GuiDao", [] {
        // Read once before the loop, so the three uses go to the same type.
        const auto type = static_cast<int32_t>(Run().MaxCardType());
        for (int i = 0; i < 3; ++i) ZhenTuCollect::Instance().UseZhenTuCard(type, false);
    });
    // Doubles the gold held, up to the cap: 12 gold becomes 24 when the cap is at least 12.
    gongPinSkillDic.Add("JingJi", [cap] { Gold(std::min(cap, Run().CurrentTotalGold)); });
}
