/*
 * Builds a playing card from its table row, changes its rank, status, weapon and seal during a
 * run, and turns cards into JSON and back. Status changes and losses also move shared counters in
 * HeroData and GameCore, so those fields should be changed through the setters. The status effects
 * are not here: the status name plus a suffix forms a key into the handler table of
 * StrengCardCollect. In JSON the seal is only its stored type, from which the working seal object
 * is made again.
 */
#include "battle/cards/Card.h"

#include <nlohmann/json.hpp>

#include "battle/cards/StrengCardCollect.h"
#include "battle/cards/WaxSealBase.h"
#include "battle/fight/BattleEvents.h"
#include "battle/hands/GameCore.h"
#include "config/RowReader.h"
#include "config/TableLookup.h"
#include "content/heroes/HeroData.h"
#include "core/log/RyxDebug.h"

namespace {
// Indexed by the numeric value of the status, so the order must follow the enum. The names are
// also the first half of the handler keys: index 4 gives "BoLi_Use" when the card is used.
// Renaming an entry here alone would silently cut off its handlers.
constexpr std::string_view kStrengNames[] = {"Null",    "JiangLi", "BeiLv",    "WanNeng", "BoLi",
                                             "GangTie", "ShiTou",  "HuangJin", "XingYun", "BaiZhan"};

// Having no handler is normal: a missing key, an entry holding another handler type and an empty
// function all end quietly without a call. The caller picks Handle to match what is stored under
// the suffix.
template <class Handle, class Arg>
void RunHandler(StrengCardTypeEnum type, std::string_view suffix, Arg&& arg)
{
    if (type == StrengCardTypeEnum::Null) return;
    std::string key(StrengCardTypeName(type));
    key += suffix;
    auto& table = StrengCardCollect::Instance().htData;
    const auto it = table.find(key);
    if (it == table.end()) return;
    if (const auto* handle = std::get_if<Handle>(&it->second); handle && *handle) (*handle)(std::forward<Arg>(arg));
}
}  // namespace

// The range check matters because a status read from JSON is cast from any integer; such a value
// gets an empty name instead of reading past the array.
std::string_view StrengCardTypeName(StrengCardTypeEnum type)
{
    const auto index = static_cast<int32_t>(type);
    if (index >= 0 && index < static_cast<int32_t>(std::size(kStrengNames))) return kStrengNames[index];
    return {};
}

Card::Card() = default;

// The current and the Origin fields start equal; later changes of rank touch only the current
// ones, so the card's first values remain available.
Card::Card(const Table::CardCfg& row)
{
    TableId = row.Id;
    CardColor = SuitLetter(row.ColorType);
    OriginCardColor = CardColor;
    CardNum = row.Value;
    OriginCardNum = row.Value;
    score = ChipsOfRank(row.Value);
    OriginScore = score;
}

// Returns null, after logging, when the table has no such row, so callers must check the result.
std::shared_ptr<Card> Card::Create(int32_t tableId)
{
    const Table::CardCfg* row = Table::Find<Table::TbCard>(tableId);
    if (!row) {
        RyxDebug::LogError("TbCard has no row " + std::to_string(tableId));
        return nullptr;
    }
    return std::make_shared<Card>(*row);
}

// The seal object is made anew from the stored colour, so a copy of a card whose seal object is missing
// or stale (read back from a save, changed through the stored field) still has a working seal.
Card::Card(const Card& other) : CardData(other)
{
    RebuildWaxSeal();
}

// The base assignment has to come first, since it brings over waxSealType, from which the seal is
// rebuilt. The seal is made with a pointer to its card, so sharing the other card's seal would tie
// this one to the wrong owner.
Card& Card::operator=(const Card& other)
{
    if (this == &other) return *this;
    CardData::operator=(other);
    RebuildWaxSeal();
    return *this;
}

Card::~Card() = default;

// Rank 1 and ranks above 10 give 11, others give themselves: 1 gives 11, 10 gives 10, 13 gives 11.
int32_t Card::ChipsOfRank(int32_t rank)
{
    return (rank == 1 || rank > 10) ? 11 : rank;
}

std::string Card::SuitLetter(CardTypeEnum type)
{
    switch (type) {
        case CardTypeEnum::Jian:
            return "s";
        case CardTypeEnum::Fu:
            return "h";
        case CardTypeEnum::Dun:
            return "c";
        case CardTypeEnum::Gong:
            return "d";
        default:
            return {};
    }
}

