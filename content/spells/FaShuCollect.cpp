/*
 * Runs one-shot spells: Execute finds the item's table row, looks up its Skill in the handler
 * table and passes on the handler's result, a refusal or a wait in milliseconds. RegisterFunction
 * fills that table, so Init has to come before a cast, and Dispose ends casting. The handlers
 * share helpers: Seal for wax seals, DestroyThen with AddNewCards for pack spells, RemoveAllBut
 * for spells that thin the roster. Seeded choices start at Stream, which moves a counter kept per
 * spell name. Cards are changed first and announced afterwards, through TableCards::Refresh or an
 * event.
 */
#include "content/spells/FaShuCollect.h"

#include <algorithm>

#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "battle/weapons/WeaponCollect.h"
#include "config/TableLookup.h"
#include "content/families/RefreshCounter.h"
#include "content/families/SeededDraws.h"
#include "content/families/TableCardEvents.h"
#include "content/families/TableCards.h"
#include "content/heroes/HeroCollect.h"
#include "content/spells/PackSpells.h"
#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "core/log/RyxDebug.h"
#include "net/GameConfiguredMgr.h"
#include "ui/panels/UIManager.h"

namespace {

// The waits the handlers return. DestroyThen gives this longest one, spells that add a single hero
// give kHeroMs, and kCardMs also serves LingZhi and YaoFa although they change heroes.
constexpr int32_t kContinuedMs = 1200;
constexpr int32_t kCardMs = 500;
constexpr int32_t kHeroMs = 100;
constexpr int32_t kRosterMs = 200;
constexpr const char* kOneCard = "请选择一张牌";
constexpr const char* kRosterFull = "英雄数量达到上限!";
constexpr const char* kNoHero = "没有英雄！";

// Shows the reason and yields kRefused, so a handler can refuse in a single return statement.
int32_t Refuse(const char* message)
{
    UIManager::Instance().ShowMessage(message);
    return FaShuCollect::kRefused;
}

// The one selected card, or none with the message.
CardPtr OneSelected()
{
    const std::vector<CardPtr> selected = TableCards::Selected();
    if (selected.size() == 1 && selected.front()) return selected.front();
    UIManager::Instance().ShowMessage(kOneCard);
    return nullptr;
}

// The common body of the four wax seal spells. OneSelected has already shown its message when it
// gives null, so the refusal here stays silent.
int32_t Seal(EWaxSealType type)
{
    const CardPtr card = OneSelected();
    if (!card) return FaShuCollect::kRefused;
    card->AddWaxSeal(type);
    TableCards::Refresh({card});
    return kCardMs;
}

// A null hero counts as not Forever; HasWeapon treats null the same way.
bool IsForever(const HeroInfoPtr& hero)
{
    return hero && hero->HeroType == static_cast<int32_t>(EHeroType::Forever);
}

bool HasWeapon(const HeroInfoPtr& hero)
{
    return hero && hero->weaponId != 0;
}

// The event carries a list, so the single hero is wrapped in one.
void RefreshHero(const HeroInfoPtr& hero)
{
    EventMgr::Instance().PushEvent(EventEnum::InvertHeroRefreshShow, engine::Args::Of(std::vector<HeroInfoPtr>{hero}));
}

// From the given index down to the first, every hero but the kept one that is not Forever leaves.
void RemoveAllBut(const HeroInfoPtr& kept, std::size_t fromIndex)
{
    HeroCollect& heroes = HeroCollect::Instance();
    // Walking down keeps the lower indexes valid when an entry is removed. The test comes before
    // the decrement, so a start of 3 visits 2, 1 and 0, and a start of 0 visits nothing without
    // the unsigned index wrapping.
    for (std::size_t i = fromIndex; i-- > 0;) {
        // A removal hook may take other heroes with it.
        if (i >= heroes.HeroCardList().size()) continue;
        // A copy of the pointer, not a reference into the list, keeps the hero alive while the
        // list drops it.
        const HeroInfoPtr hero = heroes.HeroCardList()[i];
        if (hero != kept && !IsForever(hero)) heroes.RemoveHeroListId(hero);
    }
}

// The new deck cards of ShiMo, YanJun and ZhouYu. scaled: the candidate index is Next(0, n x 100) mod n.
struct NewCards {
    // Decides by the row's Value which cards are candidates.
    bool (*accepts)(int32_t rank);
    int32_t count;
    bool scaled;
    // An enhancement index that is swapped for replacement when drawn. The replacement may lie
    // past the last row, and AddNewCards then gives the card no enhancement.
    int32_t replacedEnhancement;
    int32_t replacement;
};

// Builds rule.count cards from the matching table rows and adds them to the deck. Rows are drawn
// with repetition, so the same card can be added twice. Without candidates the loop is skipped and
// only the error line is written.
std::vector<CardPtr> AddNewCards(engine::Random random, const NewCards& rule)
{
    std::vector<const Table::CardCfg*> candidates;
    for (const Table::CardCfg& row : Table::Rows<Table::TbCard>())
        if (rule.accepts(row.Value)) candidates.push_back(&row);
    const auto& enhancements = Table::Rows<Table::TbStrengCard>();
    const auto n = static_cast<int32_t>(candidates.size());
    const auto k = static_cast<int32_t>(enhancements.size());
    std::vector<CardPtr> added;
    for (int32_t i = 0; i < rule.count && n > 0; ++i) {
        // Both forms give an index from 0 to n - 1 but map a seed to different cards, so they are
        // not interchangeable. With n = 16 and a scaled draw of 437, the index is 437 mod 16 = 5.
        // The enhancement is drawn next, and that order is part of the seeded result too.
        const int32_t at = rule.scaled ? random.Range(0, n * 100) % n : random.Range(0, n);
        int32_t e = random.Range(0, k);
        if (e == rule.replacedEnhancement) e = rule.replacement;
        auto card = std::make_shared<Card>(*candidates[at]);
        // With 8 enhancement rows and the pair 6 and 8, a draw of 6 becomes 8, which is not below
        // 8, so the card stays plain. With 9 rows it would take the last one.
        card->SetStrengCardTypeEnum(e < k ? enhancements[e].ColorType : StrengCardTypeEnum::Null, false);
        GameCore::Instance().AddCardInAllCard(card, false);
        added.push_back(card);
    }
    if (n == 0) RyxDebug::LogError("法术加牌：没有符合条件的士兵牌");
    return added;
}

// Destroys count of the open pack's shown cards, then does the rest of the spell; the pack plane plays
// the destruction, then shows what the rest gave. With no pack open there are no shown cards to
// destroy, so the spell is refused and stays.
int32_t DestroyThen(int32_t count, const std::function<PackCardsDestroyed()>& rest)
{
    if (!BattleManager::Instance().isPackPlane) return Refuse(FaShuCollect::kNeedsPackMessage);
    // The victims are chosen and destroyed before rest runs, so cards that rest adds cannot be
    // among them. The callers open their stream inside rest, which means a cast refused above
    // takes no use counter.
    const std::vector<CardPtr> victims = PackSpells::ChooseDestroyed(count);
    TableCards::Destroy(victims);
    PackCardsDestroyed done = rest();
    done.destroyed = TableCards::DeckIds(victims);
    PushPayload<EventEnum::OnRandomDestroySolider>(std::move(done));
    return kContinuedMs;
}

// Lists the heroes of one star in table order, leaving out those on the roster and those in
// excluded. The list shrinks as the roster grows, so the same seeded index can mean another hero
// later in the run.
std::vector<int32_t> HeroIdsOfStar(int32_t star, const std::vector<int32_t>& excluded)
{
    HeroCollect& heroes = HeroCollect::Instance();
    std::vector<int32_t> ids;
    for (const Table::HeroCfg& row : Table::Rows<Table::TbHero>()) {
        if (row.Star != star || heroes.HeroTableIdContains(row.Id)) continue;
        if (std::find(excluded.begin(), excluded.end(), row.Id) != excluded.end()) continue;
        ids.push_back(row.Id);
    }
    return ids;
}

}  // namespace

