#pragma once
// Start-up of the widget layer: registers every widget, layout and audio component by type name
// for templates, and adds the layout, tween and audio steps to the frame loop. Safe to call more
// than once.
namespace engine {

void RegisterWidgetComponents();
void InstallWidgets();

}  // namespace engine
