#pragma once
// The run's records saved in their fixed order when the app loses focus during a run (the tutorial
// flag, saved first, belongs to the screens and is the caller's): the run state, the shop, the seed,
// the hero roster and the heroes' run data, tributes, weapons, strategy cards, decrees, the hero rates
// and the deck. Each is stored only while its record exists, and all of them in one commit.
namespace RunSaves {
void SaveRun();
}
