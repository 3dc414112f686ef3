/*
 * Keeps a run's deck: the store of cards, the draw order over their ids, and the position up to
 * which that order has been dealt. Ids start at 1 and id n sits in slot n - 1 of the store, so a
 * lookup is plain indexing. Init restores the deck from DeckStorage or builds and shuffles a new
 * one; Dealt then walks the order from the position. Store, order, position and hand are written
 * under separate keys. Destroyed cards keep their slot and id and are passed over when dealing.
 */
#include "battle/hands/GameCore.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "battle/deck/DeckCollect.h"
#include "battle/deck/DeckStorage.h"
#include "battle/fight/BattleEvents.h"
#include "battle/fight/GameControl.h"
#include "battle/fight/RoundData.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "config/TableLookup.h"
#include "content/bosses/BossCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/shop/ShopManager.h"
#include "core/codecs/DelimitedText.h"
#include "core/log/RyxDebug.h"
#include "engine/Random.h"

namespace {
constexpr const char* kAllCardArr = "allCardArr";
constexpr const char* kCardPointerArr = "cardPointerArr";
constexpr const char* kCardIndex = "cardindex";
constexpr const char* kHandCards = "handCards";

// Ids joined by ","; nullopt when a piece is not a decimal integer.
std::optional<std::vector<int32_t>> ParseIds(std::string_view text)
{
    // Empty text counts as unreadable here, so callers test for it first where it has a meaning of
    // its own.
    if (text.empty()) return std::nullopt;
    return DelimitedText::ParseInt32Fields(DelimitedText::Split(text, ','));
}

bool IsStone(const Card& card)
{
    return card.statusEnum == StrengCardTypeEnum::ShiTou;
}

// Several rules in Dealt can pick the same card; the scan keeps its id from entering the list
// twice.
void AddOnce(std::vector<int32_t>& list, int32_t id)
{
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}
}  // namespace

// Only an empty entry asks for a default deck outright. A damaged one is tried first, so that
// LoadCardGroup also drops the position and hand that belonged to it.
void GameCore::Init()
{
    const std::string stored = DeckStorage::Instance().GetString(kAllCardArr);
    LoadCardGroup(stored.empty());
}

void GameCore::Dispose()
{
    // Saving comes first, so that the queued snapshot is there when Flush runs.
    SaveData();
    DeckStorage::Instance().Flush();
}

void GameCore::SaveData()
{
    // Without a stored deck there is nothing to update, so a deck whose entry was deleted is not
    // written back.
    if (DeckStorage::Instance().HasKey(kAllCardArr)) Save();
}

void GameCore::ResetStore()
{
    allCardDic.clear();
    cardValueList.clear();
    // This is the last id given out; from 0, the next card gets id 1 and slot 0.
    cardValue = 0;
    destroyCardNum = 0;
}

void GameCore::LoadCardGroup(bool defaultCard)
{
    ResetStore();
    // When LoadStored fails it has not touched the members, so the build below starts from the
    // emptied store.
    if (!defaultCard && LoadStored()) return;
    if (!defaultCard) {
        // The stored position and hand refer to the rejected deck; kept, they would apply to the
        // new deck's ids.
        DeckStorage& storage = DeckStorage::Instance();
        storage.DeleteKey(kCardIndex);
        storage.SetString(kHandCards, "");
        index = 0;
    }
    DeckCollect::Instance().GetConfigCard(BattleManager::Instance().CampId);
    Save();
    Permute();
}

