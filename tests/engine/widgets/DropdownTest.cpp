/*
 * Checks a dropdown from opening to choosing, and its options and value when set by code. The
 * fixture builds a caption, a hidden template list and one template item, then hands them to the
 * dropdown with three options. Opening shows a separate "Dropdown List" directly under the canvas,
 * so the tests look for items there and not under the dropdown itself.
 */
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/HorizontalOrVerticalLayoutGroup.h"

namespace engine {
namespace {

class DropdownTest : public WidgetFixture {
protected:
    // The template has to exist before SetTemplate, which takes both the list and the item inside
    // it. The listener comes after the options, so values holds only what the tests cause.
    DropdownTest()
    {
        SceneObject* obj = Box(layer, "Quality", {0, 300}, {400, 100});
        Text* caption = Label(obj, "Label", "");
        SceneObject* list = Box(obj, "Template", {0, -250}, {400, 400}, Color{0.1f, 0.1f, 0.1f});
        SceneObject* content = Node(list, "Content", {0, 0}, {0, 0});
        // Anchors from 0 to 1 with a zero size make the content fill the list.
        content->Rect().SetAnchorMin({0, 0});
        content->Rect().SetAnchorMax({1, 1});
        auto* column = content->AddComponent<VerticalLayoutGroup>();
        column->SetChildControlWidth(true);
        column->SetChildForceExpandHeight(false);
        SceneObject* item = Box(content, "Item", {0, 0}, {400, 100}, Color{0.3f, 0.3f, 0.3f});
        Label(item, "Item Label", "");
        dropdown = obj->AddComponent<Dropdown>();
        dropdown->SetCaptionText(caption);
        dropdown->SetTemplate(list, item);
        dropdown->AddOptions({"低", "中", "高"});
        dropdown->onValueChanged.AddListener([this](int v) { values.push_back(v); });
        driver->Frames(1);
    }
    Dropdown* dropdown = nullptr;
    std::vector<int> values;
};

TEST_F(DropdownTest, PressOpensTheListAndChoosingAnItemSetsTheValue)
{
    EXPECT_EQ(driver->TextOf("Canvas/0/Quality/Label"), "低");
    EXPECT_FALSE(driver->IsActive("Canvas/0/Quality/Template"));
    ASSERT_TRUE(driver->Press("Canvas/0/Quality"));
    ASSERT_TRUE(dropdown->IsExpanded());
    // Item names combine the zero-based index and the text, so the third option is "Item 2: 高".
    EXPECT_TRUE(driver->IsActive("Canvas/Dropdown List/Content/Item 2: 高"));
    EXPECT_EQ(driver->TextOf("Canvas/Dropdown List/Content/Item 1: 中"), "中");
    // The template item itself must not be left among the choices.
    EXPECT_FALSE(driver->Exists("Canvas/Dropdown List/Content/Item"));

    ASSERT_TRUE(driver->Press("Canvas/Dropdown List/Content/Item 2: 高"));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(values, (std::vector<int>{2}));
    EXPECT_EQ(driver->TextOf("Canvas/0/Quality/Label"), "高");
    // IsExpanded turns false at once, but the list and its blocker are only required to be gone a
    // frame later.
    driver->Frames(1);
    EXPECT_FALSE(driver->Exists("Canvas/Dropdown List"));
    EXPECT_FALSE(driver->Exists("Canvas/Blocker"));
}

TEST_F(DropdownTest, PressOutsideClosesWithoutChoosing)
{
    driver->Press("Canvas/0/Quality");
    ASSERT_TRUE(dropdown->IsExpanded());
    driver->PressScreen({20, 20});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(values.empty());
}

TEST_F(DropdownTest, OptionsAndValueByCode)
{
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(driver->TextOf("Canvas/0/Quality/Label"), "中");
    // With three options, 9 is clamped to the last index, 2, and the listener receives 2 as well.
    dropdown->SetValue(9);
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(values, (std::vector<int>{2}));
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(driver->TextOf("Canvas/0/Quality/Label"), "");
    dropdown->AddOptions({"一"});
    EXPECT_EQ(driver->TextOf("Canvas/0/Quality/Label"), "一");
    // Clearing moved the value from 2 to 0 and adding refreshed the caption, yet neither called
    // the listener.
    EXPECT_EQ(values.size(), 1u);
}

}  // namespace
}  // namespace engine
