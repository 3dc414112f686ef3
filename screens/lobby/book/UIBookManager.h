#pragma once
// The picture book's catalogue: one list of entries per kind, built from the configuration tables,
// with the heroes' lock state read from the server's list of heroes still to be drawn. Rebuilt at
// every owned-heroes answer (SetData), emptied at every entry into the lobby (Clear).
//
// The lists are the catalogue's own: what it hands out (filters, decree pairs) is always a new list
// of the same shared entries, so a page that sorts or trims its list never reorders the catalogue.
#include <vector>

#include "core/singleton/Singleton.h"
#include "screens/lobby/book/UIBookData.h"

class UIBookManager : public Singleton<UIBookManager> {
public:
    // The fixed weapon entries: hero weapons first, then soldier weapons.
    static constexpr int HeroWeaponIds[] = {5, 6, 7, 8};
    static constexpr int SoldierWeaponIds[] = {1, 2, 3};
    // Bosses the book leaves out: the city guards of the ordinary rounds.
    static constexpr int UnlistedBossIds[] = {1, 2};

    void Init() override {}
    void Dispose() override;

    void SetData() { GetList(); }
    void GetList();
    void Clear();

    const BookDataList& HeroBookDatas() const { return lists[0]; }
    const BookDataList& ZhengLingBookDatas() const { return lists[1]; }
    const BookDataList& JinNangBookDatas() const { return lists[2]; }
    const BookDataList& ZhenTuBookDatas() const { return lists[3]; }
    const BookDataList& FaShuBookDatas() const { return lists[4]; }
    const BookDataList& BossBookDatas() const { return lists[5]; }
    const BookDataList& StrengthBookDatas() const { return lists[6]; }
    const BookDataList& WaxSealBookDatas() const { return lists[7]; }
    const BookDataList& WeaponBookDatas() const { return lists[8]; }
    const BookDataList& PackageBookDatas() const { return lists[9]; }
    const BookDataList& GongPinBookDatas() const { return lists[10]; }
    // The list of a kind; an empty one for a value outside the kinds.
    const BookDataList& BookDatas(EBookType type) const;

    // Star 0 keeps every star, star s the heroes of s + 2 stars; type 0 keeps all, 1 the collected
    // heroes, any other value the locked ones. Always a new list, in catalogue order.
    BookDataList GetHeroList(int star, int type) const;
    // Marks the first hero entry of the id collected; nothing for an id without an entry.
    void UnlockHero(int heroId);
    // Each listed decree that unlocks another starts a row; its second half is the unlocked decree
    // when that one is listed, else none.
    std::vector<ZhengLingGroupBookData> GetZhengLingGroupList() const;

private:
    std::vector<BookDataList> lists = std::vector<BookDataList>(BookTypeCount);
};
