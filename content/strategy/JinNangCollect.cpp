/*
 * Plays strategy cards: Execute finds the row, runs the handler named by its Skill and, only if
 * that returns true, records the use, runs the heroes' hooks and raises the use count. Handlers
 * check their conditions first and return false to keep the card. The record of used entries ties
 * several parts together: Init loads it, Dispose saves it, YuZhe repeats its last entry and
 * JinNangDes names that entry. Payout amounts come from helpers that the description text uses
 * too. Init must run before a card can be played, since it fills the handler table.
 */
#include "content/strategy/JinNangCollect.h"

#include <algorithm>
#include <optional>

#include "battle/fight/RoundData.h"
#include "battle/run/BattleManager.h"
#include "battle/weapons/WeaponCollect.h"
#include "config/DataManager.h"
#include "config/TableLookup.h"
#include "content/families/RefreshCounter.h"
#include "content/families/RosterHooks.h"
#include "content/families/SeededDraws.h"
#include "content/families/TableCards.h"
#include "content/formations/ZhenTuCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/shop/PackageCollect.h"
#include "content/shop/ShopManager.h"
#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "core/save/records/JinNangSaveData.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr const char* kJinNangKind = "JinNang";
constexpr const char* kNothingUsed = "尚未使用任何锦囊或阵图";
// Upper limits of the two gold payouts, applied in RosterSellValue and CappedGold.
constexpr int32_t kSellValueCap = 40;
constexpr int32_t kGoldCap = 20;

// Returns false so that a handler can show its reason and keep the card in one statement.
bool Refuse(const std::string& message)
{
    UIManager::Instance().ShowMessage(message);
    return false;
}

void PlaySound(const char* path)
{
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect(path);
}

void RaiseBagChanged()
{
    EventMgr::Instance().PushEvent(EventEnum::OnRemoveItemFromBag);
}

// The selection when it holds least to most cards; none with the message otherwise.
std::optional<std::vector<CardPtr>> Selection(std::size_t least, std::size_t most, const std::string& message)
{
    std::vector<CardPtr> selected = TableCards::Selected();
    // Null entries go before the count is checked, so the handlers can use the cards without
    // testing them.
    selected.erase(std::remove(selected.begin(), selected.end(), nullptr), selected.end());
    if (selected.size() < least || selected.size() > most) {
        UIManager::Instance().ShowMessage(message);
        return std::nullopt;
    }
    return selected;
}

// The count of nines a hero effect pays for follows a rank change: a card becoming a 9 adds one, a 9
// that stops being one takes one away while there is one to take.
void CountNines(int32_t rankBefore, int32_t rankAfter)
{
    HeroData& heroData = HeroData::Instance();
    // Adding comes before taking away. When a 9 replaces a 9 the count therefore ends where it
    // began, even from 0, where the reverse order would leave it at 1.
    if (rankAfter == 9) heroData.NineToMoney = WrappingAdd(heroData.NineToMoney, 1);
    if (rankBefore == 9 && heroData.NineToMoney > 0) --heroData.NineToMoney;
}

// Ranks wrap from 13 to 1.
int32_t RankRaised(int32_t rank, int32_t by)
{
    // The rank is shifted to start at 0 for the remainder and back again: 12 raised by 2 is 13 %
    // 13 + 1 = 1, and 11 raised by 2 is 12 % 13 + 1 = 13.
    return (rank + by - 1) % 13 + 1;
}

// Can be zero or negative when the bag holds as much as its limit or more, so callers compare with
// <= 0.
int32_t FreeBagSlots()
{
    const Table::GameCfg* settings = Table::DataManager::Instance().GameConfig();
    const BattleManager& run = BattleManager::Instance();
    return (settings ? settings->BagMaxCount : 0) + run.bagAddCount - static_cast<int32_t>(run.LtBag.size());
}

// Nothing offered: used without effect. A full bag: stays, without a message. Else the offers go in
// while the bag has room (the last check shows "背包已满！").
bool PutOffersInBag(const std::vector<ShopItemPtr>& offers)
{
    if (offers.empty()) return true;
    if (FreeBagSlots() <= 0) return false;
    for (const ShopItemPtr& offer : offers) {
        // Room is checked again before each offer, as the previous one may have taken the last
        // slot. With two offers and one free slot the first goes in, the second is dropped, and
        // the card still counts as used.
        if (!ShopManager::Instance().CanAddBaiHuo()) break;
        BattleManager::Instance().OnAddItemToBag(offer);
    }
    return true;
}