FaShuCollect::FaShuCollect() : typeList{"s", "h", "c", "d"}
{}

void FaShuCollect::Init()
{
    mSkillDic = std::make_unique<HandlerTable<DoSkillHandle>>();
    RegisterFunction();
}

void FaShuCollect::Dispose()
{
    mSkillDic.reset();
}

// The names are the keys that Execute looks up, so they must match the Skill texts of the spell
// table letter for letter.
void FaShuCollect::RegisterFunction()
{
    if (!mSkillDic) mSkillDic = std::make_unique<HandlerTable<DoSkillHandle>>();
    const std::pair<const char*, int32_t (FaShuCollect::*)()> handlers[] = {
        {"ShiMo", &FaShuCollect::ShiMo},
        {"YanJun", &FaShuCollect::YanJun},
        {"ZhouYu", &FaShuCollect::ZhouYu},
        {"AddGoldWaxSeal", &FaShuCollect::AddGoldWaxSeal},
        {"GuangHuan", &FaShuCollect::GuangHuan},
        {"YouLing", &FaShuCollect::YouLing},
        {"FuWen", &FaShuCollect::FuWen},
        {"ZhanBu", &FaShuCollect::ZhanBu},
        {"LingZhi", &FaShuCollect::LingZhi},
        {"HuoJi", &FaShuCollect::HuoJi},
        {"ShengMingShiZiZhang", &FaShuCollect::ShengMingShiZiZhang},
        {"AddRedWaxSeal", &FaShuCollect::AddRedWaxSeal},
        {"YaoFa", &FaShuCollect::YaoFa},
        {"AddBlueWaxSeal", &FaShuCollect::AddBlueWaxSeal},
        {"AddPurpleWaxSeal", &FaShuCollect::AddPurpleWaxSeal},
        {"YinMiShengWu", &FaShuCollect::YinMiShengWu},
        {"XinLing", &FaShuCollect::XinLing},
    };
    // The handler is copied into the lambda by name because a structured binding cannot be
    // captured directly before C++20. The lambdas also hold this, which is sound while the table
    // remains a member of the object.
    for (const auto& [name, handler] : handlers)
        mSkillDic->Add(name, [this, handler = handler] { return (this->*handler)(); });
}

