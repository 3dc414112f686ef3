#pragma once
// Running the app: command-line options, start-up steps, the frame loop until quit.
//
// RunApp installs SIGINT/SIGTERM handlers that call RequestQuit, runs the start-scene steps in the
// order they were added, then the frame loop until RequestQuit (window close, signal) or the frame
// limit, delivers the Quit app event, and destroys the scene (OnDestroy runs for everything).
// Headless with a frame limit runs unpaced on a fixed-step clock (1/60 s a frame, its wall clock
// starting at the real time), so smoke runs are quick and repeatable; otherwise frames are paced to 60
// per second of real time.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct AppOptions {
    bool headless = false;
    int64_t frames = -1;     // negative: until quit
    std::string screenshot;  // where the last frame is saved as a PNG at quit; empty: nowhere
};

// Reads "--headless", "--frames N" and "--screenshot FILE"; false with a message for anything else.
bool ParseAppOptions(int argc, const char* const* argv, AppOptions& options, std::string& error);

// A step that builds part of the start scene (the UI layer's canvas, the app shell's root), run once
// before the first frame, inside the guard. Returns an id for RemoveStartStep.
int AddStartStep(std::string name, std::function<void(const AppOptions&)> step);
void RemoveStartStep(int id);

// Returns the process exit code.
int RunApp(const AppOptions& options);

}  // namespace engine