// Sums in 64 bits so that many prices cannot overflow before the clamp. Prices of 15, 18 and 12
// add up to 45 and pay 40.
int32_t RosterSellValue()
{
    int64_t total = 0;
    HeroCollect& heroes = HeroCollect::Instance();
    for (const HeroInfoPtr& hero : heroes.HeroCardList())
        if (hero) total += heroes.GetSellPrice(*hero);
    return static_cast<int32_t>(std::clamp<int64_t>(total, 0, kSellValueCap));
}

// Gold of 13 gives 13, 27 gives 20, and a negative amount gives 0.
int32_t CappedGold()
{
    return std::clamp(BattleManager::Instance().CurrentTotalGold, 0, kGoldCap);
}

// Replaces just the first {0}; a text without one comes back unchanged.
std::string WithValue(std::string text, const std::string& value)
{
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// The last used entry split at its colon.
std::pair<std::string, std::string> LastUsed(const std::vector<std::string>& used)
{
    // Needs a non-empty list, which both callers check first. An entry JinNang:12 gives the pair
    // JinNang and 12; an entry without a colon becomes the kind, with an empty id.
    const std::string& last = used.back();
    const auto colon = last.find(':');
    if (colon == std::string::npos) return {last, ""};
    return {last.substr(0, colon), last.substr(colon + 1)};
}

// Accepts a text only if the number uses all of it: 12 is read, while 12a stops after two
// characters and gives none. An empty or too large number makes stoi throw, which also ends as
// none.
std::optional<int32_t> IdOf(const std::string& text)
{
    try {
        std::size_t read = 0;
        const int32_t id = std::stoi(text, &read);
        if (read == text.size()) return id;
    } catch (const std::exception&) {}
    return std::nullopt;
}

}  // namespace

void JinNangCollect::Init()
{
    usedJinNangList.clear();
    PlayerDataManager& saves = PlayerDataManager::Instance();
    if (auto record = saves.LoadFromJsonEx<JinNangSaveData>(PlayerDataConst::JinNangSaveData)) {
        usedJinNangList = record->UsedJinNangList;
    } else {
        // Writes an empty record on the first start, because SaveData saves only when a record
        // exists.
        saves.SaveByJsonEx(PlayerDataConst::JinNangSaveData, JinNangSaveData{});
    }
    RegisterFunction();
}

// Saving has to come before clearing, or the stored list would be emptied.
void JinNangCollect::Dispose()
{
    SaveData();
    usedJinNangList.clear();
}

void JinNangCollect::SaveData()
{
    PlayerDataManager& saves = PlayerDataManager::Instance();
    // Without a record nothing is written, so saving does not bring a deleted one back.
    if (!saves.HasRecord(PlayerDataConst::JinNangSaveData)) return;
    saves.SaveByJsonEx(PlayerDataConst::JinNangSaveData, JinNangSaveData(usedJinNangList));
}

