/*
 * Checks buttons and toggles by sending pointer input through a scene driver and comparing what
 * their listeners recorded. Each test builds its objects under the fixture's layer, which the
 * driver addresses as "Canvas/0", then acts and reads back logs, counters, colours or toggle
 * state. Component state changes between presses, so the expected log also tells which presses got
 * through. Work done per frame, such as tinting or a group choosing its first toggle, needs a
 * frame to run before it is checked.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/ui/GroupHooks.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/CanvasGroup.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {
namespace {

class ButtonTest : public WidgetFixture {};

TEST_F(ButtonTest, PressRunsListenersWhileInteractable)
{
    SceneObject* obj = Box(layer, "Ok", {0, 0}, {300, 120});
    auto* button = obj->AddComponent<Button>();
    std::vector<std::string> log;
    // The returned id is the only handle on a lambda listener, so it is kept for the removal
    // below.
    const int a = button->onClick.AddListener([&] { log.push_back("a"); });
    button->onClick.AddListener([&] { log.push_back("b"); });
    EXPECT_TRUE(button->onClick.HasListener(a));

    ASSERT_TRUE(driver->Press("Canvas/0/Ok"));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    EXPECT_TRUE(button->onClick.RemoveListener(a));
    EXPECT_FALSE(button->onClick.HasListener(a));
    driver->Press("Canvas/0/Ok");
    // The second press adds just one "b": the removed listener is gone and the other kept its
    // place.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b"}));

    // Interaction is turned back on before the component is disabled, so each of the two presses
    // is stopped by one cause alone. The log staying at 3 covers both.
    button->SetInteractable(false);
    driver->Press("Canvas/0/Ok");
    button->SetInteractable(true);
    button->SetEnabled(false);
    driver->Press("Canvas/0/Ok");
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(ButtonTest, CanvasGroupAboveTurnsInteractionOffAndReleaseElsewhereIsNoClick)
{
    SceneObject* panel = Node(layer, "Panel", {0, 0}, {800, 800});
    auto* group = panel->AddComponent<CanvasGroup>();
    SceneObject* obj = Box(panel, "Ok", {0, 0}, {300, 120});
    int clicks = 0;
    obj->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    group->SetInteractable(false);
    driver->Press("Canvas/0/Panel/Ok");
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    driver->Press("Canvas/0/Panel/Ok");
    EXPECT_EQ(clicks, 1);

    // Pressed on the button but released off it: no click.
    const Vector2 at = driver->ScreenPositionOf("Canvas/0/Panel/Ok");
    // Down lands on the button's centre and up lands 300 pixels away, well outside its 120-unit
    // height.
    driver->DragScreen(at, at + Vector2{0, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, GroupThatDoesNotBlockRaycastsLetsPressesThroughToWhatIsBelow)
{
    std::vector<std::string> log;
    Box(layer, "Below", {0, 0}, {300, 120})->AddComponent<Button>()->onClick.AddListener([&] {
        log.push_back("below");
    });
    // Cover is a later sibling at the same centre, so it lies over Below and one screen point
    // serves for the three presses.
    SceneObject* cover = Node(layer, "Cover", {0, 0}, {400, 400});
    auto* group = cover->AddComponent<CanvasGroup>();
    Box(cover, "Top", {0, 0}, {300, 120})->AddComponent<Button>()->onClick.AddListener([&] { log.push_back("top"); });
    const Vector2 at = driver->ScreenPositionOf("Canvas/0/Below");
    driver->PressScreen(at);
    group->SetBlocksRaycasts(false);
    driver->PressScreen(at);
    group->SetBlocksRaycasts(true);
    group->SetAlpha(0.f);  // invisible still blocks
    driver->PressScreen(at);
    EXPECT_EQ(log, (std::vector<std::string>{"top", "below", "top"}));
    // The alpha is read from Top, which has no group of its own, so the 0 must come from Cover
    // above it.
    EXPECT_FLOAT_EQ(GroupAlphaInHierarchy(*cover->Find("Top")), 0.f);
}

TEST_F(ButtonTest, ListenerThatThrowsOrRemovesItselfLeavesTheOthersRunning)
{
    SceneObject* obj = Box(layer, "Ok", {0, 0}, {300, 120});
    auto* button = obj->AddComponent<Button>();
    int later = 0;
    int self = 0;
    // The lambda captures self by reference because the id exists only once AddListener has
    // returned. It first runs on the press below, when self is already set. Removing before
    // throwing matters: a listener still registered would throw again on the second press and log
    // a second error.
    self = button->onClick.AddListener([&] {
        button->onClick.RemoveListener(self);
        throw std::runtime_error("listener failed");
    });
    button->onClick.AddListener([&] { ++later; });
    driver->Press("Canvas/0/Ok");
    driver->Press("Canvas/0/Ok");
    EXPECT_EQ(later, 2);
    EXPECT_EQ(button->onClick.ListenerCount(), 1);
    ASSERT_EQ(errors.size(), 1u);
}

TEST_F(ButtonTest, ColorTintShowsPressedAndDisabledAndGivesTheColourBack)
{
    SceneObject* obj = Box(layer, "Play", {0, 0}, {300, 120}, Color{0.f, 1.f, 0.5f});
    auto* button = obj->AddComponent<Button>();
    button->SetTransition(Transition::ColorTint);
    Image* image = obj->GetComponent<Image>();
    const Color base{0.f, 1.f, 0.5f};

    button->SetInteractable(false);
    driver->Frames(1);
    // Disabled and pressed both take green from 1 to 0.78. Alpha tells them apart: 0.5 when
    // disabled, 1 when pressed.
    EXPECT_NEAR(image->GetColor().g, 0.78f, 1e-4f);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-4f);
    button->SetInteractable(true);
    driver->Frames(1);
    EXPECT_EQ(image->GetColor(), base);

    // The down event is injected by itself because a driver press would also release, and the
    // pressed tint has to be seen while the pointer is still held.
    InputEvent down;
    down.kind = InputEvent::Kind::PointerDown;
    down.position = driver->ScreenPositionOf("Canvas/0/Play");
    Input::Inject(down);
    driver->Frames(1);
    EXPECT_NEAR(image->GetColor().g, 0.78f, 1e-4f);
    EXPECT_NEAR(image->GetColor().a, 1.f, 1e-4f);
    InputEvent up = down;
    up.kind = InputEvent::Kind::PointerUp;
    up.position = {5, 5};  // released away from the button: no hover either
    Input::Inject(up);
    driver->Frames(1);
    EXPECT_EQ(image->GetColor(), base);

    // A colour set by code while disabled is the one it returns to.
    button->SetInteractable(false);
    driver->Frames(1);
    image->SetColor(Color{1, 0, 0});
    driver->Frames(1);
    // The new red of 1 shows as 0.78, so the tint is now worked out from the colour just set. The
    // old base has no red and could not give this value.
    EXPECT_NEAR(image->GetColor().r, 0.78f, 1e-4f);
    button->SetInteractable(true);
    driver->Frames(1);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0}));
}

class ToggleTest : public WidgetFixture {
protected:
    // Builds a toggle with a "Check" child as its mark. The listener is added last so that the
    // initial state and joining the group are not recorded. It copies name, since the parameter is
    // a reference that may be gone by the time the listener runs.
    Toggle* MakeToggle(const std::string& name, float x, ToggleGroup* group, bool on)
    {
        SceneObject* obj = Box(layer, name, {x, 0}, {150, 150});
        SceneObject* check = Box(obj, "Check", {0, 0}, {80, 80}, Color{0, 1, 0});
        auto* t = obj->AddComponent<Toggle>();
        t->SetGraphic(check->GetComponent<Image>());
        t->SetIsOnWithoutNotify(on);
        t->SetGroup(group);
        t->onValueChanged.AddListener([this, name](bool v) { changes.push_back(name + (v ? " on" : " off")); });
        return t;
    }
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, PressFlipsAndTheCheckMarkFollows)
{
    Toggle* t = MakeToggle("Music", 0, nullptr, false);
    Image* check = layer->Find("Music/Check")->GetComponent<Image>();
    // The mark is shown and hidden through the Image's enabled flag, not by deactivating its
    // object.
    EXPECT_FALSE(check->Enabled());
    driver->Press("Canvas/0/Music");
    EXPECT_TRUE(t->IsOn());
    EXPECT_TRUE(check->Enabled());
    driver->Press("Canvas/0/Music");
    EXPECT_FALSE(t->IsOn());
    t->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->Enabled());
    t->SetIsOn(true);  // no change, no call
    // Four state changes were asked for, but only the two presses report: one set was silent and
    // the other changed nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"Music on", "Music off"}));
}

TEST_F(ToggleTest, GroupKeepsOneOnAndRefusesSwitchOff)
{
    SceneObject* g = Node(layer, "Tabs", {0, 0}, {10, 10});
    auto* group = g->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", -300, group, false);
    Toggle* b = MakeToggle("B", 0, group, false);
    Toggle* c = MakeToggle("C", 300, group, false);
    driver->Frames(1);  // the group's start turns the first on
    EXPECT_TRUE(a->IsOn());
    // Either a silent or a reported first choice is accepted here. The log is then cleared so that
    // later checks do not depend on which it was.
    EXPECT_TRUE(changes.empty() || changes == std::vector<std::string>{"A on"});
    changes.clear();

    driver->Press("Canvas/0/C");
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(c->IsOn());
    // The order is part of the check: the toggle losing its place reports before the one taking
    // it.
    EXPECT_EQ(changes, (std::vector<std::string>{"A off", "C on"}));
    driver->Press("Canvas/0/C");  // the one that is on cannot be clicked off
    EXPECT_TRUE(c->IsOn());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{c}));

    // A silent set still enforces the one-on rule, so C goes off, but neither toggle reports and
    // the count stays at 2.
    b->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(c->IsOn());
    EXPECT_EQ(changes.size(), 2u);

    group->SetAllowSwitchOff(true);
    // B is the one that is on, so this press can leave the group with none on only because
    // switching off is now allowed.
    driver->Press("Canvas/0/B");
    EXPECT_FALSE(group->AnyTogglesOn());

    // A toggle that goes inactive leaves the group.
    c->Object().SetActive(false);
    driver->Press("Canvas/0/A");
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{a}));
    group->SetAllTogglesOff(false);
    EXPECT_FALSE(a->IsOn());
}

}  // namespace
}  // namespace engine