int32_t FaShuCollect::Execute(int32_t itemId)
{
    return Execute(std::make_shared<ShopItem>(itemId, EItemType::FaShu));
}

int32_t FaShuCollect::Execute(const ShopItemPtr& shopItem)
{
    // A null item and an unknown id take the same path; the log line then shows 0 for the null
    // item.
    const Table::FaShuCfg* row = shopItem ? Table::Find<Table::TbFaShu>(shopItem->ItemId()) : nullptr;
    if (!row) {
        RyxDebug::LogError("法术Id不对:" + std::to_string(shopItem ? shopItem->ItemId() : 0));
        return kRefused;
    }
    if (!mSkillDic) {
        RyxDebug::LogError("法术只能在对局中使用:" + std::to_string(row->Id));
        return kRefused;
    }
    const DoSkillHandle* handler = mSkillDic->Find(row->Skill);
    if (!handler) {
        RyxDebug::LogError("法术技能不对:" + row->Skill + " (id " + std::to_string(row->Id) + ")");
        return 0;
    }
    return (*handler)();
}

std::vector<const Table::FaShuCfg*> FaShuCollect::GetRandomList(int32_t seed) const
{
    std::vector<const Table::FaShuCfg*> shown;
    // Hidden rows are dropped before the shuffle, so they take no part in the seeded order.
    for (const Table::FaShuCfg* row : SeededDraws::RowsOf<Table::TbFaShu>())
        if (row->Show == 1) shown.push_back(row);
    engine::Random random(seed);
    return SeededDraws::InsertionShuffle(shown, random);
}

// Not a plain read: each call takes a value and moves the counter on.
int32_t FaShuCollect::GetRefreshCount(int32_t round, const std::string& site)
{
    return RefreshCounter::Take(RefreshCounter::FaShuKey(round, site));
}

// The name selects the counter but does not enter the seed. Two different spells cast for the
// first time in the same round therefore start from equal generators. A handler should call this
// once and keep the generator, since a second call moves the counter again.
engine::Random FaShuCollect::Stream(const std::string& name)
{
    return SeededDraws::ItemStream(kStreamSite, GetRefreshCount(BattleManager::Instance().LevelSum(), name));
}

// Destroys one shown card and adds three of rank 1 or 11 and above.
int32_t FaShuCollect::ShiMo()
{
    const int32_t result = DestroyThen(1, [this] {
        return PackCardsDestroyed{
            {},
            AddNewCards(Stream("ShiMo"), {[](int32_t rank) { return rank == 1 || rank >= 11; }, 3, true, 6, 8}),
            {}};
    });
    if (result != kRefused) RyxDebug::Log("执行成果 ", RyxDebug::COLOR::RED);
    return result;
}