// Builds a new table each time, so running Init again does not add the names twice. The names must
// match the Skill texts of the table rows. Cards that only set an enhancement share Enhance: the
// form with a count takes up to two cards, the short form exactly one.
void JinNangCollect::RegisterFunction()
{
    jinNangSkillDic = std::make_unique<HandlerTable<JnSkillHandle>>();
    auto add = [this](const char* name, JnSkillHandle handler) { jinNangSkillDic->Add(name, std::move(handler)); };
    add("Duoduoyishan", [this] { return Duoduoyishan(); });
    add("Rijindoujin", [this] { return Rijindoujin(); });
    add("Wuzhongshengyou", [this] { return Wuzhongshengyou(); });
    add("Libingmoma", [this] { return Libingmoma(); });
    add("ToBeS", [this] { return ToBe("s"); });
    add("ToBeH", [this] { return ToBe("h"); });
    add("ToBeC", [this] { return ToBe("c"); });
    add("ToBeD", [this] { return ToBe("d"); });
    add("RaiseCardNum", [this] { return RaiseCardNum(); });
    add("ZhaohuanYingxiong", [this] { return ZhaohuanYingxiong(); });
    add("GongjiQianghua", [this] { return Enhance(2, "请选择两张牌", StrengCardTypeEnum::JiangLi); });
    add("GuWuShiqi", [this] { return Enhance(2, "请选择两张牌", StrengCardTypeEnum::BeiLv); });
    add("LostCard", [this] { return LostCard(); });
    add("LuckCard", [this] { return Enhance(2, "请选择2张牌", StrengCardTypeEnum::XingYun); });
    add("YuZhe", [this] { return YuZhe(); });
    add("LianRen", [this] { return Enhance(StrengCardTypeEnum::WanNeng); });
    add("GangTie", [this] { return Enhance(StrengCardTypeEnum::GangTie); });
    add("BoLi", [this] { return Enhance(StrengCardTypeEnum::BoLi); });
    add("BianPai", [this] { return BianPai(); });
    add("GoldCard", [this] { return Enhance(StrengCardTypeEnum::HuangJin); });
    add("ShiTou", [this] { return Enhance(StrengCardTypeEnum::ShiTou); });
    add("BaiZhan", [this] { return Enhance(StrengCardTypeEnum::BaiZhan); });
    add("JiaWuQi", [this] { return JiaWuQi(); });
    add("AddWeapon", [this] { return AddWeapon(); });
    add("HandCardsStrength", [this] { return HandCardsStrength(); });
    add("RasieCardValue", [this] { return RasieCardValue(); });
}

bool JinNangCollect::Execute(int32_t id)
{
    const Table::JinNangCfg* row = Table::Find<Table::TbJinNang>(id);
    if (!row) {
        RyxDebug::LogError("锦囊Id不对:" + std::to_string(id));
        return false;
    }
    const JnSkillHandle* handler = jinNangSkillDic ? jinNangSkillDic->Find(row->Skill) : nullptr;
    if (!handler) {
        RyxDebug::LogError("锦囊技能不对:" + std::to_string(id));
        return false;
    }
    // A false result leaves no trace here: no sound, no record, no hooks and no count.
    if (!(*handler)()) return false;
    PlaySound(AudioConst::Open_Card_Box);
    RyxDebug::Log("使用锦囊,锦囊Id = " + std::to_string(id));
    // Recorded after the handler has run, so YuZhe still sees the entry before its own. The form
    // kind:id is what LastUsed splits again.
    usedJinNangList.push_back(std::string(kJinNangKind) + ":" + std::to_string(id));
    ExecuteHeroes();
    HeroData& heroData = HeroData::Instance();
    // Raised after the hooks, so a hook that reads the count sees the uses before this one,
    // although the record already includes it.
    heroData.JinNangUseCount = WrappingAdd(heroData.JinNangUseCount, 1);
    return true;
}

bool JinNangCollect::Execute(const ShopItemPtr& item)
{
    // A null item is refused without a message or log line.
    return item && Execute(item->ItemId());
}

void JinNangCollect::ExecuteHeroes()
{
    RosterHooks::Run(MagicEventEnum::UseJinNang);
}

// Fills the live value into the texts of three cards and returns the others as they stand. The two
// gold cards ask the same helpers as their handlers, so the text shows what playing the card now
// would pay.
std::string JinNangCollect::JinNangDes(int32_t jinNangID) const
{
    const Table::JinNangCfg* row = Table::Find<Table::TbJinNang>(jinNangID);
    if (!row) {
        RyxDebug::LogError("锦囊Id错误：" + std::to_string(jinNangID));
        return "";
    }
    if (jinNangID == kRepeatCard) {
        std::string name = kNothingUsed;
        if (!usedJinNangList.empty()) {
            const auto [kind, idText] = LastUsed(usedJinNangList);
            const std::optional<int32_t> id = IdOf(idText);
            // Drops the nothing-used text now that an entry exists. If the entry cannot be
            // resolved the name stays empty and an error is logged.
            name.clear();
            // An entry of any other kind is looked up as a chart.
            if (kind == kJinNangKind) {
                const Table::JinNangCfg* used = id ? Table::Find<Table::TbJinNang>(*id) : nullptr;
                if (used)
                    name = used->BossName;
                else
                    RyxDebug::LogError("锦囊Id错误：" + idText);
            } else {
                const Table::ZhenTuCfg* used = id ? Table::Find<Table::TbZhenTu>(*id) : nullptr;
                if (used)
                    name = used->BossName;
                else
                    RyxDebug::LogError("阵图Id错误：" + idText);
            }
        }
        return WithValue(row->Description, name);
    }
    if (jinNangID == kGoldCard) return WithValue(row->Description, std::to_string(CappedGold()));
    if (jinNangID == kHeroValueCard) return WithValue(row->Description, std::to_string(RosterSellValue()));
    return row->Description;
}