// Parses and checks into locals and changes the members only after the deck has passed. A false
// return therefore leaves the store as ResetStore left it.
bool GameCore::LoadStored()
{
    DeckStorage& storage = DeckStorage::Instance();
    const int32_t storedIndex = storage.GetInt(kCardIndex, 0);
    const std::string text = storage.GetString(kAllCardArr);
    RyxDebug::Log("加载上一把强化后的牌 当前index " + std::to_string(storedIndex));
    RyxDebug::Log(text);

    std::string error;
    std::optional<std::vector<CardPtr>> cards = CardArr::FromJson(text, error);
    const auto n = static_cast<int32_t>(cards ? cards->size() : 0);
    std::vector<int32_t> order;
    // The store's order is its id order; a card under another id would be found as the wrong card.
    for (int32_t id = 1; cards && error.empty() && id <= n; ++id) {
        const int32_t stored = (*cards)[static_cast<size_t>(id - 1)]->CardValue;
        if (stored != id) error = "card " + std::to_string(id) + " is stored under id " + std::to_string(stored);
    }
    if (cards && error.empty()) {
        const std::string pointers = storage.GetString(kCardPointerArr);
        if (pointers.empty()) {
            // Without a stored order the cards are dealt by id: three cards give 1, 2, 3.
            for (int32_t id = 1; id <= n; ++id) order.push_back(id);
        } else if (auto ids = ParseIds(pointers)) {
            // Dealing passes over ids that the store does not hold, so such an id costs nothing; a
            // card that the order misses (or names twice) would be lost or dealt twice, so it is
            // appended once more, or dropped, instead.
            std::vector<bool> seen(static_cast<size_t>(n) + 1, false);
            // With four cards, "3,9,3,1" keeps 3, 9 and 1 and drops the second 3; the loop below
            // then appends 2 and 4, giving 3, 9, 1, 2, 4. The vector has n + 1 entries so that ids
            // index it directly.
            for (const int32_t id : *ids) {
                const bool held = id >= 1 && id <= n;
                if (held && seen[static_cast<size_t>(id)]) {
                    RyxDebug::LogWarning("\"cardPointerArr\" names card " + std::to_string(id) + " twice");
                    continue;
                }
                if (held) seen[static_cast<size_t>(id)] = true;
                order.push_back(id);
            }
            for (int32_t id = 1; id <= n; ++id) {
                if (seen[static_cast<size_t>(id)]) continue;
                RyxDebug::LogWarning("\"cardPointerArr\" misses card " + std::to_string(id) + "; it goes last");
                order.push_back(id);
            }
        } else {
            error = "\"cardPointerArr\" holds a piece that is not a number";
        }
    }
    if (!cards || !error.empty()) {
        RyxDebug::LogError("The stored deck is damaged (" + error + "); a new deck is built");
        return false;
    }

    const std::string hand = storage.GetString(kHandCards);
    // An unreadable hand costs only the hand: the entry is emptied and the deck still loads,
    // whereas an unreadable order rejects the whole deck.
    if (!hand.empty() && !ParseIds(hand)) {
        RyxDebug::LogError("\"handCards\" cannot be read (" + hand + "); the hand is dealt anew");
        storage.SetString(kHandCards, "");
    }

    index = storedIndex;
    for (CardPtr& card : *cards) {
        // Counting up once per card leaves cardValue at n, so the next card added gets id n + 1.
        cardValue = WrappingAdd(cardValue, 1);
        cardValueList.push_back(cardValue);
        // Being dealt or scored belongs to a play in progress, so each loaded card starts without
        // either mark.
        card->IsOut = 0;
        card->IsScoring = false;
        card->RebuildWaxSeal();
        if (card->IsLost == 1) {
            // The count is not read from storage but rebuilt from the cards' own flags, after
            // ResetStore set it to 0.
            destroyCardNum = WrappingAdd(destroyCardNum, 1);
            RyxDebug::Log("加载销毁的牌");
        }
        allCardDic.push_back(std::move(card));
    }
    // The checked order takes the place of the plain id order collected in the loop.
    cardValueList = std::move(order);
    return true;
}

// Copies the cards by value, so the text produced later shows the deck as it was at this call,
// whatever happens to the cards in between. Cards are written in id order, which LoadStored
// insists on; the draw order is not part of it and goes through WritePointers.
void GameCore::Save()
{
    auto snapshot = std::make_shared<std::vector<CardData>>();
    snapshot->reserve(allCardDic.size());
    for (const CardPtr& card : allCardDic) snapshot->push_back(*card);
    DeckStorage& storage = DeckStorage::Instance();
    storage.SetStringLater(kAllCardArr, [snapshot] { return CardArr::ToJson(*snapshot); });
    storage.RequestCheckpoint();
}

// The counterpart of ParseIds, except that an empty list gives empty text, which ParseIds refuses.
std::string GameCore::JoinIds(const std::vector<int32_t>& ids)
{
    std::string text;
    text.reserve(ids.size() * 4);
    // The longest value, -2147483648, takes 11 characters, so the conversion always fits.
    char buffer[16];
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += ',';
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, ids[i]);
        text.append(buffer, result.ptr);
    }
    return text;
}

