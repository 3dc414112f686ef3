// Starts the game: reads the options and hands over to the engine's app runner.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppShell.h"
#include "battle/autoplay/RunHarness.h"
#include "engine/App.h"
#include "engine/AppData.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Widgets.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    for (const std::string& argument : arguments) {
        if (argument != "--autoplay") continue;
        // A whole run played headless, for tests and benchmarks; the tables lie beside the binary.
        const std::filesystem::path tables =
            std::filesystem::path(engine::AppData::BinaryFolder()) / "assets" / "Table";
        return RunHarness::Main(arguments, tables.string());
    }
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
