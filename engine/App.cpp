/*
 * Collects named start steps, reads the command line and runs the app from signal set-up to exit
 * code. Steps must be added before RunApp, which copies the list, creates the scene, runs the
 * steps in turn and then the frame loop. RunApp itself reads only the headless flag and the frame
 * limit; a step receives the whole options.
 */
#include "engine/App.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/AppEvents.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

struct StartStep {
    int id;
    std::string name;
    std::function<void(const AppOptions&)> fn;
};

std::vector<StartStep>& Steps()
{
    // A local static, so that steps can be added while other files' globals are still being
    // initialised, in whatever order.
    static std::vector<StartStep> steps;
    return steps;
}

extern "C" void OnQuitSignal(int)
{
    RequestQuit();
}

bool ParseCount(const std::string& text, int64_t& out)
{
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(text.c_str(), &end, 10);
    // strtoll reports overflow only through errno, hence the reset above; the end check refuses
    // text such as "12x".
    if (errno != 0 || *end != '\0' || value < 0) return false;
    out = value;
    return true;
}

}  // namespace

bool ParseAppOptions(int argc, const char* const* argv, AppOptions& options, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            if (i + 1 >= argc || !ParseCount(argv[i + 1], options.frames)) {
                error = "--frames needs a whole number of frames";
                return false;
            }
            ++i;
        } else if (arg == "--screenshot") {
            if (i + 1 >= argc || !*argv[i + 1]) {
                error = "--screenshot needs the path of a PNG file";
                return false;
            }
            options.screenshot = argv[++i];
        } else {
            error = "unknown option " + arg + " (options: --headless, --frames N, --screenshot FILE)";
            return false;
        }
    }
    return true;
}

int AddStartStep(std::string name, std::function<void(const AppOptions&)> step)
{
    static int nextId = 1;
    // 0 is never a step's id, since ids start at 1, so passing it to RemoveStartStep removes
    // nothing.
    if (!step) return 0;
    int id = nextId++;
    Steps().push_back({id, std::move(name), std::move(step)});
    return id;
}

void RemoveStartStep(int id)
{
    auto& steps = Steps();
    for (auto it = steps.begin(); it != steps.end(); ++it)
        if (it->id == id) {
            steps.erase(it);
            return;
        }
}

int RunApp(const AppOptions& options)
{
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    bool unpaced = options.headless && options.frames >= 0;
    if (unpaced) {
        // Fixed steps, but the wall clock starts at the real time: server calls and dates stay true.
        int64_t now = SystemClock().UtcMillis();
        // Set before the scene exists, so the start steps already run on the fixed-step clock.
        Time::SetClock(std::make_shared<TestClock>(1.0 / 60.0, now, SystemUtcOffsetMinutes(now)));
    }

    {
        Scene scene;
        // Walking a copy lets a step add or remove steps; such a change does not affect this
        // start.
        std::vector<StartStep> steps = Steps();
        for (const StartStep& step : steps) Guard(step.name.c_str(), [&] { step.fn(options); });
        FrameLoop loop;
        loop.Run(options.frames, unpaced ? 0.0 : 60.0);
    }
    return 0;
}

}  // namespace engine