// The refresh argument is fixed at 0, so this call passes no use counter of its own.
std::vector<ShopItemPtr> JinNangCollect::GetCanBuyJinNangItem(int32_t count)
{
    std::vector<ShopItemPtr> items;
    for (int32_t id :
         PackageCollect::Instance().JinNangSelect(count, BattleManager::Instance().LevelSum(), kStreamSite, 0))
        items.push_back(std::make_shared<ShopItem>(id, EItemType::JinNang));
    return items;
}

// Keeps the order of the bag, and an id held twice is listed twice.
std::vector<int32_t> JinNangCollect::GetOwnJinNangList() const
{
    std::vector<int32_t> ids;
    for (const ShopItemPtr& item : BattleManager::Instance().LtBag) {
        if (item && item->ItemType() == EItemType::JinNang) ids.push_back(item->ItemId());
    }
    return ids;
}

std::vector<const Table::JinNangCfg*> JinNangCollect::GetRandomJinNangList(int32_t seed) const
{
    engine::Random random(seed);
    return SeededDraws::InsertionShuffle(SeededDraws::RowsOf<Table::TbJinNang>(), random);
}

const Table::JinNangCfg* JinNangCollect::GetJinNangCfg(int32_t ID) const
{
    return Table::Find<Table::TbJinNang>(ID);
}

int32_t JinNangCollect::GetRefreshCount(int32_t round, const std::string& site)
{
    return RefreshCounter::Take(RefreshCounter::JinNangKey(round, site));
}

// Each call takes a step of the counter kept under the name, so a handler opens its stream once
// and makes its later draws from that generator.
engine::Random JinNangCollect::Stream(const std::string& name)
{
    return SeededDraws::ItemStream(kStreamSite, GetRefreshCount(BattleManager::Instance().LevelSum(), name));
}

// Pays the roster's capped sell value without selling anyone. A value of 0 still uses the card up.
bool JinNangCollect::Duoduoyishan()
{
    BattleManager::Instance().AddCurrentTotalGold(RosterSellValue(), true);
    return true;
}

// Doubles the gold up to the cap: 13 becomes 26, while 50 becomes 70.
bool JinNangCollect::Rijindoujin()
{
    BattleManager::Instance().AddCurrentTotalGold(CappedGold(), true);
    return true;
}

bool JinNangCollect::Wuzhongshengyou()
{
    return PutOffersInBag(GetCanBuyJinNangItem(2));
}

bool JinNangCollect::Libingmoma()
{
    return PutOffersInBag(ZhenTuCollect::Instance().GetCanBuyZhenTuItem(kStreamSite, 2));
}

// Takes one to three cards, and the suit is written on the shared card objects, so Refresh only
// has to redraw them.
bool JinNangCollect::ToBe(const std::string& suit)
{
    const auto cards = Selection(1, 3, "需要选择3张牌");
    if (!cards) return false;
    for (const CardPtr& card : *cards) card->CardColor = suit;
    TableCards::Refresh(*cards);
    RaiseBagChanged();
    return true;
}

bool JinNangCollect::RaiseCardNum()
{
    const auto cards = Selection(1, 2, "请选择2张牌");
    if (!cards) return false;
    for (const CardPtr& card : *cards) {
        const int32_t raised = RankRaised(card->CardNum, 1);
        // Has to see the old rank, so it runs before the assignment: 8 to 9 adds a nine, 9 to 10
        // takes one away.
        CountNines(card->CardNum, raised);
        card->CardNum = raised;
    }
    PlaySound(AudioConst::Card_Level);
    TableCards::Refresh(*cards);
    RaiseBagChanged();
    return true;
}

