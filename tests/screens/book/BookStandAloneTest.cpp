/*
 * Opens the gallery, the hero detail and the book's separate list panels through UIManager, each
 * on its own path under the canvas, and compares what they show with the hero table or with fixed
 * totals. Every test starts from a book rebuilt with nothing missing, so the counters read full.
 * Time moves only when the driver steps it: a panel is shown, frames are run, and only then are
 * texts, sprites and children read. Panels are closed between cases so that the next opening has
 * to fill them again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "screens/book/BookFixture.h"
#include "screens/lobby/book/UIBookData.h"
#include "screens/run/cards/illHeroCard.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

class BookStandAloneTest : public BookFixture {
protected:
    // The base fixture has to be up before the book can be rebuilt. The list given to Rebuild
    // names what the player still lacks, so an empty one leaves everything collected and the
    // counters below read 26/26 or 133/133.
    void SetUp() override
    {
        BookFixture::SetUp();
        Rebuild({});
    }
    // Steps half a second after Show, so callers can look for the panel's objects straight away.
    // Lists that may still be filling are waited for separately with WaitForChildren.
    void Open(int id, const engine::Args& args = {})
    {
        UIManager::Instance().Show(id, args);
        driver->Seconds(0.5);
    }
    // Reads the hero ids in child order, which is the order the cards are laid out in. A path that
    // finds nothing gives an empty list instead of a crash, but every child found must carry an
    // illHeroCard, because the component is used unchecked.
    std::vector<int32_t> CardOrder(const std::string& cards) const
    {
        std::vector<int32_t> ids;
        const engine::SceneObject* parent = driver->Find(cards);
        for (int i = 0; parent && i < parent->ChildCount(); ++i)
            ids.push_back(parent->GetChild(i)->GetComponent<illHeroCard>()->heroID);
        return ids;
    }
};

TEST_F(BookStandAloneTest, TheGalleryListsEveryHeroAndSortsItsCards)
{
    Open(UIID::IllustrationsPanel);
    const std::string panel = "Canvas/1/IllustrationsPanel(Clone)";
    const std::string cards = panel + "/List/Viewport/Content";
    const size_t heroes = HeroCollect::Instance().GetHeroList().size();
    // The order is compared only once the expected number of cards exists, since a half-filled
    // list would differ from the table for no reason to do with sorting.
    WaitForChildren(cards, static_cast<int>(heroes));
    EXPECT_EQ(driver->TextOf(panel + "/Count"), std::to_string(heroes) + "/" + std::to_string(heroes));
    std::vector<int32_t> tableOrder;
    for (const Table::HeroCfg& row : HeroCollect::Instance().GetHeroList()) tableOrder.push_back(row.Id);
    EXPECT_EQ(CardOrder(cards), tableOrder);
    EXPECT_TRUE(driver->Screenshot(Shot("book_gallery.png")));

    ASSERT_TRUE(driver->Press(panel + "/StarSort"));
    driver->Seconds(0.3);
    const std::vector<int32_t> byStars = CardOrder(cards);
    // Neighbours are compared with <=, so heroes with equal stars may stand in either order.
    // Starting at 1 keeps i - 1 in range, and a list of one card or none passes without a
    // comparison.
    for (size_t i = 1; i < byStars.size(); ++i)
        EXPECT_LE(HeroCollect::Instance().GetHero(byStars[i - 1])->Star,
                  HeroCollect::Instance().GetHero(byStars[i])->Star);
    EXPECT_EQ(driver->SpriteOf(panel + "/StarSort"), "btn_gold") << "the chosen sort";
    EXPECT_EQ(driver->SpriteOf(panel + "/DefaultSort"), "btn_grey");
    ASSERT_TRUE(driver->Press(panel + "/DefaultSort"));
    driver->Seconds(0.3);
    EXPECT_EQ(CardOrder(cards), tableOrder) << "the default sort goes back to table order";

    ASSERT_TRUE(driver->Press(panel + "/CountrySort"));
    driver->Seconds(0.3);
    const std::vector<int32_t> byCountry = CardOrder(cards);
    for (size_t i = 1; i < byCountry.size(); ++i)
        EXPECT_LE(HeroCollect::Instance().GetHero(byCountry[i - 1])->Country,
                  HeroCollect::Instance().GetHero(byCountry[i])->Country);
}

TEST_F(BookStandAloneTest, TheHeroDetailShowsStarsSkillPriceAndCountry)
{
    const std::string info = "Canvas/3/IllHeroInfo(Clone)";
    // Hero 52 covers the six-star layout: six cells with their own sprite, pulled together by a
    // spacing of -10. Heroes 1 and 7 cover the plain layout of three cells with no spacing.
    const struct {
        int32_t heroId;
        int cells;
        const char* starSprite;
        float spacing;
    } cases[] = {{52, 6, "star_six", -10.f}, {1, 3, "star", 0.f}, {7, 3, "star", 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heroId);
        Open(UIID::IllHeroInfo, engine::Args::Of(c.heroId));
        const Table::HeroCfg* row = HeroCollect::Instance().GetHero(c.heroId);
        EXPECT_EQ(driver->TextOf(info + "/Box/Name"), row->Name);
        EXPECT_EQ(ActiveChildren(info + "/Box/Stars").size(), static_cast<size_t>(c.cells));
        EXPECT_EQ(driver->SpriteOf(info + "/Box/Stars/Star0"), c.starSprite);
        EXPECT_FLOAT_EQ(driver->Find(info + "/Box/Stars")->GetComponent<engine::GridLayoutGroup>()->Spacing().x,
                        c.spacing);
        EXPECT_EQ(driver->TextOf(info + "/Box/SkillName"), "技能：" + row->SkillName);
        std::string des = row->MagicDes;
        // The skill text may hold one {0} placeholder, three characters long, which the panel
        // fills with the hero's computed skill value. The expected text is built the same way, and
        // a text without the placeholder is compared as it stands.
        if (size_t at = des.find("{0}"); at != std::string::npos)
            des.replace(at, 3, HeroCollect::Instance().HeroShowSkill(std::make_shared<HeroInfo>(c.heroId)));
        EXPECT_EQ(driver->TextOf(info + "/Box/SkillDes"), "技能描述：" + des);
        EXPECT_EQ(driver->TextOf(info + "/Box/Price/Text"), std::to_string(row->Buy));
        EXPECT_EQ(driver->TextOf(info + "/Box/Country/Text"), row->Country);
        if (c.heroId == 7) {
            EXPECT_TRUE(driver->Screenshot(Shot("book_gallery_hero.png")));
        }
        // The press goes to the panel's root, not to its box. The panel must really close here,
        // because the next case opens the same panel for another hero.
        ASSERT_TRUE(driver->Press(info));
        driver->Seconds(0.3);
        EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::IllHeroInfo)) << "a tap on the backdrop closes it";
    }
}

TEST_F(BookStandAloneTest, TheStandAloneListsBuildTheirRowsAtEveryOpening)
{
    const std::string items = "Canvas/3/UIBookItemPanel(Clone)";
    Open(UIID::UIBookItemPanel, engine::Args::Of(static_cast<int>(EBookType::JinNang)));
    WaitForChildren(items + "/Page/Scroll/Viewport/Content", 26);
    EXPECT_EQ(driver->TextOf(items + "/Page/Title"), "锦囊");
    EXPECT_EQ(driver->TextOf(items + "/Page/Counter"), "26/26");
    EXPECT_EQ(ActiveChildren(items + "/Page/Scroll/Viewport/Content").size(), 26u);
    UIManager::Instance().Close(UIID::UIBookItemPanel);
    // The same panel is reopened for a type it has no rows for, so the 26 rows of the previous
    // opening must not remain active.
    Open(UIID::UIBookItemPanel, engine::Args::Of(static_cast<int>(EBookType::Hero)));
    EXPECT_TRUE(ActiveChildren(items + "/Page/Scroll/Viewport/Content").empty()) << "no rows for heroes";
    UIManager::Instance().Close(UIID::UIBookItemPanel);

    const std::string weapons = "Canvas/3/UIBookWeaponPanel(Clone)";
    Open(UIID::UIBookWeaponPanel, engine::Args::Of(static_cast<int>(EBookType::Weapon)));
    WaitForChildren(weapons + "/Page/SoldierGrid", 3);
    EXPECT_EQ(driver->TextOf(weapons + "/Page/HeroLabel"), "英雄武器4/4");
    EXPECT_EQ(driver->TextOf(weapons + "/Page/SoldierLabel"), "士兵武器3/3");
    EXPECT_EQ(ActiveChildren(weapons + "/Page/HeroGrid").size(), 4u);
    ASSERT_TRUE(driver->Press(weapons + "/Return"));
    driver->Seconds(0.3);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIBookWeaponPanel));

    const std::string heroes = "Canvas/3/UIBookHeroPanel(Clone)";
    Open(UIID::UIBookHeroPanel);
    EXPECT_EQ(driver->TextOf(heroes + "/Page/Counter"), "133/133");
    // Unlike the lists above, this one is counted without WaitForChildren: all 133 tiles must be
    // there after the half second that Open steps.
    EXPECT_EQ(ActiveChildren(heroes + "/Page/Scroll/Viewport/Content").size(), 133u) << "tiles made at once";
    driver->Find(heroes + "/Page/StarDropdown")->GetComponent<engine::Dropdown>()->SetValue(4);
    driver->Seconds(0.2);
    EXPECT_EQ(ActiveChildren(heroes + "/Page/Scroll/Viewport/Content").size(), 8u) << "the six-star heroes";
    // ChildCount includes inactive children and ActiveChildren does not. With 8 tiles showing, the
    // other 125 must still be under the content object, hidden and not destroyed.
    EXPECT_EQ(driver->Find(heroes + "/Page/Scroll/Viewport/Content")->ChildCount(), 133)
        << "the other tiles wait in the panel's own stack";
    EXPECT_TRUE(driver->Screenshot(Shot("book_hero_panel.png")));
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
