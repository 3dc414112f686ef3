#pragma once
// A template: a tree of objects with their rects and components, parsed from our JSON format
// (engine/README.md), instantiated as a copy under a parent.
//
// Instantiate builds the whole copy first, gives each component its properties (Deserialize, with
// references resolved inside the copy), attaches the copy under parent, and only then runs Awake and
// OnEnable, object by object depth-first, inside the call. The copy's root is named after the template
// with the suffix "(Clone)". An unknown component type is logged and left out.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

class Template : public std::enable_shared_from_this<Template> {
public:
    struct ParseResult {
        std::shared_ptr<const Template> value;
        std::string error;  // names the template and where in it parsing failed
        explicit operator bool() const { return value != nullptr; }
    };
    // name is the template's name (what instances are named after), e.g. "UIMainPanel".
    static ParseResult Parse(std::string_view text, std::string name);

    ~Template();
    const std::string& Name() const { return name; }
    // Every component type the template names, once each, for registration sweeps.
    std::vector<std::string> ComponentTypes() const;

    struct Node;
    const Node& Root() const { return *root; }

private:
    Template();
    std::string name;
    std::unique_ptr<Node> root;
};

SceneObject* Instantiate(const Template& source, SceneObject* parent = nullptr);

}  // namespace engine
