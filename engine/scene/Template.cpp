/*
 * Parses JSON text into a checked tree of nodes, and builds live objects from such a tree or from
 * an existing object. Both Instantiate overloads work in phases on a detached tree: create objects
 * and components, give the components their properties or copied state, then attach the tree,
 * which runs the due hooks. A component made from a template keeps a ComponentSource, so a later
 * copy can read the same JSON again with its references redirected. Components without a source
 * get their state through CopyFrom alone.
 */
#include "engine/scene/Template.h"

#include <set>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/ResolveContext.h"
#include "engine/scene/SceneInternal.h"

namespace engine {

using Json = nlohmann::json;

namespace detail {

struct ComponentSource {
    std::string type;
    // Shared with the template node and with copies, and const because a change would reach all of
    // them.
    std::shared_ptr<const Json> properties;
    Handle<SceneObject> instanceRoot;  // what reference paths start from
    std::string templateName;
    // Set on clones whose instance root lies outside the clone: where paths land in the clone.
    std::shared_ptr<const RemapList> remap;
};

}  // namespace detail

struct CloneMapAccess {
    static auto& Objects(CloneMap& map) { return map.objects; }
    static auto& Components(CloneMap& map) { return map.components; }
};

// One object as ReadNode accepted it: the name is not empty and each component entry has a type.
// Build relies on this and does not check again. Whether a type is registered is only found out in
// Build.
struct Template::Node {
    std::string name;
    bool active = true;
    RectTransform rect;
    struct ComponentEntry {
        std::string type;
        std::shared_ptr<const Json> properties;
    };
    std::vector<ComponentEntry> components;
    std::vector<Node> children;
};

namespace {

// Thrown by Fail to leave the nested readers at once. Parse catches it and turns it into an error
// text, so it does not reach callers.
struct ParseError {
    std::string message;
};

[[noreturn]] void Fail(const std::string& where, const std::string& problem)
{
    // The path is empty only while the root object's own name is still unread.
    throw ParseError{(where.empty() ? std::string("root") : where) + ": " + problem};
}

Vector2 ReadVector2(const Json& v, const std::string& where, const char* key)
{
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        Fail(where, std::string("\"") + key + "\" must be [x, y]");
    return {SaturateToFloat(v[0].get<double>()), SaturateToFloat(v[1].get<double>())};
}

// uniformAllowed marks a scale: it permits a single number and makes a missing z 1 instead of 0.
// As a scale, 2 gives (2, 2, 2) and [2, 3] gives (2, 3, 1); as a position, [10, 20] gives (10, 20,
// 0).
Vector3 ReadVector3(const Json& v, const std::string& where, const char* key, bool uniformAllowed)
{
    if (uniformAllowed && v.is_number()) {
        float s = SaturateToFloat(v.get<double>());
        return {s, s, s};
    }
    if (!v.is_array() || v.size() < 2 || v.size() > 3)
        Fail(where, std::string("\"") + key + "\" must be [x, y] or [x, y, z]");
    float c[3] = {0.f, 0.f, uniformAllowed ? 1.f : 0.f};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) Fail(where, std::string("\"") + key + "\" must hold numbers");
        c[i] = SaturateToFloat(v[i].get<double>());
    }
    return {c[0], c[1], c[2]};
}

