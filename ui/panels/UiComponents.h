#pragma once
// Registers the panel framework's component types by name, so templates can name them. Safe to call
// more than once.
void RegisterUiComponents();
