/*
 * Checks sliders and text fields by dragging, pressing and typing through the driver. Helper
 * methods build each widget from its parts and attach listeners that record changes, so a test can
 * compare the widget's value, its visible parts and its reports. Slider tests turn distances into
 * values over a 600-unit width. Input tests focus the field with a press before typing, since text
 * typed without focus is dropped, and a table of cases runs the content filters.
 */
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"

namespace engine {
namespace {

class SliderTest : public WidgetFixture {
protected:
    // A 600-wide slider: background, a fill area with its fill, a slide area with its handle.
    Slider* MakeSlider()
    {
        // The fill and slide areas stretch over the full 600 units, so a drag of 60 units is a
        // tenth of the range.
        SceneObject* obj = Box(layer, "Volume", {0, 0}, {600, 60}, Color{0.3f, 0.3f, 0.3f});
        SceneObject* area = Node(obj, "Fill Area", {0, 0}, {0, 0});
        area->Rect().SetAnchorMin({0, 0});
        area->Rect().SetAnchorMax({1, 1});
        SceneObject* fill = Box(area, "Fill", {0, 0}, {0, 0}, Color{0, 0.6f, 1});
        SceneObject* slide = Node(obj, "Handle Slide Area", {0, 0}, {0, 0});
        slide->Rect().SetAnchorMin({0, 0});
        slide->Rect().SetAnchorMax({1, 1});
        SceneObject* handle = Box(slide, "Handle", {0, 0}, {60, 80});
        // The handle is placed by anchors that follow the value, as the tests read from AnchorMin,
        // while its size delta stays fixed.
        handle->Rect().SetSizeDelta({60, 20});
        auto* s = obj->AddComponent<Slider>();
        s->SetFillRect(fill);
        s->SetHandleRect(handle);
        s->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        return s;
    }
    std::vector<float> values;
};

TEST_F(SliderTest, DragAndPressSetTheValueThroughTheHitTest)
{
    Slider* s = MakeSlider();
    s->SetMinValue(0);
    s->SetMaxValue(10);
    s->SetValueWithoutNotify(5);
    // The listener is already attached, so an empty list shows that the range and the silent set
    // reported nothing.
    EXPECT_TRUE(values.empty());
    driver->Frames(1);
    EXPECT_FLOAT_EQ(layer->Find("Volume/Handle Slide Area/Handle")->Rect().AnchorMin().x, 0.5f);

    // Drag the handle 150 units right: a quarter of the width.
    ASSERT_TRUE(driver->Drag("Canvas/0/Volume/Handle Slide Area/Handle", {150, 0}));
    // 150 / 600 is a quarter of the range of 10, so the value goes from 5 to 7.5 and the fill ends
    // at 0.75.
    EXPECT_NEAR(s->Value(), 7.5f, 0.05f);
    EXPECT_NEAR(layer->Find("Volume/Fill Area/Fill")->Rect().AnchorMax().x, 0.75f, 0.01f);
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.back(), s->Value());

    // Dragging far past the end stops at the maximum.
    driver->Drag("Canvas/0/Volume/Handle Slide Area/Handle", {900, 0});
    EXPECT_FLOAT_EQ(s->Value(), 10.f);

    // Grabbed off its centre, the handle keeps the offset instead of jumping to the pointer.
    s->SetValueWithoutNotify(5);
    driver->Frames(1);
    const Vector2 handleAt = driver->ScreenPositionOf("Canvas/0/Volume/Handle Slide Area/Handle");
    // Screen pixels are half the size of layout units here: 75 pixels are 150 units. Had the
    // handle jumped to the pointer, the extra 10 pixels would have added about 0.33 to the value.
    driver->DragScreen(handleAt + Vector2{10, 0}, handleAt + Vector2{10 + 75, 0});  // 150 units right
    EXPECT_NEAR(s->Value(), 7.5f, 0.05f);