void ReadRect(const Json& j, RectTransform& rect, const std::string& where)
{
    if (!j.is_object()) Fail(where, "\"rect\" must be an object");
    // Json keeps object keys sorted, so the setters run in key order and not in the order of the
    // text: anchorMax comes before anchorMin, and sizeDelta last.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        if (key == "anchorMin")
            rect.SetAnchorMin(ReadVector2(v, where, "anchorMin"));
        else if (key == "anchorMax")
            rect.SetAnchorMax(ReadVector2(v, where, "anchorMax"));
        else if (key == "pivot")
            rect.SetPivot(ReadVector2(v, where, "pivot"));
        else if (key == "anchoredPosition")
            rect.SetAnchoredPosition3D(ReadVector3(v, where, "anchoredPosition", false));
        else if (key == "sizeDelta")
            rect.SetSizeDelta(ReadVector2(v, where, "sizeDelta"));
        else if (key == "localScale")
            rect.SetLocalScale(ReadVector3(v, where, "localScale", true));
        else if (key == "localEulerAngles")
            rect.SetLocalEulerAngles(ReadVector3(v, where, "localEulerAngles", false));
        else
            Fail(where, "unknown rect field \"" + key + "\"");
    }
}

// Far beyond any real screen; bounds the recursion of reading, building and walking a copy.
constexpr int maxNesting = 256;

// Measured without recursing: a component's properties are copied (recursively) and walked by its
// reader, and templates come from the content server.
bool NestsDeeperThan(const Json& value, int limit)
{
    // Only objects and arrays count as levels, and the outermost is level 1. For {"a": [1]} the
    // array is level 2, so the answer is true with limit 1 and false with limit 2.
    std::vector<std::pair<const Json*, int>> open{{&value, 1}};
    while (!open.empty()) {
        auto [at, depth] = open.back();
        open.pop_back();
        if (!at->is_structured()) continue;
        if (depth > limit) return true;
        for (const Json& inner : *at) open.emplace_back(&inner, depth + 1);
    }
    return false;
}

// Checks and reads one object, then its children. Only the root gets a usable defaultName, the
// template's name; children are passed "" and so must name themselves. Unknown fields are errors,
// which makes a misspelt key fail the whole parse instead of being dropped.
void ReadNode(const Json& j, Template::Node& node, const std::string& parentPath, const std::string& defaultName,
              int depth = 0)
{
    // The root has depth 0, so the deepest accepted object has depth 255, which makes 256 levels.
    if (depth >= maxNesting) Fail(parentPath, "objects nest deeper than " + std::to_string(maxNesting) + " levels");
    if (!j.is_object()) Fail(parentPath, "an object must be a JSON object");
    auto nameIt = j.find("name");
    if (nameIt != j.end() && !nameIt->is_string()) Fail(parentPath, "\"name\" must be a string");
    node.name = nameIt != j.end() ? nameIt->get<std::string>() : defaultName;
    if (node.name.empty()) Fail(parentPath, "an object needs a \"name\"");
    std::string where = parentPath.empty() ? node.name : parentPath + "/" + node.name;

    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        if (key == "name") {
            continue;
        } else if (key == "active") {
            if (!v.is_boolean()) Fail(where, "\"active\" must be true or false");
            node.active = v.get<bool>();
        } else if (key == "rect") {
            ReadRect(v, node.rect, where);
        } else if (key == "components") {
            if (!v.is_array()) Fail(where, "\"components\" must be a list");
            for (const Json& c : v) {
                if (!c.is_object()) Fail(where, "a component must be an object");
                auto type = c.find("type");
                if (type == c.end() || !type->is_string() || type->get<std::string>().empty())
                    Fail(where, "a component needs a \"type\"");
                // Has to come before the entry is copied below, since that copy recurses as deep
                // as the JSON nests.
                if (NestsDeeperThan(c, maxNesting))
                    Fail(where, "the properties of component \"" + type->get<std::string>() + "\" nest deeper than " +
                                    std::to_string(maxNesting) + " levels");
                // The entire entry is stored, "type" included, so a component's reader sees that
                // key among its properties.
                node.components.push_back({type->get<std::string>(), std::make_shared<const Json>(c)});
            }
        } else if (key == "children") {
            if (!v.is_array()) Fail(where, "\"children\" must be a list");
            for (const Json& c : v) {
                // The child is added first and filled in place. The reference stays valid because
                // the recursive call only grows the child's own lists, not this one.
                node.children.emplace_back();
                ReadNode(c, node.children.back(), where, "", depth + 1);
            }
        } else {
            Fail(where, "unknown field \"" + key + "\"");
        }
    }
}