bool JinNangCollect::ZhaohuanYingxiong()
{
    HeroCollect& heroes = HeroCollect::Instance();
    // Checked before the selection, because HeroSelect may lower the run's pending star grants and
    // a refused card must not use one up.
    if (!heroes.CanAddHero()) return Refuse("超出英雄上限!");
    const std::vector<int32_t> ids =
        PackageCollect::Instance().HeroSelect(1, BattleManager::Instance().LevelSum(), kStreamSite, 0);
    // No hero to call: the card stays for a later round.
    if (ids.empty()) return Refuse("暂无可召唤的英雄");
    heroes.AddHeroListId(std::make_shared<HeroInfo>(ids.front()), true);
    RaiseBagChanged();
    return true;
}

bool JinNangCollect::Enhance(std::size_t most, const char* message, StrengCardTypeEnum type)
{
    const auto cards = Selection(1, most, message);
    if (!cards) return false;
    // Replaces the enhancement on each selected card; choosing fewer cards than the limit is
    // allowed.
    for (const CardPtr& card : *cards) card->SetStrengCardTypeEnum(type, true);
    TableCards::Refresh(*cards);
    return true;
}

bool JinNangCollect::Enhance(StrengCardTypeEnum type)
{
    const auto cards = Selection(1, 1, "请选择1张牌");
    if (!cards) return false;
    cards->front()->SetStrengCardTypeEnum(type, true);
    TableCards::Refresh(*cards);
    return true;
}

// Destroys nothing itself: it sends the deck ids of the one or two selected cards with the event
// and leaves the removal to its listeners.
bool JinNangCollect::LostCard()
{
    const auto cards = Selection(1, 2, "请选择两张牌!");
    if (!cards) return false;
    EventMgr::Instance().PushEvent(EventEnum::IDDestroySolider, engine::Args::Of(TableCards::DeckIds(*cards)));
    return true;
}

// Puts a fresh item of the last used card or chart into the bag. The card refuses to repeat
// itself, since that would only hand out another copy of it.
bool JinNangCollect::YuZhe()
{
    if (usedJinNangList.empty()) return Refuse(kNothingUsed);
    const auto [kind, idText] = LastUsed(usedJinNangList);
    if (kind == kJinNangKind && idText == std::to_string(kRepeatCard)) return Refuse("上一张卡也是接二连三");
    const std::optional<int32_t> id = IdOf(idText);
    if (!id) {
        RyxDebug::LogError("锦囊记录不对:" + usedJinNangList.back());
        return false;
    }
    const auto offer = std::make_shared<ShopItem>(*id, kind == kJinNangKind ? EItemType::JinNang : EItemType::ZhenTu);
    // This check shows its own message when the bag is full, so no second one is added here.
    if (!ShopManager::Instance().CanAddBaiHuo()) return false;
    BattleManager::Instance().OnAddItemToBag(offer);
    return true;
}

// Makes the first selected card a likeness of the second, which stays as it is, so the order of
// the selection decides which card is lost. CardValue is not copied: it is what the two events use
// to name each card.
bool JinNangCollect::BianPai()
{
    const auto cards = Selection(2, 2, "请选择2张牌");
    if (!cards) return false;
    const CardPtr& first = (*cards)[0];
    const CardPtr& second = (*cards)[1];
    // Must run before the next line overwrites the first card's rank.
    CountNines(first->CardNum, second->CardNum);
    first->CardNum = second->CardNum;
    first->score = second->score;
    first->CardColor = second->CardColor;
    first->Weapon = second->Weapon;
    first->SetStrengCardTypeEnum(second->statusEnum, true);
    first->AddWaxSeal(second->waxSealType);  // None takes the first card's seal away
    EventMgr& events = EventMgr::Instance();
    events.PushEvent(EventEnum::InvertSoldierRefreshShow, engine::Args::Of(std::vector<int32_t>{first->CardValue}));
    events.PushEvent(EventEnum::InvertSoldierRefreshShow,
                     engine::Args::Of(std::vector<int32_t>{second->CardValue}, false));
    return true;
}

