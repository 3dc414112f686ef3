#pragma once
// The seeded selectors that decide which heroes, strategy cards, charts, spells, soldier cards and
// packs are offered: in the tavern (site 3), the package row (2), inside a pack (its source) and by
// effects that grant an offer. Each gives ids; the caller builds the offers. All but the deck-card
// selector take the use counter of their round and site themselves, so two uses in one round differ
// and a replay of the same seed gives the same offers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/families/HandlerTable.h"
#include "core/codecs/OrderedMap.h"
#include "core/singleton/Singleton.h"

class PackageCollect : public Singleton<PackageCollect> {
public:
    using PackageHandle =
        std::function<std::vector<int32_t>(int32_t param, int32_t round, int32_t site, int32_t refresh)>;

    // Binds the tavern lists and the counters to the run state's objects.
    void Init() override;
    void Dispose() override {}

    int32_t GetRefreshCount(int32_t round, int32_t site);
    // Pack ids of the shop's package row (repeats allowed).
    std::vector<int32_t> GetPackages(int32_t count);
    std::vector<int32_t> HeroSelect(int32_t param, int32_t round, int32_t site, int32_t refresh);
    std::vector<int32_t> JinNangSelect(int32_t param, int32_t round, int32_t site, int32_t refresh);
    std::vector<int32_t> ZhenTuSelect(int32_t param, int32_t round, int32_t site, int32_t refresh);
    std::vector<int32_t> FaShuSelect(int32_t param, int32_t round, int32_t site, int32_t refresh);
    std::vector<int32_t> SoldierSelect(int32_t param, int32_t round, int32_t site, int32_t refresh);
    // Deck ids of cards not destroyed, seeded by the refresh given (no counter).
    std::vector<int32_t> PackageSoldierSelect(int32_t param, int32_t round, int32_t site, int32_t refresh);

    const HandlerTable<PackageHandle>& Selectors() const { return packageSkillDic; }

    std::shared_ptr<std::vector<int32_t>> heroPubList;
    std::shared_ptr<std::vector<int32_t>> jinNangPubList;
    std::shared_ptr<std::vector<int32_t>> zhenTuPubList;
    std::shared_ptr<OrderedMap<std::string, int32_t>> refreshCount;

private:
    HandlerTable<PackageHandle> packageSkillDic;
};