// The set drops repeated types and sorts the rest, which gives ComponentTypes its order.
void CollectTypes(const Template::Node& node, std::set<std::string>& types)
{
    for (const auto& c : node.components) types.insert(c.type);
    for (const auto& child : node.children) CollectTypes(child, types);
}

// A component still waiting for its properties. The source pointer is borrowed from the
// component's own shared pointer; it is non-const so that Instantiate can fill in instanceRoot
// once the root object exists.
struct Pending {
    Component* component;
    detail::ComponentSource* source;
};

// Makes the detached objects and components for a node and its descendants and queues each
// component in pending. Nothing reads properties here, because a reference may point to an object
// that is built later.
std::unique_ptr<SceneObject> Build(const Template::Node& node, const std::string& name, Scene& scene,
                                   const std::shared_ptr<const Template>& keep, std::vector<Pending>& pending)
{
    auto object = SceneAccess::NewDetached(name, scene);
    SceneAccess::SetActiveSelfQuiet(*object, node.active);
    object->Rect() = node.rect;
    for (const auto& entry : node.components) {
        std::unique_ptr<Component> component = CreateComponent(entry.type);
        if (!component) {
            // An unregistered type costs only that component; the object, its other components and
            // its children are still built.
            Log::Error("template " + keep->Name() + ": " + object->Name() + ": no component type is registered as \"" +
                       entry.type + "\"");
            continue;
        }
        auto source = std::make_shared<detail::ComponentSource>();
        source->type = entry.type;
        source->properties = entry.properties;
        source->templateName = keep->Name();
        Component& added = SceneAccess::AddComponentQuiet(*object, std::move(component));
        // The raw pointer is taken before the next line moves the shared pointer away.
        pending.push_back({&added, source.get()});
        SceneAccess::SetSource(added, std::move(source));
    }
    for (const auto& child : node.children)
        SceneAccess::AddChildQuiet(*object, Build(child, child.name, scene, keep, pending));
    return object;
}

// Copies objects only, inactive ones included, and records each original with its copy in map. The
// components follow in CopyComponents, once that map is complete.
std::unique_ptr<SceneObject> Copy(const SceneObject& original, const std::string& name, Scene& scene,
                                  std::unordered_map<const SceneObject*, SceneObject*>& map)
{
    auto object = SceneAccess::NewDetached(name, scene);
    SceneAccess::SetActiveSelfQuiet(*object, original.ActiveSelf());
    object->Rect() = original.Rect();
    map[&original] = object.get();
    for (int i = 0; i < original.ChildCount(); ++i) {
        const SceneObject& child = *original.GetChild(i);
        SceneAccess::AddChildQuiet(*object, Copy(child, child.Name(), scene, map));
    }
    return object;
}

// Both from and original point into the object being copied, so it must stay alive until
// DeserializeCopies is done.
struct PendingCopy {
    Component* component;
    const Component* from;
    const detail::ComponentSource* original;  // null for components added by code
};

// All components of the copy exist before any reads its properties, so references find them.
void CopyComponents(const SceneObject& original, std::unordered_map<const SceneObject*, SceneObject*>& map,
                    std::vector<PendingCopy>& pending, CloneMap& cloneMap)
{
    // Copy has already entered every object of this subtree, so the lookup succeeds as long as the
    // original's tree has not changed since.
    SceneObject& copy = *map.at(&original);
    for (int i = 0; i < original.ComponentCount(); ++i) {
        const Component& from = *original.GetComponentAt(i);
        if (!from.IsAlive()) continue;
        const detail::ComponentSource* source = SceneAccess::Source(from);
        // A component added by code has no source and falls back on its own type name. An empty
        // name skips the creation and ends in the warning below.
        std::string type = source ? source->type : std::string(from.TypeName());
        std::unique_ptr<Component> component = type.empty() ? nullptr : CreateComponent(type);
        if (!component) {
            Log::Warning("copy of " + original.Path() + ": a component of an unregistered type is left out");
            continue;
        }
        component->SetEnabled(from.Enabled());
        Component& added = SceneAccess::AddComponentQuiet(copy, std::move(component));
        CloneMapAccess::Components(cloneMap)[&from] = &added;
        pending.push_back({&added, &from, source});
    }
    for (int i = 0; i < original.ChildCount(); ++i) CopyComponents(*original.GetChild(i), map, pending, cloneMap);
}

