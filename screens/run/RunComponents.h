#pragma once
// Registers the run screens' component types by name. Safe to call more than once.
void RegisterRunComponents();