// Must follow each change to the order, or a reload would deal from the old one. Like Save it
// hands over a copy, but it requests no checkpoint.
void GameCore::WritePointers()
{
    auto snapshot = std::make_shared<std::vector<int32_t>>(cardValueList);
    DeckStorage::Instance().SetStringLater(kCardPointerArr, [snapshot] { return JoinIds(*snapshot); });
}

// A round being resumed keeps its order and position, so dealing goes on where it stopped.
void GameCore::Shuffle(bool freshRound)
{
    if (!freshRound) return;
    index = 0;
    Permute();
}

// Permutes the order as it stands instead of starting again from id order, so the result depends
// on the previous order as well as on the seed. The number and range of the draws are part of the
// result too: changing either changes the deal for a given seed.
void GameCore::Permute()
{
    const int32_t seed =
        SeedCollect::Instance().getRandomSeed(BattleManager::Instance().LevelSum(), DrawSite::Soldier, 0);
    engine::Random random(seed);
    // The cap keeps n * 100 within 32 bits: at most 21474836 cards take part, giving 2147483600.
    const auto n =
        static_cast<int32_t>(std::min<size_t>(cardValueList.size(), std::numeric_limits<int32_t>::max() / 100));
    for (int pass = 0; pass < 3; ++pass) {
        for (int32_t i = 0; i < n; ++i) {
            // The remainder brings the draw back to a slot: with 52 cards, a draw of 137 gives
            // slot 33.
            const int32_t j = random.Range(0, n * 100) % n;
            std::swap(cardValueList[static_cast<size_t>(i)], cardValueList[static_cast<size_t>(j)]);
        }
    }
    WritePointers();
}

// Also false for an id the store does not hold, which is how Dealt steps over foreign ids in a
// stored order.
bool GameCore::IsLiving(int32_t id) const
{
    if (id < 1 || id > static_cast<int32_t>(allCardDic.size())) return false;
    return allCardDic[static_cast<size_t>(id - 1)]->IsLost != 1;
}

// Takes the next living cards from the order, marks them as out and applies the current fight's
// weakening and hiding rules. Returns fewer ids than asked for when the order runs out. Without a
// current fight the cards are dealt with no such rules.
std::vector<int32_t> GameCore::Dealt(int32_t count, const std::vector<CardPtr>&)
{
    std::vector<int32_t> dealt;
    GameControl* fight = GameControl::Current();
    const auto size = static_cast<int32_t>(cardValueList.size());
    if (index < 0) index = 0;
    for (int32_t k = 0; k < count; ++k) {
        while (index < size && !IsLiving(cardValueList[static_cast<size_t>(index)])) ++index;
        if (index >= size) {
            RyxDebug::Log("本局牌都发完啦");
            break;
        }
        const int32_t id = cardValueList[static_cast<size_t>(index)];
        // IsLiving has already checked the range, so id - 1 is an existing slot.
        Card& card = *allCardDic[static_cast<size_t>(id - 1)];
        dealt.push_back(id);
        card.IsOut = 1;
        ++index;
        if (fight) {
            // This rule takes every dealt card, stones included; the colour and picked-card rules
            // below exempt stones.
            if (fight->saleHeroReplyCard) AddOnce(fight->weakenCardList, id);
            if (fight->weakenCardTypeCard && !IsStone(card) &&
                card.CardColor == BossCollect::Instance().weakenCardColor) {
                AddOnce(fight->weakenCardList, id);
            }
            const bool picked = card.CardNum == 1 || card.CardNum == 11 || card.CardNum == 12 || card.CardNum == 13;
            if (fight->weakenPickedCard && !IsStone(card) && picked) AddOnce(fight->weakenCardList, id);
        }
        if (index >= size) {
            RyxDebug::Log("本局牌都发完啦");
            break;
        }
    }
    // These rules work on the whole deal, so they wait until the loop has settled which cards it
    // contains.
    if (fight) {
        if (fight->playCardBackHideCard && fight->isPlayCardDealt) {
            fight->hideCardList.insert(fight->hideCardList.end(), dealt.begin(), dealt.end());
        }
        if (fight->probHideCard) {
            for (const int32_t id : dealt) {
                // Drawn without a seed, so unlike the shuffle the hidden cards are not reproduced
                // by a reloaded run.
                if (engine::UnseededRandom::Range(0, 7) == 0) fight->hideCardList.push_back(id);
            }
        }
        if (fight->alwaysClickOneCard) {
            // Chosen from the size of this deal, so it is a position among the dealt cards and not
            // a card id.
            BossCollect::Instance().clickCardValue =
                engine::UnseededRandom::Range(0, static_cast<int32_t>(dealt.size()));
        }
    }
    RyxDebug::Log("需要发牌数量：" + std::to_string(count) + ",实际发牌数量：" + std::to_string(dealt.size()));
    DeckStorage& storage = DeckStorage::Instance();
    // Dealing moves only the position and leaves the order alone, so the position is all that has
    // to be stored.
    storage.SetInt(kCardIndex, index);
    storage.RequestCheckpoint();
    RyxDebug::Log("发牌阶段 当前index " + std::to_string(index));
    if (index >= size) BattleEvents::ShowMessage("兵营无士兵可出战");
    return dealt;
}