// Gives the copied components their state. If the instance root was copied too, the new source
// starts its paths at the root's copy. If only a part of the instance was copied, or the root is
// gone, the old root stays and a remap list redirects paths that land in the copied part.
void DeserializeCopies(const std::vector<PendingCopy>& pending,
                       const std::unordered_map<const SceneObject*, SceneObject*>& map, const CloneMap& cloneMap)
{
    // One remap list per earlier list (most often none), shared by the copies that use it.
    std::unordered_map<const detail::RemapList*, std::shared_ptr<const detail::RemapList>> remaps;
    auto remapFor = [&](const detail::RemapList* earlier) {
        // A null key is valid and stands for sources without an earlier remap, so they all share
        // one list.
        auto& made = remaps[earlier];
        if (!made) {
            auto list = std::make_shared<detail::RemapList>();
            // Chains the earlier list with this copy. If B was cloned to B1 and now B1 is cloned
            // to B2, the entry B to B1 becomes B to B2, and the loop below adds B1 to B2. Entries
            // whose target was not copied are dropped.
            if (earlier)
                for (const auto& [from, to] : *earlier) {
                    auto it = map.find(to.Get());
                    if (it != map.end()) list->emplace_back(from, it->second);
                }
            for (const auto& [original, copy] : map) list->emplace_back(const_cast<SceneObject*>(original), copy);
            made = std::move(list);
        }
        return made;
    };

    for (const PendingCopy& p : pending) {
        if (!p.original) {
            SceneAccess::CopyFrom(*p.component, *p.from, cloneMap);
            continue;
        }
        // A separate source, as root and remap differ per copy; the JSON stays shared. The
        // original component's source is not touched.
        auto copied = std::make_shared<detail::ComponentSource>(*p.original);
        SceneObject* oldRoot = p.original->instanceRoot.Get();
        // A destroyed instance root gives null and is handled like one outside the copy.
        auto inside = oldRoot ? map.find(oldRoot) : map.end();
        if (inside != map.end()) {
            // Paths now start in the copy; an earlier remap moves into the copy with them.
            copied->instanceRoot = inside->second;
            copied->remap = nullptr;
            if (p.original->remap) {
                auto moved = std::make_shared<detail::RemapList>();
                // Handles to objects outside the copy are kept as they are.
                auto into = [&map](const Handle<SceneObject>& h) -> Handle<SceneObject> {
                    auto it = map.find(h.Get());
                    return it != map.end() ? Handle<SceneObject>(it->second) : h;
                };
                // Both ends have to move. Take an instance that holds B and its clone B1, with the
                // entry B to B1: in a copy of the whole instance it becomes the copy of B to the
                // copy of B1, matching paths that now start at the new root.
                for (const auto& [from, to] : *p.original->remap) moved->emplace_back(into(from), into(to));
                copied->remap = std::move(moved);
            }
        } else {
            copied->remap = remapFor(p.original->remap.get());
        }
        detail::ResolveContext context;
        // This read still gets the old root, along with the map and the earlier list. The adjusted
        // source in copied is for the next time this copy is itself copied.
        context.root = oldRoot;
        context.remap = &map;
        context.earlier = p.original->remap.get();
        context.templateName = p.original->templateName;
        context.objectPath = p.component->Object().Path();
        context.componentType = p.original->type;
        SceneAccess::Deserialize(*p.component, Properties(p.original->properties.get(), &context));
        SceneAccess::SetSource(*p.component, std::move(copied));
        // Runs after Deserialize so that state set by code wins; in the reverse order the
        // template's values would overwrite it.
        SceneAccess::CopyFrom(*p.component, *p.from, cloneMap);
    }
}

}  // namespace