// A weakened card gives 0 whatever its bonuses. A ShiTou card leaves out its own score but keeps
// the bonuses: with score 11, HeroScore 5 and ArmsBaseScore 50 a plain card gives 66, a ShiTou
// card 55. Sums wrap on overflow.
int32_t Card::GetScore(bool weakened) const
{
    if (weakened) return 0;
    if (statusEnum == StrengCardTypeEnum::ShiTou)
        return WrappingAdd(WrappingAdd(JinNangScore, HeroScore), ArmsBaseScore);
    return WrappingAdd(WrappingAdd(WrappingAdd(HeroScore, score), JinNangScore), ArmsBaseScore);
}

// The score must follow the rank, so both change together; bonuses stay as they are. Unlike the
// status and seal setters, this does not save.
void Card::ChangeCardValue(int32_t cardNum)
{
    CardNum = cardNum;
    score = ChipsOfRank(cardNum);
}

// Values are set, not added, so repeating an id changes nothing more. An earlier id's bonus is not
// cleared, the Weapon field is not touched, and unknown ids do nothing.
void Card::CardWeaponSkill(int32_t id)
{
    switch (id) {
        case 1:
            ArmsBaseScore = 50;
            break;
        case 2:
            ArmsBaseRate = 10;
            break;
        case 3:
            ArmsMultipliRate = 1.5f;
            break;
        default:
            break;
    }
}

void Card::SetStrengCardTypeEnum(StrengCardTypeEnum type, bool isChange)
{
    // The old status must be counted out before it is overwritten, and the new one counted in
    // after. Going from ShiTou to GangTie lowers ShiTou by 1, raises GangTie by 1 and leaves
    // QiangHua level. With isChange false the counters stay untouched.
    if (isChange) CountStatus(-1);
    statusEnum = type;
    if (isChange) CountStatus(1);
    GameCore::Instance().Save();
}

// Uses the status the card has at the moment of the call. QiangHua counts every status above zero,
// so a ShiTou card moves two counters.
void Card::CountStatus(int32_t count) const
{
    HeroData& heroData = HeroData::Instance();
    if (statusEnum == StrengCardTypeEnum::ShiTou) heroData.ShiTou = WrappingAdd(heroData.ShiTou, count);
    if (statusEnum == StrengCardTypeEnum::GangTie) heroData.GangTie = WrappingAdd(heroData.GangTie, count);
    if (static_cast<int32_t>(statusEnum) > 0) heroData.QiangHua = WrappingAdd(heroData.QiangHua, count);
}

void Card::SetIsLost(int32_t isLost)
{
    // Stops a card already lost from being taken off the counters twice.
    if (isLost == IsLost) return;
    IsLost = isLost;
    // Only a change to 1 counts as a loss; another value is stored with no counter change and no
    // save.
    if (isLost != 1) return;
    HeroData& heroData = HeroData::Instance();
    if (CardNum == 9 && heroData.NineToMoney > 0) --heroData.NineToMoney;
    CountStatus(-1);
    GameCore& deck = GameCore::Instance();
    deck.destroyCardNum = WrappingAdd(deck.destroyCardNum, 1);
    BattleEvents::RefreshCardPileBtnNum();
    deck.Save();
}

// Both the object and its stored type are set, because copying and JSON use only the type.
void Card::AddWaxSeal(EWaxSealType type)
{
    CurWaxSeal = WaxSealBase::Make(this, type);
    waxSealType = type;
    GameCore::Instance().Save();
}

// Relies on waxSealType being up to date. Reading a card from JSON fills that field but does not
// call this.
void Card::RebuildWaxSeal()
{
    CurWaxSeal = WaxSealBase::Make(this, waxSealType);
}

// The handler receives the card itself, so it can change it; the two end handlers below receive
// only the data passed in.
void Card::Use()
{
    RunHandler<GainHandle>(statusEnum, "_Use", *this);
}
void Card::PlayEnd(const std::any& data)
{
    RunHandler<EndHandle>(statusEnum, "_PlayEnd", data);
}
void Card::RoundEnd(const std::any& data)
{
    RunHandler<EndHandle>(statusEnum, "_RoundEnd", data);
}