// Registers the card under the next id, places it in the draw order, updates the hero counters and
// then lets the heroes react, so an effect already finds the card in the deck. Returns 0, which is
// no valid id, when there is no card.
int32_t GameCore::AddCardInAllCard(CardPtr card, bool changeIndex)
{
    if (!card) {
        RyxDebug::LogError("AddCardInAllCard: no card");
        return 0;
    }
    cardValue = WrappingAdd(cardValue, 1);
    // A starting deck is no larger than the card table, so the ids beyond its size are soldiers the
    // run gained (the same as "above 52" for the 52-row table, without assuming its size).
    if (cardValue > static_cast<int32_t>(Table::Rows<Table::TbCard>().size()))
        ShopManager::Instance().SetSoldierBuyCount(1);
    // The id must equal the store's size after the push: the 53rd card gets id 53 and lands in
    // slot 52.
    card->CardValue = cardValue;
    allCardDic.push_back(card);
    if (changeIndex) {
        // Inserting at the position makes the new card the next one to be dealt: at index 8 it
        // takes slot 8 and the rest move back by one. The clamp covers a position outside the
        // list, where the iterator would be invalid.
        const auto at = std::clamp<int32_t>(index, 0, static_cast<int32_t>(cardValueList.size()));
        cardValueList.insert(cardValueList.begin() + at, cardValue);
    } else {
        cardValueList.push_back(cardValue);
    }
    WritePointers();
    BattleEvents::RefreshCardPileBtnNum();

    HeroData& heroData = HeroData::Instance();
    // The tests are independent, so one card can raise several counters: a 9 of status GangTie
    // raises both GangTie and NineToMoney.
    if (card->statusEnum == StrengCardTypeEnum::ShiTou) heroData.ShiTou = WrappingAdd(heroData.ShiTou, 1);
    if (card->statusEnum == StrengCardTypeEnum::GangTie) heroData.GangTie = WrappingAdd(heroData.GangTie, 1);
    if (static_cast<int32_t>(card->statusEnum) > 0) heroData.QiangHua = WrappingAdd(heroData.QiangHua, 1);
    if (card->CardNum == 9) heroData.NineToMoney = WrappingAdd(heroData.NineToMoney, 1);

    HeroCollect& heroes = HeroCollect::Instance();
    // Iterates over a copy, so an effect that changes the line-up cannot invalidate this loop.
    const std::vector<HeroInfoPtr> lineUp = heroes.heroCardList;
    for (const HeroInfoPtr& hero : lineUp) {
        if (!hero) continue;
        const Table::HeroCfg* row = heroes.GetHero(hero->tableId);
        if (!row || (static_cast<int32_t>(row->EventType) & static_cast<int32_t>(MagicEventEnum::AddSoldier)) == 0)
            continue;
        // Each hero gets a record of its own, because handlers write into it and one hero's gains
        // must not reach the next.
        auto data = std::make_shared<RoundData>();
        data->currentCard = card;
        data->heroInfo = hero;
        data->EvenType = MagicEventEnum::AddSoldier;
        const RoundDataPtr result = heroes.HeroSkill(data);
        if (result && result->IsTakeEffect) BattleEvents::HeroCardScoreShow(hero, result);
    }
    return cardValue;
}

CardPtr GameCore::GetCard(int32_t id) const
{
    if (id < 1 || id > static_cast<int32_t>(allCardDic.size())) {
        RyxDebug::LogError("GameCore.GetCard: no card " + std::to_string(id));
        return nullptr;
    }
    return allCardDic[static_cast<size_t>(id - 1)];
}

