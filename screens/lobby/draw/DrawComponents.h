#pragma once
// Registers the lucky draw's panels by name. Safe to call more than once.
void RegisterDrawComponents();