    s->SetWholeNumbers(true);
    // The offset is -42.5 pixels, or -85 units from the centre. That is 215 units from the left
    // end, and 215 / 600 * 10 = 3.58. The press lands on the background, clear of the handle, so
    // the value goes straight there.
    driver->PressScreen(driver->ScreenPositionOf("Canvas/0/Volume") + Vector2{-0.5f * 0.5f * 170.f, 0});
    EXPECT_FLOAT_EQ(s->Value(), 4.f);  // 3.58 of 10 rounded
}

TEST_F(SliderTest, ValuesClampAndDirectionReverses)
{
    Slider* s = MakeSlider();
    s->SetValue(3.f);
    // With no range set the slider runs from 0 to 1, and listeners get the clamped value, not the
    // one asked for.
    EXPECT_FLOAT_EQ(s->Value(), 1.f);
    s->SetValue(-1.f);
    EXPECT_FLOAT_EQ(s->Value(), 0.f);
    EXPECT_EQ(values, (std::vector<float>{1.f, 0.f}));
    s->SetDirection(SliderDirection::RightToLeft);
    s->SetValueWithoutNotify(0.25f);
    SceneObject* fill = layer->Find("Volume/Fill Area/Fill");
    // Right to left, the fill grows from the right edge: a value of 0.25 covers 0.75 to 1.
    EXPECT_FLOAT_EQ(fill->Rect().AnchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(fill->Rect().AnchorMax().x, 1.f);
    s->SetInteractable(false);
    driver->Drag("Canvas/0/Volume/Handle Slide Area/Handle", {-200, 0});
    EXPECT_FLOAT_EQ(s->Value(), 0.25f);
}

class InputFieldTest : public WidgetFixture {
protected:
    // Builds a field with a text label and a placeholder. A limit of 0 means no limit, which the
    // tests that leave it out rely on.
    InputField* MakeField(ContentType type, int limit = 0)
    {
        SceneObject* obj = Box(layer, "Name", {0, 0}, {600, 100}, Color{0.9f, 0.9f, 0.9f});
        Text* label = Label(obj, "Text", "");
        Text* hint = Label(obj, "Placeholder", "请输入");
        auto* f = obj->AddComponent<InputField>();
        f->SetTextComponent(label);
        f->SetPlaceholder(hint);
        f->SetContentType(type);
        f->SetCharacterLimit(limit);
        f->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        f->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
        return f;
    }
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypingEditingAndEndingThroughTheRealInputPath)
{
    InputField* f = MakeField(ContentType::Standard, 6);
    ASSERT_TRUE(driver->Press("Canvas/0/Name"));
    EXPECT_TRUE(f->IsFocused());
    EXPECT_EQ(EventSystem::Selected(), &f->Object());
    // Five characters, counting each Chinese character as one, which leaves room for one more
    // under the limit of 6.
    driver->Type("张三<b>");
    EXPECT_EQ(f->GetText(), "张三<b>");
    EXPECT_EQ(driver->TextOf("Canvas/0/Name/Text"), "张三<b>");  // typed tags stay literal
    EXPECT_FALSE(layer->Find("Name/Placeholder")->GetComponent<Text>()->Enabled());
    driver->Type("xyz");  // six characters is the limit
    EXPECT_EQ(f->GetText(), "张三<b>x");
    // The caret moves to between ">" and "x", so Backspace takes the ">" before it.
    driver->PressKey(Key::Left);
    driver->PressKey(Key::Backspace);
    EXPECT_EQ(f->GetText(), "张三<bx");
    driver->PressKey(Key::Home);
    // From the start, Delete removes the character after the caret, 张.
    driver->PressKey(Key::Delete);
    EXPECT_EQ(f->GetText(), "三<bx");
    driver->PressKey(Key::Return);
    EXPECT_FALSE(f->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"三<bx"}));
    driver->Type("ignored");
    EXPECT_EQ(f->GetText(), "三<bx");
    // The four changes are the two accepted Type calls, the Backspace and the Delete. Each Type
    // reports once however many characters it brings, and neither moving the caret nor ending the
    // edit reports a change.
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(InputFieldTest, CaretFollowsTheTypingAndBlinksWhileFocused)
{
    InputField* f = MakeField(ContentType::Standard);
    // The caret object exists only during an edit: it is absent before the press and gone again a
    // frame after Return.
    EXPECT_EQ(layer->Find("Name/Text/Caret"), nullptr);
    driver->Press("Canvas/0/Name");
    SceneObject* caret = layer->Find("Name/Text/Caret");
    ASSERT_NE(caret, nullptr);
    // The caret must not be a raycast target, or it could take presses meant for the field.
    EXPECT_FALSE(caret->GetComponent<Image>()->RaycastTarget());
    const float empty = caret->Rect().AnchoredPosition().x;
    driver->Type("关羽");
    const float typed = caret->Rect().AnchoredPosition().x;
    EXPECT_GT(typed, empty + 40.f);  // two 40-unit characters
    driver->PressKey(Key::Left);
    const float back = caret->Rect().AnchoredPosition().x;
    EXPECT_LT(back, typed);
    EXPECT_GT(back, empty);
    // Asked for the field itself, the driver gives the typed text and not the placeholder's.
    EXPECT_EQ(driver->TextOf("Canvas/0/Name"), "关羽");
    bool seenOff = false;
    // Waits up to 40 frames for the caret to be hidden once, so the test does not depend on the
    // exact blink timing.
    for (int i = 0; i < 40 && !seenOff; ++i) {
        driver->Frames(1);
        seenOff = !caret->ActiveSelf();
    }
    EXPECT_TRUE(seenOff);
    driver->PressKey(Key::Return);
    EXPECT_FALSE(f->IsFocused());
    driver->Frames(1);
    EXPECT_EQ(layer->Find("Name/Text/Caret"), nullptr);
}

TEST_F(InputFieldTest, EscapeRestoresAndPressElsewhereEndsTheEdit)
{
    Box(layer, "Elsewhere", {0, 400}, {200, 100});
    InputField* f = MakeField(ContentType::Standard);
    f->SetTextWithoutNotify("abc");
    driver->Press("Canvas/0/Name");
    driver->Type("def");
    driver->PressKey(Key::Escape);
    // Escape goes back to the text held when the edit began, yet it still ends the edit and
    // reports "abc".
    EXPECT_EQ(f->GetText(), "abc");
    EXPECT_EQ(ends, (std::vector<std::string>{"abc"}));
    driver->Press("Canvas/0/Name");
    driver->Type("!");
    driver->Press("Canvas/0/Elsewhere");
    // The "!" was added at the end, so a new press puts the caret after the existing text.
    // Pressing another object keeps the edit, unlike Escape.
    EXPECT_EQ(ends, (std::vector<std::string>{"abc", "abc!"}));
}

// One row of the filter table: what is typed, what the field must store and what its label must
// show. The last two differ for passwords.
struct FilterCase {
    ContentType type;
    const char* typed;
    const char* expected;
    const char* shown;
};

class InputFilterTest : public InputFieldTest, public testing::WithParamInterface<FilterCase> {};

TEST_P(InputFilterTest, ContentTypesFilterWhatIsTyped)
{
    const FilterCase c = GetParam();
    InputField* f = MakeField(c.type);
    driver->Press("Canvas/0/Name");
    driver->Type(c.typed);
    EXPECT_EQ(f->GetText(), c.expected);
    EXPECT_EQ(driver->TextOf("Canvas/0/Name/Text"), c.shown);
    // Text set by code goes through the same filter.
    f->SetText(c.typed);
    // Setting the raw text again must give the same result, so code cannot bypass the filter.
    EXPECT_EQ(f->GetText(), c.expected);
}

// A minus counts only in front, so "4-5" becomes "45". The email case drops a repeated dot, a
// second "@" and the Chinese character. The password shows one star per character, not per byte:
// four for "密码12". In the last case each invalid byte becomes its own U+FFFD, three bytes in
// UTF-8. Its literals are split before "b" because a hex escape would otherwise take that letter
// as another digit.
INSTANTIATE_TEST_SUITE_P(Types, InputFilterTest,
                         testing::Values(FilterCase{ContentType::IntegerNumber, "-12a-3", "-123", "-123"},
                                         FilterCase{ContentType::IntegerNumber, "4-5", "45", "45"},
                                         FilterCase{ContentType::EmailAddress, "a.b..c@d@e.中f", "a.b.c@de.f",
                                                    "a.b.c@de.f"},
                                         FilterCase{ContentType::Password, "密码12", "密码12", "****"},
                                         FilterCase{ContentType::Standard, "a\nb\tc", "abc", "abc"},
                                         // An overlong line break is no line break: two broken bytes.
                                         FilterCase{ContentType::Standard,
                                                    "a\xc0\x8a"
                                                    "b",
                                                    "a\xef\xbf\xbd\xef\xbf\xbd"
                                                    "b",
                                                    "a\xef\xbf\xbd\xef\xbf\xbd"
                                                    "b"}));

}  // namespace
}  // namespace engine