// Gives a weapon to the first hero in roster order that has none. The stream is opened after that
// check, so a refusal takes no counter, whereas a failed roll uses the card and returns true.
bool JinNangCollect::JiaWuQi()
{
    const std::vector<HeroInfoPtr>& roster = HeroCollect::Instance().HeroCardList();
    const auto weaponless =
        std::find_if(roster.begin(), roster.end(), [](const HeroInfoPtr& hero) { return hero && hero->weaponId == 0; });
    if (weaponless == roster.end()) {
        RyxDebug::Log("没有不带武器的英雄");
        return Refuse("没有不带武器的英雄");
    }
    const HeroInfoPtr hero = *weaponless;
    engine::Random random = Stream("JiaWuQi");
    random.Range(0, 1);  // the pick among the one candidate still takes its draw
    // A lucky run succeeds on even draws, one in two; otherwise only multiples of 4 count, one in
    // four.
    const bool success = HeroData::Instance().Lucky ? random.Range(0, 200) % 2 == 0 : random.Range(0, 400) % 4 == 0;
    if (!success) {
        UIManager::Instance().ShowMessage("添加武器失败");
        return true;
    }
    int32_t weapon = random.Range(5, 9);
    // The draw gives 5 to 8 and 7 is turned into 5, so 5 comes up twice as often as 6 or 8.
    if (weapon == 7) weapon = 5;
    WeaponCollect::Instance().HeroAddWeapon(hero, weapon, false);
    EventMgr::Instance().PushEvent(EventEnum::InvertHeroRefreshShow, engine::Args::Of(std::vector<HeroInfoPtr>{hero}));
    UIManager::Instance().ShowMessage("添加武器成功");
    return true;
}

bool JinNangCollect::AddWeapon()
{
    const auto cards = Selection(1, 1, "请选择1张牌");
    if (!cards) return false;
    engine::Random random = Stream("AddWeapon");
    const CardPtr& card = cards->front();
    if (card->Weapon > 0) return Refuse("士兵已有武器!");
    const auto weapons = static_cast<int32_t>(Table::Rows<Table::TbSoldierWeapon>().size());
    // Stops here because the remainder taken further down would divide by zero.
    if (weapons == 0) {
        RyxDebug::LogError("士兵武器表为空");
        return false;
    }
    const bool lucky = HeroData::Instance().Lucky;
    // The roll for success is unseeded, while the weapon itself comes from the seeded stream. The
    // chance is one in three when lucky and one in six otherwise.
    const int32_t roll = engine::UnseededRandom::Range(0, lucky ? 300 : 600);
    if (roll % (lucky ? 3 : 6) != 0) {
        UIManager::Instance().ShowMessage("添加武器失败!");
        return true;
    }
    // Gives 1 to the number of weapons: with 4 rows a draw of 250 leaves 2 and picks weapon 3.
    card->Weapon = random.Range(1, weapons * 100 + 100) % weapons + 1;
    TableCards::Refresh(*cards);
    return true;
}

bool JinNangCollect::HandCardsStrength()
{
    const auto cards = Selection(1, 5, "请选择5张牌");
    if (!cards) return false;
    engine::Random random = Stream("HandCardsStrength");
    const auto& enhancements = Table::Rows<Table::TbStrengCard>();
    const auto k = static_cast<int32_t>(enhancements.size());
    for (const CardPtr& card : *cards) {
        // With an empty table the remainder below has no divisor, so the cards stay unchanged but
        // the card is still used.
        if (k == 0) break;
        // Each card has its own draw, in selection order: with 8 rows a draw of 613 picks index 5.
        card->SetStrengCardTypeEnum(enhancements[random.Range(0, k * 100) % k].ColorType, true);
    }
    TableCards::Refresh(*cards);
    return true;
}

bool JinNangCollect::RasieCardValue()
{
    const auto cards = Selection(1, 2, "请选择2张牌");
    if (!cards) return false;
    for (const CardPtr& card : *cards) {
        // Moves two ranks at once, so a 7 becomes a counted nine, an 8 passes over it to 10, and a
        // 13 becomes 2.
        const int32_t raised = RankRaised(card->CardNum, 2);
        CountNines(card->CardNum, raised);
        card->CardNum = raised;
    }
    TableCards::Refresh(*cards);
    return true;
}
