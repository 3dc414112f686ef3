#pragma once
// One entry of the picture book: its kind, its row id in the kind's table, for weapons whether it
// is a hero or a soldier weapon, and for heroes whether the hero is still to be won (locked).
// Entries are shared: the catalogue's lists and the lists a page or a filter hands out hold the same
// entries, so unlocking a hero shows on every list that holds it.
#include <memory>
#include <utility>
#include <vector>

namespace Table {
class IVOFun;
}

enum class EBookType {
    Hero = 0,
    ZhengLing = 1,
    JinNang = 2,
    ZhenTu = 3,
    FaShu = 4,
    Boss = 5,
    Strength = 6,
    WaxSeal = 7,
    Weapon = 8,
    Package = 9,
    GongPin = 10,
};

inline constexpr int BookTypeCount = 11;

class UIBookData {
public:
    static constexpr int HeroWeapon = 0;
    static constexpr int SoldierWeapon = 1;

    // A hero entry is locked exactly when the server's list of heroes still to be drawn holds its id
    // at this moment; every other kind is never locked.
    UIBookData(int id, ::EBookType eBookType);
    UIBookData(int id, ::EBookType eBookType, int subType);

    ::EBookType EBookType() const { return eBookType; }
    int SubType() const { return subType; }
    int Id() const { return id; }
    bool LockItem() const { return lockItem; }
    void Unlock(bool lock) { lockItem = lock; }

    // The loaded table of the entry's kind (the soldier-weapon table for a soldier weapon); none while
    // it is not loaded. Readers cast it to the table they expect.
    const Table::IVOFun* Cfg() const;

private:
    ::EBookType eBookType;
    int subType = 0;
    int id;
    bool lockItem = false;
};

using UIBookDataPtr = std::shared_ptr<UIBookData>;
using BookDataList = std::vector<UIBookDataPtr>;

// One row of the decree page: a decree and the decree it unlocks, when that one is listed.
struct ZhengLingGroupBookData {
    ZhengLingGroupBookData(UIBookDataPtr first, UIBookDataPtr second)
        : mBookData1(std::move(first)), mBookData2(std::move(second))
    {}
    UIBookDataPtr mBookData1;
    UIBookDataPtr mBookData2;
};
