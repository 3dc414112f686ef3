/*
 * Checks the tips panel for each kind of book entry, and then that pictures loaded asynchronously
 * end up on the right widget. The tips tests pass an entry from UIBookManager to the panel and
 * compare the name, text, picture and layout with the table row behind it. The last test spawns
 * pooled widgets directly and gives them several entries in a row, with one picture loaded
 * beforehand so that the answers come back out of order. SetUp rebuilds the book with nothing
 * missing, and that must happen before any entry is taken from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "screens/book/BookFixture.h"
#include "screens/lobby/book/UIBookHeroItem.h"
#include "screens/lobby/book/UIBookItem.h"
#include "screens/lobby/book/UIBookManager.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

const std::string Tips = "Canvas/4/UIBookItemTipsPanel(Clone)";

class BookTipsTest : public BookFixture {
protected:
    void SetUp() override
    {
        BookFixture::SetUp();
        Rebuild({});
    }
    // Closes the panel before showing it, so each call is a new opening with its own entry and
    // nothing left by the previous case can satisfy the checks. The 0.4 s gives the panel time to
    // open and fill.
    void ShowTips(const UIBookDataPtr& entry)
    {
        UIManager::Instance().Close(UIID::UIBookItemTipsPanel);
        UIManager::Instance().Show(UIID::UIBookItemTipsPanel, engine::Args::Of(entry));
        driver->Seconds(0.4);
    }
    engine::Vector3 ScaleOf(const std::string& path) const { return driver->Find(path)->Rect().LocalScale(); }
};

TEST_F(BookTipsTest, EachKindShowsItsRecordAndPicture)
{
    const UIBookManager& book = UIBookManager::Instance();
    // The entry is picked by its zero-based place in the book's list, the expected texts by table
    // id, and the two need not match: enhancement [8] is row 9, but the first boss is row 3 and
    // the first weapon is row 5.
    const struct {
        const char* what;
        UIBookDataPtr entry;
        std::string name;
        std::string description;
        bool boss;
        // Scale and height belong to the ordinary picture, so the values in the boss case are
        // never compared.
        float scale;
        float y;
        const char* sprite;  // the picture shown, when it comes from the tips' own lists
    } cases[] = {
        {"strategy card", book.JinNangBookDatas()[0], Table::Find<Table::TbJinNang>(1)->BossName,
         Table::Find<Table::TbJinNang>(1)->Description, false, 2.5f, 468.f, nullptr},
        {"decree", book.ZhengLingBookDatas()[0], Table::Find<Table::TbZhengLing>(1)->Name,
         Table::Find<Table::TbZhengLing>(1)->MagicDes, false, 2.5f, 450.f, nullptr},
        {"boss", book.BossBookDatas()[0], Table::Find<Table::TbBossCard>(3)->BossName,
         Table::Find<Table::TbBossCard>(3)->BossDes, true, 2.5f, 450.f, nullptr},
        {"enhancement 9", book.StrengthBookDatas()[8], Table::Find<Table::TbStrengCard>(9)->Name,
         Table::Find<Table::TbStrengCard>(9)->Des, false, 1.7f, 485.f, "streng_9"},
        {"enhancement 1", book.StrengthBookDatas()[0], Table::Find<Table::TbStrengCard>(1)->Name,
         Table::Find<Table::TbStrengCard>(1)->Des, false, 1.7f, 485.f, "streng_1"},
        {"wax seal", book.WaxSealBookDatas()[1], Table::Find<Table::TbWaxSeal>(2)->Name,
         Table::Find<Table::TbWaxSeal>(2)->Des, false, 3.2f, 434.f, "wax_red"},
        {"hero weapon 5", book.WeaponBookDatas()[0], Table::Find<Table::TbWeapon>(5)->Name,
         Table::Find<Table::TbWeapon>(5)->MagicDes, false, 1.7f, 485.f, "weapon_hero_5"},
        {"package", book.PackageBookDatas()[0], Table::Find<Table::TbPackage>(1)->Name,
         Table::Find<Table::TbPackage>(1)->Des, false, 2.5f, 423.f, nullptr},
        {"tribute", book.GongPinBookDatas()[0], Table::Find<Table::TbGongPin>(1)->LabelName,
         Table::Find<Table::TbGongPin>(1)->LabelDes, false, 2.5f, 500.f, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShowTips(c.entry);
        EXPECT_EQ(driver->TextOf(Tips + "/Box/Name"), c.name);
        EXPECT_EQ(driver->TextOf(Tips + "/Box/Des"), c.description);
        EXPECT_EQ(driver->IsActive(Tips + "/Boss"), c.boss);
        EXPECT_EQ(driver->IsActive(Tips + "/BossDi"), c.boss);
        EXPECT_EQ(driver->IsActive(Tips + "/Item"), !c.boss);
        if (c.boss) {
            EXPECT_EQ(driver->SpriteOf(Tips + "/BossDi"), "Hero/bg_lan.png") << "level 1 takes the blue frame";
            // A boss is drawn by its own pair of objects while Item is inactive, so the checks of
            // Item's scale, position and sprite below do not apply.
            continue;
        }
        EXPECT_FLOAT_EQ(ScaleOf(Tips + "/Item").x, c.scale);
        EXPECT_FLOAT_EQ(driver->AnchoredPositionOf(Tips + "/Item").y, c.y);
        // A null sprite means the case makes no claim about the picture's name; its scale and
        // position have been checked all the same.
        if (c.sprite) {
            EXPECT_EQ(driver->SpriteOf(Tips + "/Item"), c.sprite);
        }
    }
    ShowTips(book.JinNangBookDatas()[2]);
    EXPECT_TRUE(driver->Screenshot(Shot("book_item_tips.png")));
    ShowTips(book.BossBookDatas()[12]);
    EXPECT_TRUE(driver->Screenshot(Shot("book_boss_tips.png")));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BookTipsTest, TipsWithoutAnEntryShowNothingNew)
{
    ShowTips(UIBookManager::Instance().JinNangBookDatas()[0]);
    // Kept to prove that a proper opening does fill the name. Without it, the empty name expected
    // below would also pass if the panel never wrote any text.
    const std::string shown = driver->TextOf(Tips + "/Box/Name");
    UIManager::Instance().Close(UIID::UIBookItemTipsPanel);
    // The argument has the wrong type, a string where an entry belongs. The panel must open
    // without taking it and without showing the entry from the opening before.
    UIManager::Instance().Show(UIID::UIBookItemTipsPanel, engine::Args::Of(std::string("not an entry")));
    driver->Seconds(0.3);
    EXPECT_TRUE(driver->TextOf(Tips + "/Box/Name").empty()) << "a fresh panel keeps its template's texts";
    EXPECT_FALSE(shown.empty());
}

// A picture that arrives for an entry its widget no longer shows is dropped: the hero picture of
// the first entry loads while the second one's is already in, and the widget keeps the second.
TEST_F(BookTipsTest, ALatePictureNeverLandsOnAnotherEntry)
{
    const UIBookManager& book = UIBookManager::Instance();
    const UIBookDataPtr first = book.HeroBookDatas()[0];
    const UIBookDataPtr second = book.HeroBookDatas()[1];
    const std::string secondPicture = "Hero/" + Table::Find<Table::TbHero>(second->Id())->MagicName + ".png";
    // The load path has no extension while the sprite's name keeps it, so the last four characters
    // are cut: "Hero/X.png" is requested as "Hero/X". The null callback makes this a plain
    // preload, which puts the second hero's picture in before the tile asks for it.
    AaMgr::Instance().LoadSpriteAsync(secondPicture.substr(0, secondPicture.size() - 4), nullptr);
    driver->Seconds(0.2);

    UIBookHeroItem* tile = nullptr;
    ObjectPoolManager::Instance()->Spawn<UIBookHeroItem>("UIBookPanel/UIBookHeroItem", layer,
                                                         [&](UIBookHeroItem* t) { tile = t; });
    driver->Seconds(0.3);
    ASSERT_NE(tile, nullptr);
    // Both entries are set with no frame in between, so the first picture is still on its way when
    // the tile moves on to the second. The 0.3 s afterwards lets the late one arrive before the
    // sprite is read.
    tile->SetData(first, true);
    tile->SetData(second, true);
    driver->Seconds(0.3);
    EXPECT_EQ(tile->hero->SpriteName(), secondPicture) << "the reused tile shows its own hero";

    tile->SetData(book.HeroBookDatas()[2], true);  // a picture not loaded yet
    // Dispose hands the tile back while its picture is still loading. The name is taken right
    // after that, so whatever Dispose leaves on the tile is the reference and only a later change
    // fails the test.
    tile->Dispose();
    const std::string pooledWith = tile->hero->SpriteName();
    driver->Seconds(0.3);
    EXPECT_EQ(tile->hero->SpriteName(), pooledWith) << "a pooled tile takes no late picture";

    UIBookItem* row = nullptr;
    ObjectPoolManager::Instance()->Spawn<UIBookBossItem>("UIBookPanel/UIBookBossItem", layer,
                                                         [&](UIBookBossItem* r) { row = r; });
    driver->Seconds(0.3);
    ASSERT_NE(row, nullptr);
    // Boss 20 is set first with nothing preloaded for it and boss 0 second with its picture
    // already in, which repeats the hero tile's race for the list row's own picture code.
    const UIBookDataPtr bossA = book.BossBookDatas()[20];
    const UIBookDataPtr bossB = book.BossBookDatas()[0];
    const std::string bossBPicture = "Hero/" + Table::Find<Table::TbBossCard>(bossB->Id())->BossImage + ".png";
    AaMgr::Instance().LoadSpriteAsync(bossBPicture.substr(0, bossBPicture.size() - 4), nullptr);
    driver->Seconds(0.2);
    row->SetData(bossA);
    row->SetData(bossB);
    driver->Seconds(0.3);
    EXPECT_EQ(row->item->SpriteName(), bossBPicture) << "the boss row shows its own boss";
}

}  // namespace