// Joins the parts that apply with line breaks: attack, weapon, status, seal. An id without a table
// row is logged and its part left out, so the text can be shorter or even empty.
std::string Card::SoldierDes(bool weakened) const
{
    std::string text;
    const auto addPart = [&text](const std::string& part) {
        if (!text.empty()) text += '\n';
        text += part;
    };
    // A ShiTou card shows no attack line, in keeping with GetScore leaving out its own score.
    if (statusEnum != StrengCardTypeEnum::ShiTou) addPart("基础攻击：" + std::to_string(GetScore(weakened)));
    if (Weapon != 0) {
        if (const Table::SoldierWeaponCfg* row = Table::Find<Table::TbSoldierWeapon>(Weapon)) {
            addPart(row->Name + "：" + row->Des);
        } else {
            RyxDebug::LogError("士兵武器ID报错：" + std::to_string(Weapon));
        }
    }
    if (statusEnum != StrengCardTypeEnum::Null) {
        if (const Table::StrengCardConfig* row = Table::Find<Table::TbStrengCard>(static_cast<int32_t>(statusEnum))) {
            addPart(row->Name + "：\n" + row->Des);
        } else {
            RyxDebug::LogError("强化卡牌ID 报错：" + std::string(StrengCardTypeName(statusEnum)));
        }
    }
    if (CurWaxSeal) {
        if (const Table::WaxSealCfg* row = CurWaxSeal->Cfg()) addPart(row->Name + "：\n" + row->Des);
    }
    return text;
}

// A ShiTou card answers 50 in place of its rank, whatever CardNum holds.
int32_t Card::GetCardUsedNum() const
{
    return statusEnum == StrengCardTypeEnum::ShiTou ? 50 : CardNum;
}

namespace CardArr {
namespace {
using Json = nlohmann::ordered_json;

// The member names are the stored format and must match those in CardFromJson. Enums are written
// as numbers, so renumbering them would change the meaning of text already stored.
Json CardToJson(const CardData& card)
{
    Json json;
    json["CardValue"] = card.CardValue;
    json["TableId"] = card.TableId;
    json["CardColor"] = card.CardColor;
    json["OriginCardColor"] = card.OriginCardColor;
    json["CardNum"] = card.CardNum;
    json["OriginCardNum"] = card.OriginCardNum;
    json["IsScoring"] = card.IsScoring;
    json["score"] = card.score;
    json["ArmsBaseScore"] = card.ArmsBaseScore;
    json["ArmsBaseRate"] = card.ArmsBaseRate;
    json["ArmsMultipliRate"] = card.ArmsMultipliRate;
    json["JinNangScore"] = card.JinNangScore;
    json["HeroScore"] = card.HeroScore;
    json["OriginScore"] = card.OriginScore;
    json["IsOut"] = card.IsOut;
    json["playOutType"] = card.playOutType;
    json["Rate"] = card.Rate;
    json["OriginRate"] = card.OriginRate;
    json["XRate"] = card.XRate;
    json["statusEnum"] = static_cast<int32_t>(card.statusEnum);
    json["IsStrength"] = card.IsStrength;
    json["Weapon"] = card.Weapon;
    json["waxSealType"] = static_cast<int32_t>(card.waxSealType);
    json["IsLost"] = card.IsLost;
    json["Gold"] = card.Gold;
    return json;
}

// Reads one member; a missing member keeps the zero value, a member of the wrong kind is an error.
class Reader {
public:
    Reader(const Json& object, std::string& error) : object(object), error(error) {}

