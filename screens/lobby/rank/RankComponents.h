#pragma once
// Registers the component types of the ranking and achievement screens by name. Safe to call more
// than once.
void RegisterRankComponents();