// Defined here because the root node is held by a unique_ptr, which needs the complete Node type
// to destroy it.
Template::Template() = default;
Template::~Template() = default;

// Reports malformed text and rule violations in result.error and leaves value unset. The name
// serves three times: in error messages, as the root's name when the JSON gives none, and as the
// template's name.
Template::ParseResult Template::Parse(std::string_view text, std::string name)
{
    ParseResult result;
    std::string label = "template \"" + name + "\": ";
    Json json;
    try {
        json = Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        result.error = label + "not valid JSON: " + e.what();
        return result;
    }
    std::shared_ptr<Template> parsed(new Template());
    parsed->root = std::make_unique<Node>();
    try {
        ReadNode(json, *parsed->root, "", name);
    } catch (const ParseError& e) {
        result.error = label + e.message;
        return result;
    } catch (const std::exception& e) {
        result.error = label + e.what();
        return result;
    }
    // An explicit name wins over the root's JSON name. It may be moved only now, as ReadNode
    // needed it as the default.
    parsed->name = name.empty() ? parsed->root->name : std::move(name);
    result.value = std::move(parsed);
    return result;
}

std::vector<std::string> Template::ComponentTypes() const
{
    std::set<std::string> types;
    CollectTypes(*root, types);
    return {types.begin(), types.end()};
}

SceneObject* Instantiate(const Template& source, SceneObject* parent)
{
    Scene& scene = parent ? *SceneAccess::SceneOf(*parent) : Scene::Current();
    // Requires the template to be owned by a shared_ptr; otherwise this throws. The local
    // reference also keeps the template alive if code run during the build drops the last other
    // one.
    std::shared_ptr<const Template> keep = source.shared_from_this();
    std::vector<Pending> pending;
    // The root object is named after the template, not after its JSON "name"; the descendants keep
    // their own names.
    auto tree = Build(source.Root(), source.Name() + "(Clone)", scene, keep, pending);

    // Properties first, with references resolved inside the finished copy; hooks only after that.
    for (const Pending& p : pending) {
        // Moving the unique_ptr later does not move the object, so this handle still fits after
        // the tree is attached.
        p.source->instanceRoot = tree.get();
        detail::ResolveContext context;
        context.root = tree.get();
        context.templateName = source.Name();
        context.objectPath = p.component->Object().Path();
        context.componentType = p.source->type;
        SceneAccess::Deserialize(*p.component, Properties(p.source->properties.get(), &context));
    }
    return SceneAccess::AttachTree(std::move(tree), parent);
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent)
{
    // Without a parent the copy goes to the original's scene, which need not be the current one.
    Scene& scene = parent ? *SceneAccess::SceneOf(*parent) : *SceneAccess::SceneOf(original);
    std::unordered_map<const SceneObject*, SceneObject*> map;
    auto tree = Copy(original, original.Name() + "(Clone)", scene, map);
    std::vector<PendingCopy> pending;
    CloneMap cloneMap;
    CopyComponents(original, map, pending, cloneMap);
    // Must be complete before DeserializeCopies, which passes cloneMap to each component's
    // CopyFrom.
    CloneMapAccess::Objects(cloneMap).insert(map.begin(), map.end());
    DeserializeCopies(pending, map, cloneMap);
    // Attaching comes last, so original may itself be the parent: the walks above never meet the
    // new copy among its children.
    return SceneAccess::AttachTree(std::move(tree), parent);
}

}  // namespace engine
