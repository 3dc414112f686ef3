// Starts the game: reads the options and hands over to the engine's app runner.
#include <cstdio>
#include <string>

#include "app/AppShell.h"
#include "engine/App.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Widgets.h"

int main(int argc, char** argv)
{
    engine::AppOptions options;
    std::string error;
    if (!engine::ParseAppOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "kingdoms: %s\n", error.c_str());
        return 2;
    }
    engine::AddStartStep("ui output", engine::UiSystem::StartStep);
    engine::AddStartStep("widgets", engine::WidgetsStartStep);
    AppShell::AddStartStep();
    return engine::RunApp(options);
}
