#pragma once
// The click listeners a panel binds once (at Init) and takes off again (at Dispose), kept together so
// that what was bound is exactly what is unbound.
#include <functional>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Owner.h"

namespace engine {
class Button;
}

class ButtonBindings {
public:
    // A missing button binds nothing.
    void Bind(engine::Owner owner, const engine::Handle<engine::Button>& button, std::function<void()> handler);
    void UnbindAll();

private:
    struct Bound {
        engine::Handle<engine::Button> button;
        int listener = 0;
    };
    std::vector<Bound> bound;
};
