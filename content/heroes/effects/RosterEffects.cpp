// Heroes that act on the roster: the two copiers that run the effect of the hero at one end, the hero
// that leaves a copy of another hero behind when it is sold, and the hero that brings two more.
#include <algorithm>
#include <string>
#include <vector>

#include "config/TableLookup.h"
#include "content/heroes/HeroData.h"
#include "content/heroes/effects/HeroEffectFamilies.h"
#include "core/log/RyxDebug.h"

using namespace HeroEffectKit;

namespace {

using M = MagicEventEnum;

constexpr int32_t kNeverCopiedHero = 103;
constexpr int32_t kCopyTries = 9;
constexpr int32_t kTwoHerosStar = 3;

struct Copier {
    const char* skill;
    const char* farSkill;  // the copier of the other end
    bool fromLeft;
};
constexpr Copier kLeftAgain{"LeftAgain", "RightAgain", true};
constexpr Copier kRightAgain{"RightAgain", "LeftAgain", false};

HeroInfoPtr EndHero(bool left)
{
    const auto& heroes = HeroCollect::Instance().heroCardList;
    if (heroes.empty()) return nullptr;
    return left ? heroes.front() : heroes.back();
}

// The hero at the copier's end when it may be copied, the moment aside.
HeroInfoPtr CopyTarget(const Copier& copier)
{
    const HeroInfoPtr target = EndHero(copier.fromLeft);
    const Table::HeroCfg* row = target ? Table::Find<Table::TbHero>(target->tableId) : nullptr;
    if (!row || row->Compatible != 1 || row->Skill == copier.skill) return nullptr;
    // The copier of the other end copying this kind back would call the two in turn without end; any
    // other chain ends, since each copier only ever calls the hero at its own end.
    if (row->Skill == copier.farSkill && SkillOf(EndHero(!copier.fromLeft)) == copier.skill) return nullptr;
    return target;
}

bool HoldsMoment(const HeroInfoPtr& hero, MagicEventEnum moment)
{
    const Table::HeroCfg* row = Table::Find<Table::TbHero>(hero->tableId);
    return row && (static_cast<int32_t>(row->EventType) & static_cast<int32_t>(moment)) != 0;
}

// Runs the end hero's own handler on the context, that hero's counters included, even when the
// fight has disabled it. A join is not copied: what a hero changes when it joins is taken back by its
// own removal, which the copier does not have, so a copy would outlive the copier.
RoundDataPtr Copy(const Copier& copier, RoundDataPtr data)
{
    if (!data || At(*data, M::Buy)) return data;
    const HeroInfoPtr target = CopyTarget(copier);
    if (!target || !HoldsMoment(target, data->EvenType)) return data;
    const HeroCollect& heroes = HeroCollect::Instance();
    const HeroCollect::SkillHandle* handler =
        heroes.heroSkillDic ? heroes.heroSkillDic->Find(SkillOf(target)) : nullptr;
    if (!handler) return data;
    data->heroInfo = target;
    RoundDataPtr result = (*handler)(data);
    return result ? result : data;
}

std::string ShowCopier(const Copier& copier)
{
    return CopyTarget(copier) ? "可复制" : "不可复制";
}

void AddCopiers(SkillTable& skills, ShowTable& shows)
{
    skills.Add("LeftAgain", [](RoundDataPtr data) { return Copy(kLeftAgain, std::move(data)); });
    shows.Add("ShowLeftAgain", Shown([](const HeroInfo&) { return ShowCopier(kLeftAgain); }));
    skills.Add("RightAgain", [](RoundDataPtr data) { return Copy(kRightAgain, std::move(data)); });
    shows.Add("ShowRightAgain", Shown([](const HeroInfo&) { return ShowCopier(kRightAgain); }));
}

// A new hero of the row that takes over the counter, the sell bonus and the price of the copied one.
HeroInfoPtr CopyOf(const HeroInfo& hero)
{
    auto copy = std::make_shared<HeroInfo>(hero.tableId);
    copy->data = hero.data;
    copy->addPrice = hero.addPrice;
    copy->price = hero.price;
    copy->Discount = hero.Discount;
    return copy;
}

void AddRosterChanges(SkillTable& skills, ShowTable& shows)
{
    // Sold when ready, it leaves a copy of a drawn hero, which joins once the sale has removed it.
    skills.Add("DestroyHero", Handler([](RoundData& data) {
                   if (!data.heroInfo) return;
                   int32_t& wait = data.heroInfo->data;
                   const auto& heroes = HeroCollect::Instance().heroCardList;
                   if (At(data, M::Sell) && !heroes.empty() && wait == 0) {
                       HeroData& heroData = HeroData::Instance();
                       heroData.PangTong = true;
                       engine::Random draw = RoundDraw();
                       for (int32_t tries = 0; tries < kCopyTries; ++tries) {
                           const HeroInfoPtr& drawn =
                               heroes[static_cast<size_t>(draw.Range(0, static_cast<int32_t>(heroes.size())))];
                           if (!drawn || drawn->tableId == kNeverCopiedHero) continue;
                           heroData.HeroAddList.push_back(CopyOf(*drawn));
                           break;
                       }
                   }
                   if (At(data, M::IntoShop) && wait > 0) --wait;
                   if (wait == 0) data.IsTakeEffect = true;
               }));
    shows.Add("ShowDestroyHero",
              Shown([](const HeroInfo& hero) { return ShowNumber(static_cast<int64_t>(hero.data)); }));

    skills.Add("TwoHeros", Handler([](RoundData&) {
                   HeroCollect& heroes = HeroCollect::Instance();
                   if (!heroes.CanAddHero()) return;
                   const int32_t wanted =
                       std::min<int32_t>(heroes.HeroCardMaxNum - static_cast<int32_t>(heroes.heroCardList.size()), 2);
                   RyxDebug::Log("获取hero数量:" + std::to_string(wanted), RyxDebug::COLOR::RED);
                   for (const ShopItemPtr& item : heroes.GetCanBuyHeroItem(wanted, 0, 0, 0, kTwoHerosStar))
                       if (item) heroes.AddHeroListId(std::make_shared<HeroInfo>(item->ItemId()), true);
               }));
}

}  // namespace

namespace RosterEffects {

void Register(SkillTable& skills, ShowTable& shows)
{
    AddCopiers(skills, shows);
    AddRosterChanges(skills, shows);
}

}  // namespace RosterEffects
