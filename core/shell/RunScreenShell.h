#pragma once
// How the run's rules reach the run screen without opening panels themselves: a new or restored run
// asks for the run screen here, and whoever owns the screens (the app, or a harness that stands in for
// it) decides what opens and what closes. Held through a handle: none once its owner is gone.
#include <functional>

namespace engine {
class Component;
}

class RunScreenShell {
public:
    virtual ~RunScreenShell() = default;

    // Opens the run screen, or resets it when it is open, and leaves the lobby's panels; shown runs
    // once the screen is up.
    virtual void ShowRunScreen(std::function<void()> shown) = 0;

    // The installed one, or none.
    static RunScreenShell* Current();
    // owner must also derive from RunScreenShell; it replaces the one installed before.
    static void Install(engine::Component& owner);
};