int32_t FaShuCollect::YanJun()
{
    return DestroyThen(1, [this] {
        return PackCardsDestroyed{
            {}, AddNewCards(Stream("YanJun"), {[](int32_t rank) { return rank == 1; }, 2, false, 6, 8}), {}};
    });
}

// Adds four cards of rank 10 or lower, rank 1 included. The swapped enhancement pair is 5 and 7
// here, not the 6 and 8 of ShiMo and YanJun.
int32_t FaShuCollect::ZhouYu()
{
    return DestroyThen(1, [this] {
        return PackCardsDestroyed{
            {}, AddNewCards(Stream("ZhouYu"), {[](int32_t rank) { return rank <= 10; }, 4, true, 5, 7}), {}};
    });
}

int32_t FaShuCollect::AddGoldWaxSeal()
{
    return Seal(EWaxSealType::Gold);
}

int32_t FaShuCollect::GuangHuan()
{
    const CardPtr card = OneSelected();
    if (!card) return kRefused;
    const auto weapons = static_cast<int32_t>(Table::Rows<Table::TbSoldierWeapon>().size());
    // The upper bound is exclusive, so 4 weapon rows give 1 to 4. The draw is unseeded, and a
    // weapon the card already has is overwritten.
    card->Weapon = engine::UnseededRandom::Range(1, weapons + 1);
    TableCards::Refresh({card});
    return kCardMs;
}

int32_t FaShuCollect::YouLing()
{
    HeroCollect& heroes = HeroCollect::Instance();
    // The roster check has to come before the gold is set to 0, or a refused cast would cost the
    // player everything.
    if (!heroes.CanAddHero()) return Refuse(kRosterFull);
    BattleManager::Instance().SetCurrentTotalGold(0);
    const std::vector<int32_t> candidates = HeroIdsOfStar(5, {});
    engine::Random random = Stream("YouLing");
    // With no five-star hero left the cast still counts as used: the gold is gone and the stream's
    // counter has moved.
    if (candidates.empty()) return kHeroMs;
    const int32_t at = random.Range(0, static_cast<int32_t>(candidates.size()));
    heroes.AddHeroListId(std::make_shared<HeroInfo>(candidates[at]), true);
    return kHeroMs;
}

int32_t FaShuCollect::FuWen()
{
    engine::Random random = Stream("FuWen");
    // One suit is drawn for the whole table, so the shown cards all end up alike.
    const std::string& suit = typeList[random.Range(0, static_cast<int32_t>(typeList.size()))];
    const std::vector<CardPtr> cards = TableCards::OnTable();
    for (const CardPtr& card : cards)
        if (card) card->CardColor = suit;
    TableCards::Refresh(cards);
    return kCardMs;
}

int32_t FaShuCollect::ZhanBu()
{
    engine::Random random = Stream("ZhanBu");
    // Gives 1 to 13, one rank for all shown cards.
    const int32_t rank = random.Range(0, 13) + 1;
    const std::vector<CardPtr> cards = TableCards::OnTable();
    for (const CardPtr& card : cards)
        if (card) card->ChangeCardValue(rank);
    TableCards::Refresh(cards);
    BattleManager::Instance().SetPlayerCardNumber(-1);
    return kCardMs;
}

int32_t FaShuCollect::LingZhi()
{
    engine::Random random = Stream("LingZhi");
    const std::vector<HeroInfoPtr>& roster = HeroCollect::Instance().HeroCardList();
    if (roster.empty()) return Refuse(kNoHero);
    std::vector<HeroInfoPtr> candidates;
    // Filtering first gives each weaponless hero the same chance and needs exactly one draw.
    for (const HeroInfoPtr& hero : roster)
        if (hero && !HasWeapon(hero)) candidates.push_back(hero);
    if (candidates.empty()) return Refuse("英雄都有武器，不能使用！");
    const HeroInfoPtr hero = candidates[random.Range(0, static_cast<int32_t>(candidates.size()))];
    WeaponCollect::Instance().HeroAddWeapon(hero, 7, false);
    RefreshHero(hero);
    BattleManager::Instance().SetPlayerCardNumber(-1);
    return kCardMs;
}