void GameCore::SetCardPlayOut(int32_t id, int32_t type)
{
    // GetCard logs an unknown id and returns null, so such an id changes nothing here.
    if (CardPtr card = GetCard(id)) {
        card->playOutType = type;
        // IsOut runs from 0 for a card not dealt, through 1 set by Dealt, to 2 for one played.
        card->IsOut = 2;
    }
}

// The order still lists destroyed cards, hence the subtraction: 54 ids with 2 destroyed give 52.
// Unsigned arithmetic wraps instead of overflowing.
int32_t GameCore::SoldierCardNum() const
{
    return static_cast<int32_t>(static_cast<uint32_t>(cardValueList.size()) - static_cast<uint32_t>(destroyCardNum));
}

int32_t GameCore::GetAllCardCount() const
{
    return static_cast<int32_t>(cardValueList.size());
}

// Counts what Dealt could still hand out: with order 5, 2, 7, 1, index 1 and card 7 destroyed, the
// answer is 2. A negative position counts from the start, as in Dealt.
int32_t GameCore::CardGroupRemain() const
{
    int32_t remain = 0;
    for (size_t i = static_cast<size_t>(std::max(index, 0)); i < cardValueList.size(); ++i) {
        if (IsLiving(cardValueList[i])) ++remain;
    }
    return remain;
}

void GameCore::ClearCardTempData()
{
    for (const CardPtr& card : allCardDic) card->IsOut = 0;
}

// With the key gone LoadStored reads position 0, so a reload starts at the head of the order.
void GameCore::ClearData()
{
    // The draw order stays: the next round's shuffle permutes it, and a run reloaded between the two
    // rounds must shuffle the same order to deal as the run played through.
    DeckStorage::Instance().DeleteKey(kCardIndex);
}

void GameCore::SaveHandCards(const std::vector<CardPtr>& hand)
{
    std::vector<int32_t> ids;
    ids.reserve(hand.size());
    for (const CardPtr& card : hand) {
        // Null entries are left out, and a hand without cards is stored as empty text.
        if (card) ids.push_back(card->CardValue);
    }
    DeckStorage::Instance().SetString(kHandCards, JoinIds(ids));
}

// Distinguishes an empty hand from an unreadable one: empty text gives an empty vector, damaged
// text gives nullopt. Ids outside the deck are dropped one by one, so the hand can come back
// shorter than it was saved.
std::optional<std::vector<CardPtr>> GameCore::LoadHandCards() const
{
    const std::string text = DeckStorage::Instance().GetString(kHandCards);
    std::vector<CardPtr> hand;
    if (text.empty()) return hand;
    const auto ids = ParseIds(text);
    if (!ids) {
        RyxDebug::LogError("\"handCards\" is damaged: " + text);
        return std::nullopt;
    }
    for (const int32_t id : *ids) {
        if (id < 1 || id > static_cast<int32_t>(allCardDic.size())) {
            RyxDebug::LogWarning("\"handCards\" names a card that does not exist: " + std::to_string(id));
            continue;
        }
        // The hand shares its card objects with the store, so a change made through either is seen
        // by both.
        hand.push_back(allCardDic[static_cast<size_t>(id - 1)]);
    }
    return hand;
}

// Insertion sort in place; the strict comparison keeps cards of equal number in their former
// order. Entries must not be null. The returned reference is the argument itself.
std::vector<CardPtr>& GameCore::SortByNum(std::vector<CardPtr>& cards)
{
    for (size_t i = 1; i < cards.size(); ++i) {
        for (size_t j = i; j > 0 && cards[j - 1]->CardNum > cards[j]->CardNum; --j) std::swap(cards[j - 1], cards[j]);
    }
    return cards;
}

int32_t GameCore::GetColorNum(std::string_view cardColor)
{
    if (cardColor == "h") return 1;
    if (cardColor == "c") return 2;
    if (cardColor == "d") return 3;
    // Any other text gives 0, so an unknown code cannot be told from a remaining colour by the
    // result.
    return 0;
}

std::string GameCore::GetCardTypeName(int32_t type)
{
    switch (type) {
        case 1:
            return "剑";
        case 2:
            return "斧";
        case 3:
            return "盾";
        case 4:
            return "弓";
        default:
            return {};
    }
}

const Table::CardCfg* GameCore::GetCardConfig(int32_t id) const
{
    return Table::Find<Table::TbCard>(id);
}
