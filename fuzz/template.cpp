// Panel templates come from the content server: any text parses or fails with a message, and a
// template that parses instantiates, with every widget's properties read, and goes again.
#include "engine/scene/Template.h"

#include "FuzzSupport.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Widgets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::QuietLog();
    static const bool registered = [] {
        engine::UiSystem::RegisterComponents();
        engine::RegisterWidgetComponents();
        return true;
    }();
    (void)registered;
    auto parsed = engine::Template::Parse(fuzz::Text(data, size), "Fuzz");
    if (!parsed) {
        FUZZ_CHECK(!parsed.error.empty());
        return 0;
    }
    (void)parsed.value->ComponentTypes();
    engine::Scene scene;
    engine::SceneObject* made = engine::Instantiate(*parsed.value, nullptr);
    FUZZ_CHECK(made != nullptr);
    engine::Instantiate(*made, nullptr);  // a copy of the live instance
    return 0;
}
