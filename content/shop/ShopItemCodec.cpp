/*
 * Turns offers into the text kept in saves and back. There are two forms: the single form keeps
 * only type and id, while the list form also keeps the price rate and what a hero or soldier card
 * needs to be rebuilt. AppendEntry and DecodeEntry mirror each other field by field, so a change
 * of order or count in one must be made in the other.
 */
#include "content/shop/ShopItemCodec.h"

#include "content/heroes/HeroCollect.h"
#include "core/codecs/DelimitedText.h"

namespace ClassExtend {

namespace {

std::string Field(int32_t value)
{
    return std::to_string(value);
}

void AppendEntry(std::string& out, const ShopItem& item)
{
    out += Field(static_cast<int32_t>(item.ItemType()));
    out += ':';
    out += Field(item.ItemId());
    // The kind decides the layout after type and id. A hero 12 with weapon 3, rate 1 and type 0
    // becomes "0:12:3:1:0". Without its hero or card, an offer still writes zeros, which keeps the
    // field count right.
    switch (item.ItemType()) {
        case EItemType::Hero:
            out += ':' + Field(item.heroInfo ? item.heroInfo->weaponId : 0);
            out += ':' + Field(item.PriceRate());
            out += ':' + Field(item.heroInfo ? item.heroInfo->HeroType : 0);
            break;
        case EItemType::Solider:
            out += ':' + Field(item.PriceRate());
            out += ':' + Field(item.soliderCard ? static_cast<int32_t>(item.soliderCard->statusEnum) : 0);
            out += ':' + Field(item.soliderCard ? static_cast<int32_t>(item.soliderCard->waxSealType) : 0);
            out += ':' + Field(item.soliderCard ? item.soliderCard->Weapon : 0);
            break;
        default:
            out += ':' + Field(item.PriceRate());
            break;
    }
}

// None when the entry is damaged (the caller logs it).
ShopItemPtr DecodeEntry(std::string_view entry)
{
    auto fields = DelimitedText::ParseInt32Fields(DelimitedText::Split(entry, ':'));
    // Every layout has at least type, id and one more field, so f[0] to f[2] can be read below
    // without further checks.
    if (!fields || fields->size() < 3) return nullptr;
    const std::vector<int32_t>& f = *fields;
    const auto type = static_cast<EItemType>(f[0]);
    auto item = std::make_shared<ShopItem>(f[1], type);
    if (type == EItemType::Solider) {
        if (f.size() < 6) return nullptr;
        CardPtr card = Card::Create(f[1]);
        if (!card) return nullptr;
        card->statusEnum = static_cast<StrengCardTypeEnum>(f[3]);
        card->waxSealType = static_cast<EWaxSealType>(f[4]);
        // Runs after the seal type is set, and only for a card that has a seal.
        if (card->waxSealType != EWaxSealType::None) card->RebuildWaxSeal();
        card->Weapon = f[5];
        item->soliderCard = std::move(card);
        item->SetPriceRate(f[2]);
    } else if (type == EItemType::Hero) {
        // A hero whose row is gone (after a content update) is dropped like a damaged entry.
        if (f.size() < 4 || !HeroCollect::Instance().GetHero(f[1])) return nullptr;
        auto hero = std::make_shared<HeroInfo>(f[1], f[2], f[3]);
        // The fifth field is optional: "0:12:3:1" loads as a hero of type 0.
        hero->SetHeroType(f.size() >= 5 ? f[4] : 0);
        item->heroInfo = std::move(hero);
        // Must follow the assignment of heroInfo, since SetPriceRate passes the rate on only to a
        // hero already attached.
        item->SetPriceRate(f[3]);
    } else {
        item->SetPriceRate(f[2]);
    }
    return item;
}

}  // namespace

// A missing offer becomes empty text, which StringToItem turns back into null without logging. The
// rate is not written, so a restored offer has rate 1.
std::string ItemToString(const ShopItemPtr& item)
{
    if (!item) return "";
    return Field(static_cast<int32_t>(item->ItemType())) + "," + Field(item->ItemId());
}

ShopItemPtr StringToItem(std::string_view text)
{
    if (text.empty()) return nullptr;
    auto fields = DelimitedText::Split(text, ',');
    auto type = fields.size() >= 2 ? DelimitedText::ParseInt32(fields[0]) : std::nullopt;
    auto id = fields.size() >= 2 ? DelimitedText::ParseInt32(fields[1]) : std::nullopt;
    if (!type || !id) {
        DelimitedText::LogSkipped("StringToItem", 0, text);
        return nullptr;
    }
    // The text has the type first, while the constructor takes the id first.
    return std::make_shared<ShopItem>(*id, *type);
}

std::string ListToString(const std::vector<ShopItemPtr>& items)
{
    std::string text;
    bool first = true;
    for (const ShopItemPtr& item : items) {
        // Skipped before the comma is written, so a null entry leaves no empty field: null, a, b
        // gives "a,b".
        if (!item) continue;
        if (!first) text += ',';
        first = false;
        AppendEntry(text, *item);
    }
    return text;
}

// Offers that cannot be rebuilt are left out and later ones move up, so the result can be shorter
// than the saved row. The index given to the log is the position in the text.
std::vector<ShopItemPtr> StringToList(std::string_view text)
{
    std::vector<ShopItemPtr> items;
    auto entries = DelimitedText::Split(text, ',');
    DelimitedText::SkippedEntries skipped("StringToList");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (ShopItemPtr item = DecodeEntry(entries[i])) {
            items.push_back(std::move(item));
        } else {
            skipped.Add(i, entries[i]);
        }
    }
    return items;
}

}  // namespace ClassExtend
