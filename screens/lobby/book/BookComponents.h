#pragma once
// Registers the picture book's component types by name. Safe to call more than once.
void RegisterBookComponents();
