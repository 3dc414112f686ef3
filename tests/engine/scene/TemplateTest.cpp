/*
 * Checks building object trees from JSON templates and cloning live objects, by comparing the
 * resulting objects and the log with expected values. Text goes through Template::Parse to a
 * template that can be instantiated repeatedly; component values arrive through Deserialize, while
 * component fields set by code travel through CopyFrom. Label and Panel also append to a shared
 * event list, which lets tests compare the order of Deserialize and Awake exactly. The fixture
 * constructor empties that list and registers the component types, and both must happen before a
 * template is instantiated.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

using namespace engine;

namespace {

// Entries are appended in call order, so comparing the whole vector checks order as well as
// presence. The list outlives a test, and entries left by an earlier one would break the exact
// comparisons.
std::vector<std::string> events;

class Label : public Component {
public:
    // The initial values double as the expected result of failed reads: a property that is missing
    // or of the wrong kind leaves its field alone, so "text": 5 still gives "default" and "size":
    // "big" still gives 12.
    std::string text = "default";
    int size = 12;
    Color color = Color::White();
    Vector2 offset;
    Vector3 shift;
    bool bold = false;

protected:
    void Deserialize(const Properties& p) override
    {
        p.Read("text", text);
        p.Read("size", size);
        p.Read("color", color);
        p.Read("offset", offset);
        p.Read("shift", shift);
        p.Read("bold", bold);
    }
    void Awake() override { events.push_back("Label.Awake " + Object().Name() + " " + text); }
};

class Panel : public Component {
public:
    Handle<SceneObject> top;
    Handle<SceneObject> self;
    // Filled from a path to an object, here "Top/Title", and resolved to the Label component on
    // it. Paths start at the template's root, not at the object holding the component: in the live
    // cloning test the Panel on Item names its own child as "Item/Name".
    Handle<Label> title;
    std::vector<Handle<Label>> items;
    std::vector<int> ids;
    std::vector<std::string> sprites;
    std::vector<Color> tints;
    double speed = 1;
    int64_t big = 0;
    float padLeft = 0;
    std::vector<std::string> entryNames;
    // One handle serves the whole entries list, so the last entry with a label decides it; in
    // panelJson that is entry "b".
    Handle<Label> entryLabel;

protected:
    void Deserialize(const Properties& p) override
    {
        events.push_back("Panel.Deserialize");
        p.Read("top", top);
        p.Read("self", self);
        p.Read("title", title);
        p.Read("items", items);
        p.Read("ids", ids);
        p.Read("sprites", sprites);
        p.Read("tints", tints);
        p.Read("speed", speed);
        p.Read("big", big);
        Properties padding;
        if (p.Read("padding", padding)) padding.Read("left", padLeft);
        std::vector<Properties> entries;
        p.Read("entries", entries);
        for (const Properties& e : entries) {
            // Declared inside the loop so that an entry without a name appends an empty string
            // instead of repeating the previous entry's name.
            std::string name;
            e.Read("name", name);
            entryNames.push_back(name);
            e.Read("label", entryLabel);
        }
    }
    // The handle is tested before use because it may refer to nothing, as with "Missing/Path". A
    // title text in the entry shows that references already resolve when Awake runs.
    void Awake() override { events.push_back("Panel.Awake title=" + (title ? title->text : std::string("none"))); }
};

// State given by code, copied by CopyFrom: a value, a reference into the subtree and one out of it.
class Marker : public Component {
public:
    std::string note;
    Handle<SceneObject> inside;
    Handle<Label> outside;

protected:
    void CopyFrom(const Component& original, const CloneMap& map) override
    {
        // The cast is unchecked, so the code relies on the original being a Marker, like the copy
        // this method runs on.
        const auto& from = static_cast<const Marker&>(original);
        note = from.note + " (copied)";
        // Map swaps a reference into the cloned subtree for its counterpart in the copy and
        // returns others unchanged, so the same call suits both handles and the caller need not
        // know which kind it has.
        inside = map.Map(from.inside);
        outside = map.Map(from.outside);
    }
};

// Covers the accepted spellings of values: a single number for localScale, two or three numbers
// for a vector, hex text or a list for a color. "List" is inactive, so its two labels are built
// and can be referenced but do not awake. Several tests count on these details, such as the exact
// event list and the component type list, so a change here shifts their expected values.
const char* panelJson = R"({
  "name": "Ignored",
  "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "localScale": 2,
            "anchoredPosition": [10, 20, 30], "localEulerAngles": [0, 180, 0] },
  "components": [
    { "type": "Panel", "top": "Top", "self": "", "title": "Top/Title",
      "items": ["List/0", "List/1"], "ids": [1, 2.9, 3e12], "sprites": ["Common/a", "Common/b"],
      "tints": ["#ff000080", [0, 1, 0]], "speed": 0.25, "big": 99999999999,
      "padding": { "left": 12 }, "entries": [ { "name": "a" }, { "name": "b", "label": "Top/Title" } ] }
  ],
  "children": [
    { "name": "Top", "children": [
      { "name": "Title", "rect": { "pivot": [0, 1] },
        "components": [ { "type": "Label", "text": "Hello", "size": 30, "color": "#336699",
                          "offset": [1.5, -2], "shift": [1, 2], "bold": true } ] } ] },
    { "name": "List", "active": false, "children": [
      { "name": "0", "components": [ { "type": "Label", "text": "zero" } ] },
      { "name": "1", "components": [ { "type": "Label", "text": "one" } ] } ] }
  ]
})";

// Destroys or moves its own object while the copy is still being built.
class Wayward : public Component {
protected:
    void Deserialize(const Properties& p) override
    {
        std::string act;
        p.Read("act", act);
        if (act == "destroy")
            Destroy(&Object());
        else if (act == "move")
            Object().SetParent(nullptr);
    }
};

class TemplateTest : public SceneFixture {
protected:
    TemplateTest()
    {
        events.clear();
        // The string is the "type" used in the JSON. It must be registered before Instantiate,
        // which leaves out a component of unknown type and logs an error.
        RegisterComponent<Label>("Label");
        RegisterComponent<Panel>("Panel");
        RegisterComponent<Marker>("Marker");
        RegisterComponent<Wayward>("Wayward");
    }
    std::shared_ptr<const Template> Parse(const char* text, const char* name = "UIPanel")
    {
        auto parsed = Template::Parse(text, name);
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and so does not
        // compile in a function that returns one.
        EXPECT_TRUE(parsed) << parsed.error;
        return parsed.value;
    }
};

TEST_F(TemplateTest, InstanceCopiesStructureRectsAndProperties)
{
    auto t = Parse(panelJson);
    SceneObject* canvas = SceneObject::Create("Canvas");
    SceneObject* panel = Instantiate(*t, canvas);
    ASSERT_NE(panel, nullptr);
    // The name passed to Parse wins over "Ignored" in the JSON, and instantiating adds the suffix.
    EXPECT_EQ(panel->Name(), "UIPanel(Clone)");
    EXPECT_EQ(panel->Parent(), canvas);
    EXPECT_EQ(panel->Path(), "Canvas/UIPanel(Clone)");
    EXPECT_EQ(panel->ChildCount(), 2);
    EXPECT_FALSE(panel->Find("List")->ActiveSelf());
    EXPECT_EQ(FindObject("Canvas/UIPanel(Clone)/Top/Title"), panel->Find("Top/Title"));

    const RectTransform& r = panel->Rect();
    EXPECT_EQ(r.AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(r.Pivot(), Vector2(0.5f, 0.5f)) << "left out: default";
    EXPECT_EQ(r.AnchoredPosition3D(), Vector3(10, 20, 30));
    EXPECT_EQ(r.LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(r.LocalEulerAngles(), Vector3(0, 180, 0));
    EXPECT_EQ(panel->Find("Top")->Rect().SizeDelta(), Vector2(100, 100));
    EXPECT_EQ(panel->Find("Top/Title")->Rect().Pivot(), Vector2(0, 1));

    auto* label = panel->Find("Top/Title")->GetComponent<Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Hello");
    EXPECT_EQ(label->size, 30);
    EXPECT_EQ(label->color, *Color::FromHex("#336699"));
    EXPECT_EQ(label->offset, Vector2(1.5f, -2));
    EXPECT_EQ(label->shift, Vector3(1, 2, 0));
    EXPECT_TRUE(label->bold);

    auto* p = panel->GetComponent<Panel>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->top.Get(), panel->Find("Top"));
    EXPECT_EQ(p->self.Get(), panel);
    EXPECT_EQ(p->title.Get(), label);
    ASSERT_EQ(p->items.size(), 2u);
    EXPECT_EQ(p->items[1]->text, "one");
    EXPECT_EQ(p->ids, (std::vector<int>{1, 2, 2147483647})) << "numbers truncate and saturate";
    EXPECT_EQ(p->sprites, (std::vector<std::string>{"Common/a", "Common/b"}));
    ASSERT_EQ(p->tints.size(), 2u);
    // The last two hex digits of "#ff000080" are the alpha: 0x80 is 128, and 128/255 is about
    // 0.502. The list form without a fourth number gets alpha 1.
    EXPECT_NEAR(p->tints[0].a, 128.f / 255.f, 1e-6);
    EXPECT_EQ(p->tints[1], Color(0, 1, 0, 1));
    EXPECT_DOUBLE_EQ(p->speed, 0.25);
    EXPECT_EQ(p->big, 99999999999);
    EXPECT_EQ(p->padLeft, 12.f);
    EXPECT_EQ(p->entryNames, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(p->entryLabel.Get(), label) << "references inside a group resolve in the instance too";
    EXPECT_EQ(CountLogged(LogType::Warning) + CountLogged(LogType::Error), 0);
}

TEST_F(TemplateTest, PropertiesAreReadBeforeAnyAwakeAndAwakeRunsInsideInstantiate)
{
    auto t = Parse(panelJson);
    // Label.Deserialize leaves no entry, so the three expected ones are the Panel's read and then
    // the two Awakes, root before child.
    Instantiate(*t);
    // Inactive List children are not awoken; every Deserialize precedes every Awake.
    EXPECT_EQ(events,
              (std::vector<std::string>{"Panel.Deserialize", "Panel.Awake title=Hello", "Label.Awake Title Hello"}));
}

TEST_F(TemplateTest, EachInstanceReferencesItself)
{
    auto t = Parse(panelJson);
    SceneObject* a = Instantiate(*t);
    // Both copies come from the same template object, so a reference resolved once and kept in the
    // template would make the second panel point at the first one's label.
    SceneObject* b = Instantiate(*t);
    auto* pa = a->GetComponent<Panel>();
    auto* pb = b->GetComponent<Panel>();
    EXPECT_EQ(pa->title.Get(), a->Find("Top/Title")->GetComponent<Label>());
    EXPECT_EQ(pb->title.Get(), b->Find("Top/Title")->GetComponent<Label>());
    EXPECT_NE(pa->title.Get(), pb->title.Get());
}

TEST_F(TemplateTest, UnderAnInactiveParentAwakeWaits)
{
    auto t = Parse(panelJson);
    SceneObject* layer = SceneObject::Create("Layer");
    layer->SetActive(false);
    Instantiate(*t, layer);
    EXPECT_EQ(events, (std::vector<std::string>{"Panel.Deserialize"}));
    layer->SetActive(true);
    // Activating the layer adds two Awake entries to the one already there, for the Panel and the
    // Title label. The labels under List stay silent because List itself is inactive.
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(TemplateTest, BadPropertiesAndUnknownTypesAreLoggedNotFatal)
{
    auto t = Parse(R"({"components": [
        {"type": "Label", "text": 5, "size": "big", "color": "#12", "offset": [1]},
        {"type": "NoSuchThing"},
        {"type": "Panel", "title": "Missing/Path", "top": "Label", "items": "notalist", "ids": [1, "x", 3]}
      ], "children": [{"name": "Label"}]})",
                   "Broken");
    SceneObject* o = Instantiate(*t);
    ASSERT_NE(o, nullptr);
    auto* label = o->GetComponent<Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "default");
    EXPECT_EQ(label->size, 12);
    EXPECT_EQ(label->color, Color::White());
    EXPECT_EQ(o->ComponentCount(), 2) << "the unknown type is left out";
    auto* p = o->GetComponent<Panel>();
    EXPECT_FALSE(p->title);
    // A reference to an object goes by object name, so "Label" finds the child of that name and
    // not the Label component on the root.
    EXPECT_EQ(p->top.Get(), o->Find("Label"));
    EXPECT_TRUE(p->items.empty());
    EXPECT_EQ(p->ids, (std::vector<int>{1, 3}));
    EXPECT_TRUE(LoggedContaining(LogType::Error, "NoSuchThing"));
    EXPECT_TRUE(LoggedContaining(LogType::Warning, "Broken: Broken(Clone): Label: \"text\""));
    EXPECT_TRUE(LoggedContaining(LogType::Warning, "Missing/Path"));
    // Four come from Label (text, size, color, offset) and three from Panel (title, items and the
    // "x" in ids). The unknown type is logged as an error and is not counted here.
    EXPECT_EQ(CountLogged(LogType::Warning), 7);
}

TEST_F(TemplateTest, ACopyDestroyedOrMovedWhileBuiltIsRefusedAtTheRootOnly)
{
    auto t = Parse(R"({"components": [{"type": "Wayward", "act": "destroy"}, {"type": "Wayward", "act": "move"}],
        "children": [{"name": "Gone", "components": [{"type": "Wayward", "act": "destroy"}]},
                     {"name": "Kept", "children": [{"name": "Moved",
                         "components": [{"type": "Wayward", "act": "move"}]}]}]})",
                   "Odd");
    SceneObject* o = Instantiate(*t);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(Handle<SceneObject>(o)) << "the root of the copy stays";
    EXPECT_TRUE(LoggedContaining(LogType::Error, "Destroy of Odd(Clone): it is still being instantiated"));
    EXPECT_TRUE(LoggedContaining(LogType::Error, "SetParent of Odd(Clone): it is still being instantiated"));
    EXPECT_EQ(o->Find("Gone"), nullptr) << "a part of the copy may be destroyed";
    EXPECT_NE(o->Find("Kept"), nullptr);
    EXPECT_EQ(o->Find("Kept/Moved"), nullptr) << "a part of the copy may leave it";
}

TEST_F(TemplateTest, NumbersPastTheFloatRangeSaturate)
{
    auto t = Parse(R"({"rect": {"anchoredPosition": [1e300, -1e300], "localScale": 1e39},
        "components": [{"type": "Label", "offset": [1e300, -1e39], "shift": [-1e300, 2, 1e300]},
                       {"type": "Panel", "padding": {"left": 1e300}}]})");
    SceneObject* o = Instantiate(*t);
    ASSERT_NE(o, nullptr);
    // The largest float is about 3.4e38, so even 1e39 is past it. Each out-of-range number stops
    // at this limit with its sign kept, instead of turning into infinity.
    const float top = std::numeric_limits<float>::max();
    EXPECT_EQ(o->Rect().AnchoredPosition3D(), Vector3(top, -top, 0));
    EXPECT_EQ(o->Rect().LocalScale(), Vector3(top, top, top));
    EXPECT_EQ(o->GetComponent<Label>()->offset, Vector2(top, -top));
    EXPECT_EQ(o->GetComponent<Label>()->shift, Vector3(-top, 2, top));
    EXPECT_EQ(o->GetComponent<Panel>()->padLeft, top);
}

TEST_F(TemplateTest, ParseErrorsNameTheTemplateAndThePlace)
{
    // Nesting deep enough to overflow the stack of a recursive reader.
    std::string deep;
    // The nesting is closed properly below, so the text is well-formed JSON and depth is the sole
    // reason to refuse it.
    for (int i = 0; i < 100000; ++i) deep += R"({"name":"a","children":[)";
    deep += "{\"name\":\"a\"}";
    for (int i = 0; i < 100000; ++i) deep += "]}";
    // The same depth inside one component's properties, which are copied whole.
    const std::string deepProperty =
        R"({"components": [{"type": "Label", "text": )" + std::string(100000, '[') + std::string(100000, ']') + "}]}";
    struct Case {
        const char* text;
        const char* expected;
    };
    // The c_str pointers stay valid because deep and deepProperty are not changed after this and
    // outlive the array.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {"[]", "an object must be a JSON object"},
        {R"({"children": [{"active": true}]})", "T: an object needs a \"name\""},
        {R"({"children": [{"name": "A", "chidren": []}]})", "T/A: unknown field \"chidren\""},
        {R"({"rect": {"pivot": [1]}})", "\"pivot\" must be [x, y]"},
        {R"({"rect": {"size": [1, 2]}})", "unknown rect field \"size\""},
        {R"({"components": [{"text": "x"}]})", "a component needs a \"type\""},
        {R"({"children": {"name": "A"}})", "\"children\" must be a list"},
        {R"({"active": "yes"})", "\"active\" must be true or false"},
        {R"({"name": 3})", "\"name\" must be a string"},
        {deep.c_str(), "nest deeper than 256 levels"},
        {deepProperty.c_str(), "T: the properties of component \"Label\" nest deeper than 256 levels"},
    };
    for (const Case& c : cases) {
        auto parsed = Template::Parse(c.text, "T");
        EXPECT_FALSE(parsed) << c.text;
        EXPECT_NE(parsed.error.find("template \"T\""), std::string::npos) << parsed.error;
        EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << c.text << " gave: " << parsed.error;
    }
}

TEST_F(TemplateTest, ComponentTypesListsEachOnce)
{
    auto t = Parse(panelJson);
    // panelJson holds one Panel and three Labels. The Panel stands first in the text, yet Label is
    // expected first, so the order is not that of appearance.
    EXPECT_EQ(t->ComponentTypes(), (std::vector<std::string>{"Label", "Panel"}));
    auto unnamed = Template::Parse(R"({"name": "Root"})", "");
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed.value->Name(), "Root");
}

TEST_F(TemplateTest, CloningALiveObjectRemapsReferencesInsideIt)
{
    // An item kept inside a panel, referring to a part of itself and to a part of the panel.
    auto t = Parse(R"({"components": [{"type": "Panel", "title": "Top/Title"}],
      "children": [
        {"name": "Top", "children": [{"name": "Title", "components": [{"type": "Label", "text": "T"}]}]},
        {"name": "Item", "active": false, "rect": {"sizeDelta": [50, 60]},
         "components": [{"type": "Panel", "title": "Item/Name", "top": "Top"}],
         "children": [{"name": "Name", "components": [{"type": "Label", "text": "N"}]}]}
      ]})",
                   "List");
    SceneObject* list = Instantiate(*t);
    SceneObject* item = list->Find("Item");
    item->Find("Name")->GetComponent<Label>()->text = "changed by code";

    events.clear();
    SceneObject* copy = Instantiate(*item, list);
    EXPECT_EQ(copy->Name(), "Item(Clone)");
    EXPECT_EQ(copy->Parent(), list);
    EXPECT_EQ(copy->GetSiblingIndex(), 2);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->Rect().SizeDelta(), Vector2(50, 60));
    auto* p = copy->GetComponent<Panel>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->title.Get(), copy->Find("Name")->GetComponent<Label>()) << "inside the clone: points into it";
    EXPECT_EQ(p->top.Get(), list->Find("Top")) << "outside the clone: the same object";
    EXPECT_EQ(p->title->text, "N") << "template properties are copied, not later state";
    EXPECT_EQ(events, (std::vector<std::string>{"Panel.Deserialize"})) << "inactive copy: no Awake yet";

    copy->SetActive(true);
    // A clone of a clone: the path "Item/Name" was written for the first tree, and must still lead
    // to the new object's own child.
    SceneObject* second = Instantiate(*copy, list);
    EXPECT_EQ(second->Name(), "Item(Clone)(Clone)");
    EXPECT_EQ(second->GetComponent<Panel>()->title.Get(), second->Find("Name")->GetComponent<Label>());

    // Cloning the whole panel: the item clones inside it keep pointing into themselves.
    SceneObject* panelCopy = Instantiate(*list);
    SceneObject* third = panelCopy->Find("Item(Clone)(Clone)");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->GetComponent<Panel>()->title.Get(), third->Find("Name")->GetComponent<Label>());
    // This time Top lies inside the cloned tree, so the reference moves to the copy's Top, unlike
    // the clone of Item alone, which kept the list's.
    EXPECT_EQ(third->GetComponent<Panel>()->top.Get(), panelCopy->Find("Top"));
    SceneObject* fourth = Instantiate(*third, panelCopy);
    EXPECT_EQ(fourth->GetComponent<Panel>()->title.Get(), fourth->Find("Name")->GetComponent<Label>());
    EXPECT_EQ(fourth->GetComponent<Panel>()->top.Get(), panelCopy->Find("Top"));
}

TEST_F(TemplateTest, CloningKeepsComponentsAddedByCodeWhenRegistered)
{
    SceneObject* original = SceneObject::Create("Plain");
    auto* label = original->AddComponent<Label>();
    label->SetEnabled(false);
    // The base class was not registered by the fixture, so the clone has no type name to create it
    // from.
    original->AddComponent<Component>();
    SceneObject* copy = Instantiate(*original);
    ASSERT_EQ(copy->ComponentCount(), 1) << "unregistered types are left out";
    auto* copied = copy->GetComponent<Label>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->Enabled());
    EXPECT_EQ(copied->text, "default");
    EXPECT_TRUE(LoggedContaining(LogType::Warning, "unregistered"));
}

}  // namespace

namespace {

TEST_F(TemplateTest, CopyFromCarriesStateGivenByCode)
{
    SceneObject* elsewhere = SceneObject::Create("Elsewhere");
    auto* far = elsewhere->AddComponent<Label>();
    SceneObject* original = SceneObject::Create("Row");
    SceneObject* icon = SceneObject::Create("Icon", original);
    auto* marker = original->AddComponent<Marker>();
    marker->note = "set by code";
    marker->inside = icon;
    marker->outside = far;
    auto* iconLabel = icon->AddComponent<Label>();
    iconLabel->text = "code text";

    SceneObject* copy = Instantiate(*original);
    auto* copied = copy->GetComponent<Marker>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->note, "set by code (copied)");
    // Icon is inside the cloned tree, so the handle must name the copy's Icon and not the
    // original.
    EXPECT_EQ(copied->inside.Get(), copy->Find("Icon"));
    EXPECT_EQ(copied->outside.Get(), far);
    EXPECT_EQ(copy->Find("Icon")->GetComponent<Label>()->text, "default") << "Label has no CopyFrom";
}

}  // namespace
