/*
 * Checks how injected pointer and keyboard input is turned into handler calls, by comparing a
 * recorded list of calls with the expected one. Input from Down, Move, Up or Inject becomes
 * raycasts over the boxes, and the object hit, or the nearest ancestor with a matching handler,
 * gets the event. Handlers report through Note to a journal that the fixture points at its own
 * vector for the length of one test. Positions are in canvas units, and the screen shows them at
 * half size, so 20 units make the 10-pixel drag threshold.
 */
#include "UiFixture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GroupHooks.h"

namespace engine {
namespace {

// A plain pointer because the handler components have no link to the fixture. It is null outside
// an EventSystemTest, and Note then records nothing.
std::vector<std::string>* journal = nullptr;

void Note(const Component& c, const std::string& what)
{
    if (journal) journal->push_back(c.Object().Name() + ":" + what);
}

// Logs every pointer event it gets.
class Clicky : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { Note(*this, "down"); }
    void OnPointerUp(PointerEventData&) override { Note(*this, "up"); }
    void OnPointerClick(PointerEventData&) override { Note(*this, "click"); }
};

class Draggy : public Component,
               public IInitializePotentialDragHandler,
               public IBeginDragHandler,
               public IDragHandler,
               public IEndDragHandler {
public:
    Vector2 moved;
    void OnInitializePotentialDrag(PointerEventData&) override { Note(*this, "init"); }
    void OnBeginDrag(PointerEventData&) override { Note(*this, "begin"); }
    void OnDrag(PointerEventData& d) override
    {
        moved += d.delta;
        Note(*this, "drag");
    }
    void OnEndDrag(PointerEventData&) override { Note(*this, "end"); }
};

class Hover : public Component, public IPointerEnterHandler, public IPointerExitHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Note(*this, "enter"); }
    void OnPointerExit(PointerEventData&) override { Note(*this, "exit"); }
};

class Keys : public Component, public ISelectHandler, public IDeselectHandler, public IKeyboardHandler {
public:
    std::string typed;
    void OnSelect() override { Note(*this, "select"); }
    void OnDeselect() override { Note(*this, "deselect"); }
    void OnTextInput(std::string_view t) override { typed += t; }
    void OnKey(Key k, KeyModifiers) override
    {
        if (k == Key::Backspace && !typed.empty()) typed.pop_back();
    }
};

// Takes the hit only on the left half of its object.
class LeftHalf : public Component, public IRaycastFilter {
public:
    // Both sides are in screen coordinates. The comparison is strict, so the exact centre belongs
    // to the refused half.
    bool IsRaycastLocationValid(Vector2 screen) const override { return screen.x < ScreenBounds(Object()).Center().x; }
};

class NoBlock : public Component, public ICanvasGroup {
public:
    float GroupAlpha() const override { return 1; }
    bool GroupInteractable() const override { return true; }
    bool GroupBlocksRaycasts() const override { return false; }
};

class EventSystemTest : public UiFixture {
protected:
    EventSystemTest() { journal = &events; }
    // The base fixture is torn down after events is gone, so the pointer must be cleared first; a
    // handler called during that teardown then records nothing.
    ~EventSystemTest() override { journal = nullptr; }
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(EventSystemTest, TopMostTargetInDrawOrderTakesTheHit)
{
    SceneObject* back = Box(layer, "back", {0, 0}, {400, 400});
    SceneObject* front = Box(layer, "front", {100, 0}, {200, 200});
    // The point (100, 0) used below lies in the three boxes: back spans x from -200 to 200, front
    // from 0 to 200 and inner from 50 to 150. Only the draw order decides between them.
    SceneObject* inner = Box(back, "inner", {100, 0}, {100, 100});
    EXPECT_EQ(UiSystem::Raycast(ScreenOf({100, 0})), front) << "front is drawn after back's subtree";
    EXPECT_EQ(UiSystem::Raycast(ScreenOf({-150, 0})), back);
    back->SetAsLastSibling();
    EXPECT_EQ(UiSystem::Raycast(ScreenOf({100, 0})), inner);
    auto all = UiSystem::RaycastAll(ScreenOf({100, 0}));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].object, back);
    EXPECT_EQ(all[2].object, front);

    inner->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(UiSystem::Raycast(ScreenOf({100, 0})), back);
    inner->GetComponent<Image>()->SetRaycastTarget(true);
    inner->GetComponent<Image>()->SetColor(Color::Clear());
    EXPECT_EQ(UiSystem::Raycast(ScreenOf({100, 0})), inner) << "an invisible target still takes hits";
    back->SetActive(false);
    EXPECT_EQ(UiSystem::Raycast(ScreenOf({100, 0})), front);
    EXPECT_EQ(UiSystem::Raycast(ScreenOf({480, 900})), nullptr);
}

