/*
 * Brings up the widget layer in stages: WidgetsStartStep calls InstallWidgets, which registers the
 * component types and then installs the layout, tween and audio services. The audio mode is chosen
 * last, from the app options.
 */
#include "engine/ui/widgets/Widgets.h"

#include "engine/App.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/widgets/Animator.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/CanvasGroup.h"
#include "engine/ui/widgets/ContentSizeFitter.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "engine/ui/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/LayoutElement.h"
#include "engine/ui/widgets/LayoutRebuilder.h"
#include "engine/ui/widgets/RectMask2D.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

void RegisterWidgetComponents()
{
    // Registration happens once per process, however many callers ask for it. The flag is set
    // before the list runs, so a nested call would return at once.
    static bool done = false;
    if (done) return;
    done = true;
    // The strings are the type names that templates use, so renaming one breaks the templates that
    // mention it. A new widget type needs its own line here.
    RegisterComponent<Button>("Button");
    RegisterComponent<Toggle>("Toggle");
    RegisterComponent<ToggleGroup>("ToggleGroup");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<Dropdown>("Dropdown");
    RegisterComponent<InputField>("InputField");
    RegisterComponent<ScrollRect>("ScrollRect");
    RegisterComponent<RectMask2D>("RectMask2D");
    RegisterComponent<CanvasGroup>("CanvasGroup");
    RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    RegisterComponent<GridLayoutGroup>("GridLayoutGroup");
    RegisterComponent<LayoutElement>("LayoutElement");
    RegisterComponent<ContentSizeFitter>("ContentSizeFitter");
    RegisterComponent<Animator>("Animator");
    RegisterComponent<AudioSource>("AudioSource");
}

void InstallWidgets()
{
    RegisterWidgetComponents();
    // The guard above covers registration alone; these three calls are repeated each time
    // InstallWidgets runs.
    LayoutRebuilder::Install();
    TweenManager::Install();
    Audio::Install();
}

void WidgetsStartStep(const AppOptions& options)
{
    InstallWidgets();
    // Headless runs ask for the silent mode, others leave the choice to Auto.
    Audio::Instance().Init(options.headless ? AudioMode::Silent : AudioMode::Auto);
}

}  // namespace engine
