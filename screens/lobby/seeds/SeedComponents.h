#pragma once
// Registers the component types of the seed-challenge screens by name. Safe to call more than once.
void RegisterSeedComponents();
