// The table loader over any text: every table class reads it. A malformed text may only fail as
// the loader's own error; a loaded table answers lookups and prints every row.
#include <tuple>

#include "FuzzSupport.h"
#include "config/Tables.h"

namespace {

template <class T>
void Load(std::string_view text)
{
    T table;
    try {
        table._LoadData(std::string(text));
    } catch (const Table::DeserializeError&) {
        return;
    }
    for (const auto& row : table.DataList()) {
        FUZZ_CHECK(table.GetOrDefault(row.Id) != nullptr);
        (void)row.ToString();
    }
}

template <class... T>
void LoadIntoEach(std::string_view text, std::tuple<T...>*)
{
    (Load<T>(text), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::QuietLog();
    using namespace Table;
    LoadIntoEach(
        fuzz::Text(data, size),
        static_cast<std::tuple<TbGameConfig, TbLevelBattle, TbGongPin, TbBossCard, TbHero, TbWeapon, TbZhengLing,
                               TbLevelBoss, TbLevelGongPin, TbCard, TbStrengCard, TbWaxSeal, TbUI, TbLevelPackage,
                               TbLevelHero, TbLevelJinNang, TbLevelZhenTu, TbLevelFaShu, TbPackage, TbCardType,
                               TbMonster, TbStageInfo, TbZhenTu, TbJinNang, TbFaShu, TbHead, TbSoldierWeapon, TbCamp,
                               TbDeck, TbGuide, TbDifficulty, TbGuidePeiZhi, TbHeroesCombination, TbText, TbItem,
                               TbNewbie, TbLanguage, TbLevelZhenLing, TbAchievement, TbRankRewardPreview>*>(nullptr));
    return 0;
}
