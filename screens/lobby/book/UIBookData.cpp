/*
 * Settles an entry's lock at construction and finds the config table behind its kind. The lock of
 * a hero is read once, from the list held by GameConfiguredMgr, and later changes to that list
 * don't reach the entry; Unlock has to be called for that. The table is looked up afresh on each
 * Cfg call, so an entry may be built before its table is loaded.
 */
#include "screens/lobby/book/UIBookData.h"

#include <algorithm>

#include "config/DataManager.h"
#include "config/Tables.h"
#include "net/GameConfiguredMgr.h"

namespace {

template <class T>
const Table::IVOFun* Loaded()
{
    return Table::DataManager::Instance().GetData<T>();
}

}  // namespace

UIBookData::UIBookData(int id, ::EBookType eBookType) : eBookType(eBookType), id(id)
{
    if (eBookType != ::EBookType::Hero) return;
    const std::vector<int32_t>& remain = GameConfiguredMgr::Instance().remain;
    lockItem = std::find(remain.begin(), remain.end(), id) != remain.end();
}

// Delegates first so that the lock is settled in one place; subType follows in the body because a
// delegating constructor can't initialise members as well.
UIBookData::UIBookData(int id, ::EBookType eBookType, int subType) : UIBookData(id, eBookType)
{
    this->subType = subType;
}

const Table::IVOFun* UIBookData::Cfg() const
{
    switch (eBookType) {
        case ::EBookType::Hero:
            return Loaded<Table::TbHero>();
        case ::EBookType::ZhengLing:
            return Loaded<Table::TbZhengLing>();
        case ::EBookType::JinNang:
            return Loaded<Table::TbJinNang>();
        case ::EBookType::ZhenTu:
            return Loaded<Table::TbZhenTu>();
        case ::EBookType::FaShu:
            return Loaded<Table::TbFaShu>();
        case ::EBookType::Boss:
            return Loaded<Table::TbBossCard>();
        case ::EBookType::Strength:
            return Loaded<Table::TbStrengCard>();
        case ::EBookType::WaxSeal:
            return Loaded<Table::TbWaxSeal>();
        case ::EBookType::Weapon:
            // Any subType but 0 picks the soldier table. A weapon entry built without a subType
            // keeps the default 0 and so reads the hero-weapon table.
            return subType != HeroWeapon ? Loaded<Table::TbSoldierWeapon>() : Loaded<Table::TbWeapon>();
        case ::EBookType::Package:
            return Loaded<Table::TbPackage>();
        case ::EBookType::GongPin:
            return Loaded<Table::TbGongPin>();
    }
    // Reached only by a value outside the listed kinds.
    return nullptr;
}
