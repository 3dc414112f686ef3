#pragma once
// What a row and the item tips show of an entry that is not a hero: its name and description from
// its own table, and where its picture comes from. The row and the tips panel read the same record,
// so they never disagree on a name or a picture.
#include <string>

#include "core/assets/AtlasName.h"
#include "screens/lobby/book/UIBookData.h"

namespace BookEntry {

enum class PictureSource {
    None,           // nothing is drawn (a hero, or a row that is missing)
    Atlas,          // the sprite `sprite` of the atlas `atlas`
    Boss,           // the hero picture `sprite` with the frame of `level`
    Strength,       // the enhancement picture `index`
    WaxSeal,        // the wax seal picture `index`
    HeroWeapon,     // the hero weapon picture `index`
    SoldierWeapon,  // the soldier weapon picture `index`
};

struct Record {
    std::string name;
    std::string description;
    PictureSource source = PictureSource::None;
    AtlasName atlas = AtlasName::Common;
    std::string sprite;
    int level = 0;
    int index = 0;
};

// The record of the entry; source None when its table is not loaded or lacks the row.
Record Describe(const UIBookData& entry);

// The picture index of an id; ids outside a list's mapping show picture 0.
int StrengShow(int id);
int WaxShow(int id);
int BossWeaponShow(int id);
int SoliderWeaponShow(int id);

}  // namespace BookEntry
