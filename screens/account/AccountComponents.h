#pragma once
// Registers the account screens' component types by name. Safe to call more than once.
void RegisterAccountComponents();
