/*
 * Turns a picture-book entry into a Record that a screen can draw without knowing the config
 * tables. Describe chooses the table by book type, RowOf fetches the row, and FromAtlas or Indexed
 * packs the texts with either an atlas sprite name or a picture index. The Show functions at the
 * end translate config ids into those indices. An entry without a row yields a default Record
 * instead of an error.
 */
#include "screens/lobby/book/BookEntry.h"

#include <utility>

#include "config/Tables.h"

namespace BookEntry {

namespace {

// The entry holds its table through a general pointer, so the cast checks that it really is the
// expected kind. With no table or a different one the result is null, which callers must test.
template <class TableType>
const typename TableType::Record* RowOf(const UIBookData& entry)
{
    const auto* table = dynamic_cast<const TableType*>(entry.Cfg());
    return table ? table->GetOrDefault(entry.Id()) : nullptr;
}

// The texts are taken by value and moved in, so the record owns them and does not depend on the
// table row.
Record FromAtlas(std::string name, std::string description, AtlasName atlas, std::string sprite)
{
    Record record{std::move(name), std::move(description)};
    record.source = PictureSource::Atlas;
    record.atlas = atlas;
    record.sprite = std::move(sprite);
    return record;
}

// The index means something only together with source: 0 under WaxSeal and 0 under Strength are
// different pictures.
Record Indexed(std::string name, std::string description, PictureSource source, int index)
{
    Record record{std::move(name), std::move(description)};
    record.source = source;
    record.index = index;
    return record;
}

}  // namespace

Record Describe(const UIBookData& entry)
{
    switch (entry.EBookType()) {
        case EBookType::ZhengLing:
            // Column names differ between tables; here the description and sprite come from the
            // Magic columns, so a case cannot simply be copied for another type.
            if (const auto* row = RowOf<Table::TbZhengLing>(entry))
                return FromAtlas(row->Name, row->MagicDes, AtlasName::ZhengLing, row->MagicName);
            break;
        case EBookType::JinNang:
            if (const auto* row = RowOf<Table::TbJinNang>(entry))
                return FromAtlas(row->BossName, row->Description, AtlasName::JinNang, row->Image);
            break;
        case EBookType::ZhenTu:
            if (const auto* row = RowOf<Table::TbZhenTu>(entry))
                return FromAtlas(row->BossName, row->Description, AtlasName::ZhenTu, row->Image);
            break;
        case EBookType::FaShu:
            if (const auto* row = RowOf<Table::TbFaShu>(entry))
                return FromAtlas(row->BossName, row->Description, AtlasName::FaShu, row->PicPath);
            break;
        case EBookType::Package:
            if (const auto* row = RowOf<Table::TbPackage>(entry))
                return FromAtlas(row->Name, row->Des, AtlasName::LiHe, row->Image);
            break;
        case EBookType::GongPin:
            if (const auto* row = RowOf<Table::TbGongPin>(entry))
                return FromAtlas(row->LabelName, row->LabelDes, AtlasName::GongPin, row->LabelImage);
            break;
        case EBookType::Boss:
            // Built by hand because a boss also carries a level, and its sprite goes with the Boss
            // source without naming an atlas.
            if (const auto* row = RowOf<Table::TbBossCard>(entry)) {
                Record record{row->BossName, row->BossDes, PictureSource::Boss};
                record.sprite = row->BossImage;
                record.level = row->Level;
                return record;
            }
            break;
        case EBookType::Strength:
            if (const auto* row = RowOf<Table::TbStrengCard>(entry))
                return Indexed(row->Name, row->Des, PictureSource::Strength, StrengShow(row->Id));
            break;
        case EBookType::WaxSeal:
            if (const auto* row = RowOf<Table::TbWaxSeal>(entry))
                return Indexed(row->Name, row->Des, PictureSource::WaxSeal, WaxShow(row->Id));
            break;
        case EBookType::Weapon:
            // Two tables share this book type and the subtype decides between them. The ids
            // overlap in range but not in meaning, so each branch has its own source and its own
            // id translation.
            if (entry.SubType() != UIBookData::HeroWeapon) {
                if (const auto* row = RowOf<Table::TbSoldierWeapon>(entry))
                    return Indexed(row->Name, row->Des, PictureSource::SoldierWeapon, SoliderWeaponShow(row->Id));
            } else if (const auto* row = RowOf<Table::TbWeapon>(entry)) {
                return Indexed(row->Name, row->MagicDes, PictureSource::HeroWeapon, BossWeaponShow(row->Id));
            }
            break;
        // Hero entries get the default record, just like entries whose row is not found.
        case EBookType::Hero:
            break;
    }
    return {};
}

// Id 2 gives 1 and id 9 gives 8, while 1 and 10 both give 0, so results stay within 0 to 8.
int StrengShow(int id)
{
    // The enhancement kinds run from 2 (rate) to 9 (veteran); the reward card and anything else share 0.
    return id >= 2 && id <= 9 ? id - 1 : 0;
}

// Id 2 gives 1 and id 4 gives 3; results stay within 0 to 3.
int WaxShow(int id)
{
    // Red 2, blue 3, purple 4; the gold seal and anything else share 0.
    return id >= 2 && id <= 4 ? id - 1 : 0;
}

// Written out as a switch because the order of the pictures does not follow the ids: 7 and 8 come
// before 5 and 6. An unknown id shows the same picture as 7.
int BossWeaponShow(int id)
{
    switch (id) {
        case 7:
            return 0;
        case 8:
            return 1;
        case 5:
            return 2;
        case 6:
            return 3;
        default:
            return 0;
    }
}

// Shifts ids 1 to 3 down to 0 to 2. Index 0 is both the picture of id 1 and the fallback, so an id
// of 4 looks like id 1.
int SoliderWeaponShow(int id)
{
    return id >= 1 && id <= 3 ? id - 1 : 0;
}

}  // namespace BookEntry
