#pragma once
// The strategy cards: one-shot items used from the bag or straight from a pack. A use runs the handler
// named by the card row's Skill; a handler that refuses shows why and the card stays. A used card is
// recorded in the run's used list (with the formation charts, which record themselves), runs the
// heroes' UseJinNang hooks and counts for the heroes that pay per card. Saved as "JinNangSaveData".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/run/DrawSite.h"
#include "config/ContentRecords.h"
#include "content/families/HandlerTable.h"
#include "content/shop/ShopItem.h"
#include "core/singleton/Singleton.h"
#include "engine/Random.h"

class JinNangCollect : public Singleton<JinNangCollect> {
public:
    // True: acted and used up; false: did not act and stays.
    using JnSkillHandle = std::function<bool()>;

    static constexpr int32_t kStreamSite = Site(DrawSite::JinNang);
    static constexpr int32_t kHeroValueCard = 1;
    static constexpr int32_t kGoldCard = 2;
    static constexpr int32_t kRepeatCard = 15;

    // A new used list, then the stored one when the run has a record (else an empty record is stored).
    void Init() override;
    // Saves, then forgets the used list; the handler table stays.
    void Dispose() override;
    void RegisterFunction();
    // Rewrites "JinNangSaveData" only while the run has one.
    void SaveData();

    bool Execute(int32_t id);
    bool Execute(const ShopItemPtr& item);
    // The description with its live numbers; empty (logged) for an id without a row.
    std::string JinNangDes(int32_t jinNangID) const;
    // count offers drawn by the strategy-card selector at site 7, in its order.
    std::vector<ShopItemPtr> GetCanBuyJinNangItem(int32_t count);
    // The item id of every strategy card in the bag, in bag order.
    std::vector<int32_t> GetOwnJinNangList() const;
    // Every row in the seeded insertion order.
    std::vector<const Table::JinNangCfg*> GetRandomJinNangList(int32_t seed) const;
    const Table::JinNangCfg* GetJinNangCfg(int32_t ID) const;
    const Table::JinNangCfg* operator[](int32_t ID) const { return GetJinNangCfg(ID); }
    // The counter under "jn_" round "_" site: 0 at its first use, 3 more at each later one.
    int32_t GetRefreshCount(int32_t round, const std::string& site);

    const std::vector<std::string>& UsedJinNangList() const { return usedJinNangList; }

    // "JinNang:" or "ZhenTu:" and the id of every card and chart used in the run, oldest first.
    std::vector<std::string> usedJinNangList;
    std::unique_ptr<HandlerTable<JnSkillHandle>> jinNangSkillDic;

private:
    engine::Random Stream(const std::string& name);
    void ExecuteHeroes();

    bool Duoduoyishan();
    bool Rijindoujin();
    bool Wuzhongshengyou();
    bool Libingmoma();
    bool ToBe(const std::string& suit);
    bool RaiseCardNum();
    bool ZhaohuanYingxiong();
    bool Enhance(std::size_t most, const char* message, StrengCardTypeEnum type);
    bool Enhance(StrengCardTypeEnum type);
    bool LostCard();
    bool YuZhe();
    bool BianPai();
    bool JiaWuQi();
    bool AddWeapon();
    bool HandCardsStrength();
    bool RasieCardValue();
};
