/*
 * Builds one JSON panel that holds the widget types and checks what comes out of it. The first
 * test parses the text, instantiates it under the fixture's layer and compares the components with
 * their JSON properties, including values that have to be clamped or cut. The second clones an
 * instantiated panel and checks that references between widgets lead into the clone. Both depend
 * on the component types the fixture registers beforehand.
 */
#include <string>

#include "WidgetFixture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/widgets/Animator.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/CanvasGroup.h"
#include "engine/ui/widgets/ContentSizeFitter.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {
namespace {

// References between widgets are paths from the panel's root, even when the target is a child of
// the widget that names it: the slider on Volume says "Volume/Fill", not "Fill". Renaming or
// moving an object means changing these paths and the `Find` calls in the tests. Some values lie
// outside their own limits: the slider's 5 in a range of 1 to 3, five characters in a field
// limited to 3, and a transition without the three parts.
constexpr const char* panel = R"({
  "name": "Panel",
  "components": [ { "type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false } ],
  "children": [
    { "name": "Tabs", "components": [ { "type": "ToggleGroup" } ], "children": [
      { "name": "A", "components": [ { "type": "Image" }, { "type": "Toggle", "group": "Tabs", "isOn": true } ] },
      { "name": "B", "components": [ { "type": "Image" }, { "type": "Toggle", "group": "Tabs", "graphic": "Tabs/B/Mark" } ],
        "children": [ { "name": "Mark", "components": [ { "type": "Image" } ] } ] } ] },
    { "name": "Volume", "components": [ { "type": "Slider", "minValue": 1, "maxValue": 3, "value": 5,
        "wholeNumbers": true, "direction": "BottomToTop", "fillRect": "Volume/Fill" } ],
      "children": [ { "name": "Fill" } ] },
    { "name": "Name", "components": [ { "type": "InputField", "contentType": "IntegerNumber",
        "characterLimit": 3, "text": "12345", "textComponent": "Name/Text" } ],
      "children": [ { "name": "Text", "components": [ { "type": "Text" } ] } ] },
    { "name": "List", "components": [ { "type": "ScrollRect", "content": "List/Content", "horizontal": false,
        "movementType": "Clamped" }, { "type": "RectMask2D" } ],
      "children": [ { "name": "Content", "components": [ { "type": "GridLayoutGroup", "cellSize": [50, 60],
          "constraint": "FixedRowCount", "constraintCount": 2, "padding": [1, 2, 3, 4], "childAlignment": "LowerRight" },
        { "type": "ContentSizeFitter", "verticalFit": "PreferredSize" } ] } ] },
    { "name": "Pick", "components": [ { "type": "Dropdown", "options": ["甲", "乙"], "value": 1,
        "captionText": "Pick/Caption", "template": "Pick/Template", "item": "Pick/Template/Item" } ],
      "children": [ { "name": "Caption", "components": [ { "type": "Text" } ] },
                    { "name": "Template", "children": [ { "name": "Item" } ] } ] },
    { "name": "Ok", "components": [ { "type": "Image" }, { "type": "Button", "interactable": false, "transition": "ColorTint",
          "disabledColor": "#80808080" },
        { "type": "Animator", "state": "Idle", "transitions": ["press:Idle:Down", "bad"] },
        { "type": "LayoutElement", "preferredWidth": 300 }, { "type": "AudioSource", "volume": 0.5 } ] },
    { "name": "Row", "components": [ { "type": "HorizontalLayoutGroup", "spacing": 8 },
        { "type": "VerticalLayoutGroup" } ] }
  ]
})";

class WidgetTemplateTest : public WidgetFixture {};

TEST_F(WidgetTemplateTest, EveryWidgetIsRegisteredAndReadsItsProperties)
{
    // Image and Text are not in this list because the fixture registers those two itself when they
    // are absent.
    for (const char* name : {"Button", "Toggle", "ToggleGroup", "Slider", "Dropdown", "InputField", "ScrollRect",
                             "RectMask2D", "CanvasGroup", "HorizontalLayoutGroup", "VerticalLayoutGroup",
                             "GridLayoutGroup", "LayoutElement", "ContentSizeFitter", "Animator", "AudioSource"}) {
        EXPECT_TRUE(IsComponentRegistered(name)) << name;
    }
    auto parsed = Template::Parse(panel, "Panel");
    // This has to be an ASSERT: the next step dereferences the parsed value, which a failed parse
    // does not give.
    ASSERT_TRUE(parsed) << parsed.error;
    SceneObject* p = Instantiate(*parsed.value, layer);
    ASSERT_TRUE(p);
    driver->Frames(1);

    EXPECT_FLOAT_EQ(p->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_FALSE(p->GetComponent<CanvasGroup>()->BlocksRaycasts());
    auto* group = p->Find("Tabs")->GetComponent<ToggleGroup>();
    auto* a = p->Find("Tabs/A")->GetComponent<Toggle>();
    auto* b = p->Find("Tabs/B")->GetComponent<Toggle>();
    EXPECT_EQ(a->Group().Get(), group);
    // Only A has "isOn" in the JSON, so it is the single active toggle. B is off, and the Mark it
    // names as its graphic must be disabled.
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{a}));
    EXPECT_FALSE(p->Find("Tabs/B/Mark")->GetComponent<Image>()->Enabled());
    // Switching B on has to switch A off through the shared group; nothing here touches A
    // directly.
    b->SetIsOn(true);
    EXPECT_FALSE(a->IsOn());

