#pragma once
// Registers the lobby screens' component types by name. Safe to call more than once.
void RegisterLobbyComponents();