TEST_F(EventSystemTest, HoleLetsTouchesFallThrough)
{
    SceneObject* button = Box(layer, "button", {200, 100}, {150, 80});
    button->AddComponent<Clicky>();
    SceneObject* overlay = Box(layer, "overlay", {0, 0}, {1080, 1920}, Color{0, 0, 0, 0.6f});
    overlay->AddComponent<Clicky>();
    Image* mask = overlay->GetComponent<Image>();
    mask->SetMaterial(ImageMaterial::HoleOverlay);
    // The hole lies around the button's centre, so a touch at (200, 100) passes the overlay while
    // one at (-300, -300) lands on it.
    mask->SetHole({200, 100}, {100, 60});
    Down({200, 100});
    Up({200, 100});
    Down({-300, -300});
    Up({-300, -300});
    EXPECT_EQ(events,
              (Events{"button:down", "button:up", "button:click", "overlay:down", "overlay:up", "overlay:click"}));
    mask->SetHole({0, 0}, {0, 0});
    EXPECT_EQ(UiSystem::Raycast(ScreenOf({200, 100})), overlay) << "no hole: the overlay takes every touch";
}

TEST_F(EventSystemTest, RaycastFiltersAndGroupsThatDoNotBlock)
{
    SceneObject* under = Box(layer, "under", {0, 0}, {600, 600});
    SceneObject* top = Box(layer, "top", {0, 0}, {400, 400});
    top->AddComponent<LeftHalf>();
    EXPECT_EQ(UiSystem::Raycast(ScreenOf({-100, 0})), top);
    EXPECT_EQ(UiSystem::Raycast(ScreenOf({100, 0})), under);
    SceneObject* panel = SceneObject::Create("panel", layer);
    panel->Rect().SetSizeDelta({1080, 1920});
    Box(panel, "glass", {0, 0}, {800, 800});
    panel->AddComponent<NoBlock>();
    // The glass box is drawn last and covers this point, but its parent's group lets raycasts
    // through, so the answer is the same as before.
    EXPECT_EQ(UiSystem::Raycast(ScreenOf({-100, 0})), top);
    EXPECT_FALSE(BlocksRaycastsInHierarchy(*panel->Find("glass")));
}

TEST_F(EventSystemTest, ClickNeedsReleaseOverTheSameHandler)
{
    SceneObject* a = Box(layer, "a", {-200, 0}, {200, 200});
    a->AddComponent<Clicky>();
    SceneObject* label = Box(a, "label", {0, 0}, {100, 50});  // no handler: bubbles up to a
    (void)label;
    SceneObject* b = Box(layer, "b", {200, 0}, {200, 200});
    b->AddComponent<Clicky>();
    Down({-200, 0});
    Up({-200, 0});
    EXPECT_EQ(events, (Events{"a:down", "a:up", "a:click"}));
    events.clear();
    Down({-200, 0});
    // The release happens over another handler than the press. The press target still gets its up,
    // so its press is closed, but the other one gets neither up nor click.
    Move({200, 0});
    Up({200, 0});
    EXPECT_EQ(events, (Events{"a:down", "a:up"})) << "released over b: up to the press, no click";
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Input::ProcessFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0)) << "polled state lasts one frame";
}

TEST_F(EventSystemTest, DragPastTheThresholdSuppressesTheClick)
{
    SceneObject* list = Box(layer, "list", {0, 0}, {600, 800});
    Draggy* drag = list->AddComponent<Draggy>();
    SceneObject* item = Box(list, "item", {0, 0}, {300, 100});
    item->AddComponent<Clicky>();

    // The item takes the press and click while list, its parent, takes the drag, because item has
    // no drag handler of its own. The init event comes with the press, before it is known whether
    // a drag will follow.
    Down({0, 0});
    Move({0, 8});  // 4 pixels: below the 10-pixel threshold
    Up({0, 8});
    EXPECT_EQ(events, (Events{"item:down", "list:init", "item:up", "item:click"}));
    events.clear();

    Down({0, 0});
    Move({0, 30});  // 15 pixels
    Move({0, 60});
    Up({0, 60});
    // Crossing the threshold ends the press: item gets its up at once, before the first drag, and
    // no click at the real release.
    EXPECT_EQ(events,
              (Events{"item:down", "list:init", "list:begin", "item:up", "list:drag", "list:drag", "list:end"}));
    // The two moves are 30 units each, 15 pixels on screen; the one that crosses the threshold
    // counts in full.
    EXPECT_NEAR(drag->moved.y, 30, 0.01f) << "deltas in screen pixels";
}

