#pragma once
// Start-up of the widget layer: registers every widget, layout and audio component by type name
// for templates, and adds the layout, tween and audio steps to the frame loop. Safe to call more
// than once.
namespace engine {

struct AppOptions;

void RegisterWidgetComponents();
void InstallWidgets();
// The app's start step (AddStartStep): InstallWidgets, and the audio back end: silent when
// headless, else the mixer when a device opens.
void WidgetsStartStep(const AppOptions& options);

}  // namespace engine