    // The number is read as a double and then saturated, so a value too large for the field is
    // clamped instead of wrapping. A null counts as the wrong kind here, while Text accepts it as
    // missing.
    void Int(const char* name, int32_t& field)
    {
        const auto it = object.find(name);
        if (it == object.end()) return;
        if (!it->is_number()) return Fail(name);
        field = Table::SaturateToInt32(it->get<double>());
    }
    void Float(const char* name, float& field)
    {
        const auto it = object.find(name);
        if (it == object.end()) return;
        if (!it->is_number()) return Fail(name);
        field = Table::SaturateToFloat(it->get<double>());
    }
    void Bool(const char* name, bool& field)
    {
        const auto it = object.find(name);
        if (it == object.end()) return;
        if (!it->is_boolean()) return Fail(name);
        field = it->get<bool>();
    }
    void Text(const char* name, std::string& field)
    {
        const auto it = object.find(name);
        if (it == object.end() || it->is_null()) return;
        if (!it->is_string()) return Fail(name);
        field = it->get<std::string>();
    }
    template <class Enum>
    void EnumValue(const char* name, Enum& field)
    {
        // Starting from the present value keeps the field unchanged when the member is missing or
        // of the wrong kind. The number is not checked against the enum's range.
        int32_t value = static_cast<int32_t>(field);
        Int(name, value);
        field = static_cast<Enum>(value);
    }

private:
    void Fail(const char* name)
    {
        // Keeps the first error only; reading continues, so later members are still filled in.
        if (error.empty()) error = std::string("member \"") + name + "\" has the wrong kind";
    }
    const Json& object;
    std::string& error;
};

// The error text doubles as the result, so it must be empty on entry: leftover text would make a
// good card fail. On failure the card may be partly filled.
bool CardFromJson(const Json& json, Card& card, std::string& error)
{
    if (!json.is_object()) {
        error = "a card is not an object";
        return false;
    }
    Reader read(json, error);
    read.Int("CardValue", card.CardValue);
    read.Int("TableId", card.TableId);
    read.Text("CardColor", card.CardColor);
    read.Text("OriginCardColor", card.OriginCardColor);
    read.Int("CardNum", card.CardNum);
    read.Int("OriginCardNum", card.OriginCardNum);
    read.Bool("IsScoring", card.IsScoring);
    read.Int("score", card.score);
    read.Int("ArmsBaseScore", card.ArmsBaseScore);
    read.Int("ArmsBaseRate", card.ArmsBaseRate);
    read.Float("ArmsMultipliRate", card.ArmsMultipliRate);
    read.Int("JinNangScore", card.JinNangScore);
    read.Int("HeroScore", card.HeroScore);
    read.Int("OriginScore", card.OriginScore);
    read.Int("IsOut", card.IsOut);
    read.Int("playOutType", card.playOutType);
    read.Int("Rate", card.Rate);
    read.Int("OriginRate", card.OriginRate);
    read.Int("XRate", card.XRate);
    read.EnumValue("statusEnum", card.statusEnum);
    read.Bool("IsStrength", card.IsStrength);
    read.Int("Weapon", card.Weapon);
    read.EnumValue("waxSealType", card.waxSealType);
    read.Int("IsLost", card.IsLost);
    read.Int("Gold", card.Gold);
    return error.empty();
}

// Get turns an element into a pointer to its fields, or null to skip it, so the array can be
// shorter than the input. Elements are taken by reference, which keeps the returned address valid.
template <class Range, class Get>
std::string Write(const Range& cards, Get get)
{
    Json data = Json::array();
    for (const auto& card : cards) {
        if (const CardData* fields = get(card)) data.push_back(CardToJson(*fields));
    }
    Json root;
    root["data"] = std::move(data);
    return root.dump();
}
}  // namespace

std::string ToJson(const std::vector<CardPtr>& data)
{
    return Write(data, [](const CardPtr& card) -> const CardData* { return card.get(); });
}

std::string ToJson(const std::vector<CardData>& data)
{
    return Write(data, [](const CardData& card) { return &card; });
}

std::optional<std::vector<CardPtr>> FromJson(std::string_view text, std::string& error)
{
    // With exceptions turned off, bad text comes back as a discarded value, tested next.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "not an object";
        return std::nullopt;
    }
    std::vector<CardPtr> cards;
    const auto data = root.find("data");
    // A missing or null list is an empty result, not an error; nullopt is kept for malformed
    // input.
    if (data == root.end() || data->is_null()) return cards;
    if (!data->is_array()) {
        error = "\"data\" is not an array";
        return std::nullopt;
    }
    cards.reserve(data->size());
    for (const Json& item : *data) {
        auto card = std::make_shared<Card>();
        if (!CardFromJson(item, *card, error)) {
            // One bad card rejects the whole list. Numbering starts at 1, so after two good cards
            // the message begins "card 3: ".
            error = "card " + std::to_string(cards.size() + 1) + ": " + error;
            return std::nullopt;
        }
        cards.push_back(std::move(card));
    }
    return cards;
}

// Writes the bare card without the "data" wrapper, so the text belongs to OneFromJson; FromJson
// would find no "data" in it and return an empty list.
std::string OneToJson(const CardData& card)
{
    return CardToJson(card).dump();
}

CardPtr OneFromJson(std::string_view text, std::string& error)
{
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "not JSON";
        return nullptr;
    }
    auto card = std::make_shared<Card>();
    return CardFromJson(json, *card, error) ? card : nullptr;
}

}  // namespace CardArr