TEST_F(EventSystemTest, APressWithoutReleaseIsEndedByTheNextPress)
{
    SceneObject* list = Box(layer, "list", {0, 0}, {600, 800});
    list->AddComponent<Draggy>();
    Down({0, 0});
    Move({0, 60});
    // No Up came before this press. The running drag gets its end first and the new press its
    // init, so begin and end stay paired.
    Down({0, 60});
    Up({0, 60});
    EXPECT_EQ(events, (Events{"list:init", "list:begin", "list:drag", "list:end", "list:init"}));
}

TEST_F(EventSystemTest, MovesWithinAFrameCollapseIntoOne)
{
    SceneObject* list = Box(layer, "list", {0, 0}, {600, 800});
    Draggy* drag = list->AddComponent<Draggy>();
    Down({0, 0});
    for (int y = 10; y <= 100; y += 10) {
        InputEvent e;
        e.kind = InputEvent::Kind::PointerMove;
        e.position = ScreenOf({0, static_cast<float>(y)});
        Input::Inject(e);
    }
    // The ten injected moves wait for this call and reach the list as one drag whose delta covers
    // the whole way: 100 units, 50 pixels.
    Input::ProcessFrame();
    Up({0, 100});
    EXPECT_EQ(events, (Events{"list:init", "list:begin", "list:drag", "list:end"}));
    EXPECT_NEAR(drag->moved.y, 50, 0.01f);
}

