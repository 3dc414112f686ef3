#pragma once
// Registers the strategy guide's components by name. Safe to call more than once.
void RegisterGuideComponents();