// The 20 gold does not depend on the number destroyed: with three live cards in the pack, three go
// and the payment is the same.
int32_t FaShuCollect::HuoJi()
{
    return DestroyThen(5, [] {
        BattleManager::Instance().AddCurrentTotalGold(20, true);
        return PackCardsDestroyed{{}, {}, "获得20金币!"};
    });
}

int32_t FaShuCollect::ShengMingShiZiZhang()
{
    engine::Random random = Stream("ShengMingShiZiZhang");
    HeroCollect& heroes = HeroCollect::Instance();
    const std::size_t count = heroes.HeroCardList().size();
    if (count == 0) return Refuse(kNoHero);
    const HeroInfoPtr chosen = heroes.HeroCardList()[random.Range(0, static_cast<int32_t>(count))];
    // The others leave before the copy is added. The copy is a different object from the kept
    // hero, so this walk would remove it too, unless it is Forever.
    RemoveAllBut(chosen, count);
    const HeroInfoPtr copy = EngineUtils::DeepCopy(chosen);
    if (copy) {
        copy->weaponId = 0;
        heroes.AddHeroListId(copy, true);
    }
    return kRosterMs;
}

int32_t FaShuCollect::AddRedWaxSeal()
{
    return Seal(EWaxSealType::Red);
}

int32_t FaShuCollect::YaoFa()
{
    HeroCollect& heroes = HeroCollect::Instance();
    // Copied by value, because giving the weapon below may change the live roster while these
    // places are still needed.
    const std::vector<HeroInfoPtr> roster = heroes.HeroCardList();
    if (roster.empty()) return Refuse(kNoHero);
    engine::Random random = Stream("YaoFa");
    // This check is also what lets the loop below end: it needs at least one hero without a weapon
    // to find.
    if (std::all_of(roster.begin(), roster.end(), [](const HeroInfoPtr& hero) { return !hero || HasWeapon(hero); }))
        return Refuse("英雄都有武器！");
    const auto count = static_cast<int32_t>(roster.size());
    HeroInfoPtr chosen;
    // Draws again until a weaponless hero comes up, so the number of draws depends on the roster.
    while (!chosen) {
        const HeroInfoPtr drawn = roster[random.Range(0, count)];
        if (drawn && !HasWeapon(drawn)) chosen = drawn;
    }
    WeaponCollect::Instance().HeroAddWeapon(chosen, 6, false);
    RefreshHero(chosen);
    // The weapon's own hook may have changed the roster: walk only the places it still has.
    RemoveAllBut(chosen, std::min(static_cast<std::size_t>(count), heroes.HeroCardList().size()));
    return kCardMs;
}

int32_t FaShuCollect::AddBlueWaxSeal()
{
    return Seal(EWaxSealType::Blue);
}

int32_t FaShuCollect::AddPurpleWaxSeal()
{
    return Seal(EWaxSealType::Purple);
}

// Adds two copies of the selected card to the deck. Each is its own object, so later changes to
// one do not reach the other or the original. The result 0 means used, with no wait.
int32_t FaShuCollect::YinMiShengWu()
{
    const CardPtr card = OneSelected();
    if (!card) return kRefused;
    std::vector<CardPtr> copies;
    for (int i = 0; i < 2; ++i) {
        const CardPtr copy = EngineUtils::DeepCopy(card);
        // The copy takes over the original's fields, so the lost mark is cleared for it to count
        // as a live card.
        copy->IsLost = 0;
        GameCore::Instance().AddCardInAllCard(copy, false);
        copies.push_back(copy);
    }
    PushPayload<EventEnum::OnAddSoldiers>({copies});
    return 0;
}

int32_t FaShuCollect::XinLing()
{
    HeroCollect& heroes = HeroCollect::Instance();
    if (!heroes.CanAddHero()) return Refuse(kRosterFull);
    // Works like YouLing but for six stars, leaves out the ids in remain as well, and costs no
    // gold.
    const std::vector<int32_t> candidates = HeroIdsOfStar(6, GameConfiguredMgr::Instance().remain);
    engine::Random random = Stream("XinLing");
    if (candidates.empty()) return kHeroMs;
    const auto count = static_cast<int32_t>(candidates.size());
    heroes.AddHeroListId(std::make_shared<HeroInfo>(candidates[random.Range(0, count * 100) % count]), true);
    return kHeroMs;
}