TEST_F(EventSystemTest, ForwardingADragToTheParent)
{
    SceneObject* list = Box(layer, "list", {0, 0}, {600, 800});
    list->AddComponent<Draggy>();
    SceneObject* cell = Box(list, "cell", {0, 0}, {300, 100});
    Draggy* own = cell->AddComponent<Draggy>();
    Down({0, 0});
    Move({0, 40});
    Up({0, 40});
    EXPECT_EQ(events, (Events{"cell:init", "cell:begin", "cell:drag", "cell:end"}));
    events.clear();
    PointerEventData data;
    // The search starts at the parent; starting at the cell would find the cell's own handler
    // again. The result is the object that handled the event.
    SceneObject* took = ExecuteEvents::ExecuteUpward<IDragHandler>(own->Object().Parent(),
                                                                   [&data](IDragHandler& h) { h.OnDrag(data); });
    EXPECT_EQ(took, list);
    EXPECT_EQ(events, (Events{"list:drag"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHoveredChain)
{
    SceneObject* panel = Box(layer, "panel", {0, 0}, {600, 600});
    panel->AddComponent<Hover>();
    SceneObject* a = Box(panel, "a", {-150, 0}, {200, 200});
    a->AddComponent<Hover>();
    SceneObject* b = Box(panel, "b", {150, 0}, {200, 200});
    b->AddComponent<Hover>();
    // The pointer goes onto the first inner box, over to the second, then to y 250, which is past
    // both (they end at 100) but inside the panel (it ends at 300), and last outside. The panel
    // gets one enter and one exit because its children count as part of it.
    Move({-150, 0});
    Move({150, 0});
    Move({0, 250});
    Move({500, 900});
    EXPECT_EQ(events, (Events{"panel:enter", "a:enter", "a:exit", "b:enter", "b:exit", "panel:exit"}));
}

TEST_F(EventSystemTest, PressSelectsAndKeyboardGoesToTheSelection)
{
    SceneObject* field = Box(layer, "field", {0, 0}, {400, 100});
    Keys* keys = field->AddComponent<Keys>();
    SceneObject* elsewhere = Box(layer, "elsewhere", {0, 500}, {200, 200});
    (void)elsewhere;
    Down({0, 0});
    Up({0, 0});
    EXPECT_EQ(EventSystem::Selected(), field);
    InputEvent text;
    text.kind = InputEvent::Kind::Text;
    text.text = "名字ab";
    Input::Inject(text);
    InputEvent back;
    back.kind = InputEvent::Kind::KeyDown;
    back.key = Key::Backspace;
    Input::Inject(back);
    // Text and key arrive in one frame and must keep their order, or Backspace would find nothing
    // to delete.
    Input::ProcessFrame();
    EXPECT_EQ(keys->typed, "名字a");
    Down({0, 500});
    Up({0, 500});
    EXPECT_EQ(EventSystem::Selected(), nullptr);
    EXPECT_EQ(events, (Events{"field:select", "field:deselect"}));
}

TEST_F(EventSystemTest, HandlerThatDestroysItsObjectEndsTheSequenceQuietly)
{
    class Destroyer : public Component, public IPointerDownHandler, public IPointerClickHandler {
    public:
        // The object is destroyed during its own call, so the code that dispatched the press comes
        // back to a dead target. Nothing is noted here, so an entry in events could come from a
        // click alone.
        void OnPointerDown(PointerEventData&) override { Destroy(&Object()); }
        void OnPointerClick(PointerEventData&) override { Note(*this, "click"); }
    };
    SceneObject* box = Box(layer, "box", {0, 0}, {200, 200});
    box->AddComponent<Destroyer>();
    Down({0, 0});
    Up({0, 0});
    EXPECT_TRUE(events.empty());
    scene->FlushDestroyed();
    EXPECT_EQ(UiSystem::Raycast(ScreenOf({0, 0})), nullptr);
}

// The event system outlives what it points at: the pressed, dragged and hovered objects may be
// destroyed and freed between events, and their slots taken by new objects.
TEST_F(EventSystemTest, PressDragAndHoverTargetsDestroyedBetweenEventsGetNothingMore)
{
    SceneObject* list = Box(layer, "list", {0, 0}, {600, 800});
    list->AddComponent<Draggy>();
    list->AddComponent<Hover>();
    Box(list, "item", {0, 0}, {300, 100})->AddComponent<Clicky>();
    Down({0, 0});
    Move({0, 40});
    EXPECT_EQ(events, (Events{"list:enter", "item:down", "list:init", "list:begin", "item:up", "list:drag"}));
    events.clear();
    Destroy(list);
    scene->FlushDestroyed();
    SceneObject* after = Box(layer, "after", {0, 0}, {600, 800});
    after->AddComponent<Draggy>();
    after->AddComponent<Hover>();
    Move({0, 80});
    // The new box never received the press, so it gets no drag or end although it fills the same
    // place.
    Up({0, 80});
    EXPECT_EQ(events, (Events{"after:enter"})) << "nothing reaches the gone list, nor its successor, but hover";
    EXPECT_FALSE(EventSystem::IsPointerPressed());
    events.clear();
    Destroy(after);
    scene->FlushDestroyed();
    Move({400, 900});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(EventSystem::Hovered(), nullptr);
}

// An end-edit handler that moves the focus on (the account field handing it to the password
// field) wins over the press that caused it; the pressed field is not told it was selected.
TEST_F(EventSystemTest, DeselectHandlerThatSelectsAnotherObjectWins)
{
    class HandsOn : public Keys {
    public:
        SceneObject* next = nullptr;
        void OnDeselect() override
        {
            // Calls the base first so that the deselect entry stands before the select that the
            // next line causes.
            Keys::OnDeselect();
            // Runs inside the selection change started by the press on other, so the event system
            // must notice that the selection moved again before it goes on.
            EventSystem::SetSelected(next);
        }
    };
    SceneObject* account = Box(layer, "account", {0, 300}, {400, 100});
    HandsOn* hands = account->AddComponent<HandsOn>();
    SceneObject* other = Box(layer, "other", {0, 0}, {400, 100});
    other->AddComponent<Keys>();
    SceneObject* password = Box(layer, "password", {0, -300}, {400, 100});
    password->AddComponent<Keys>();
    hands->next = password;
    Down({0, 300});
    Up({0, 300});
    Down({0, 0});
    Up({0, 0});
    EXPECT_EQ(EventSystem::Selected(), password);
    EXPECT_EQ(events, (Events{"account:select", "account:deselect", "password:select"}));
}

}  // namespace
}  // namespace engine