    auto* slider = p->Find("Volume")->GetComponent<Slider>();
    // The JSON asks for 5 and the slider holds its maximum, 3. The fill follows the clamped value:
    // (3 - 1) / (3 - 1) = 1, read on the y axis because the direction is vertical.
    EXPECT_FLOAT_EQ(slider->Value(), 3.f);
    EXPECT_EQ(slider->Direction(), SliderDirection::BottomToTop);
    EXPECT_FLOAT_EQ(p->Find("Volume/Fill")->Rect().AnchorMax().y, 1.f);

    auto* field = p->Find("Name")->GetComponent<InputField>();
    // The limit of 3 also applies to text from the template: "12345" becomes "123", and the linked
    // text component shows the same cut string.
    EXPECT_EQ(field->GetText(), "123");
    EXPECT_EQ(p->Find("Name/Text")->GetComponent<Text>()->GetText(), "123");

    auto* scroll = p->Find("List")->GetComponent<ScrollRect>();
    EXPECT_EQ(scroll->Content().Get(), p->Find("List/Content"));
    EXPECT_FALSE(scroll->Horizontal());
    EXPECT_EQ(scroll->GetMovementType(), MovementType::Clamped);
    auto* grid = p->Find("List/Content")->GetComponent<GridLayoutGroup>();
    EXPECT_EQ(grid->CellSize(), (Vector2{50, 60}));
    EXPECT_EQ(grid->Constraint(), GridConstraint::FixedRowCount);
    EXPECT_EQ(grid->ChildAlignment(), TextAnchor::LowerRight);
    // In "padding": [1, 2, 3, 4] the bottom is the last number.
    EXPECT_FLOAT_EQ(grid->Padding().bottom, 4.f);
    EXPECT_EQ(p->Find("List/Content")->GetComponent<ContentSizeFitter>()->VerticalFit(), FitMode::PreferredSize);

    auto* pick = p->Find("Pick")->GetComponent<Dropdown>();
    // Options count from zero, so value 1 is the second one, and the caption must already show it
    // without a selection by the player.
    EXPECT_EQ(pick->Value(), 1);
    EXPECT_EQ(p->Find("Pick/Caption")->GetComponent<Text>()->GetText(), "乙");
    // The JSON does not mark the template inactive; the dropdown hides it.
    EXPECT_FALSE(p->Find("Pick/Template")->ActiveSelf());

    EXPECT_FALSE(p->Find("Ok")->GetComponent<Button>()->Interactable());
    // The alpha byte of the disabled colour is hex 80, that is 128 of 255 or about 0.502. The tint
    // is read from the image's own colour.
    EXPECT_NEAR(p->Find("Ok")->GetComponent<Image>()->GetColor().a, 128.f / 255.f, 1e-3f);
    auto* anim = p->Find("Ok")->GetComponent<Animator>();
    // A transition reads trigger:from:to, so "press" leads from Idle to Down. The state changes
    // without another frame, and the malformed entry "bad" beside it does not get in the way.
    anim->SetTrigger("press");
    EXPECT_EQ(anim->CurrentState(), "Down");
}

TEST_F(WidgetTemplateTest, ClonedWidgetsPointIntoTheClone)
{
    auto parsed = Template::Parse(panel, "Panel");
    ASSERT_TRUE(parsed);
    SceneObject* p = Instantiate(*parsed.value, layer);
    // The source is the live object, not the template, so its references are already resolved to
    // objects of the first panel. A plain copy of them would leave the clone's widgets working on
    // the original.
    SceneObject* copy = Instantiate(*p, layer);
    driver->Frames(1);
    EXPECT_EQ(copy->Find("List")->GetComponent<ScrollRect>()->Content().Get(), copy->Find("List/Content"));
    EXPECT_EQ(copy->Find("Tabs/A")->GetComponent<Toggle>()->Group().Get(),
              copy->Find("Tabs")->GetComponent<ToggleGroup>());
}

}  // namespace
}  // namespace engine
