/*
 * Opens the book with a rebuilt collection, then presses six category buttons in turn, saving a
 * screenshot after each, and finally fails once for every error the fixture gathered.
 */
#include <gtest/gtest.h>

#include "screens/book/BookFixture.h"

namespace {

class BookShotsTest : public BookFixture {};

TEST_F(BookShotsTest, Draft)
{
    Rebuild({12, 20, 30});
    Mark({12, 45});
    OpenBook();
    driver->Seconds(1.0);
    EXPECT_TRUE(driver->Screenshot(Shot("book_hero.png")));
    for (const char* kind : {"ZhengLingBtn", "JinNangBtn", "BossBtn", "StrengthBtn", "WaxSealBtn", "WeaponBtn"}) {
        PressKind(kind);
        driver->Seconds(1.0);
        EXPECT_TRUE(driver->Screenshot(Shot(std::string("book_") + kind + ".png")));
    }
    for (const auto& e : errors) ADD_FAILURE() << e;
}

}  // namespace
