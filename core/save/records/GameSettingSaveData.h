#pragma once
// The player's options: music and effect volumes, 0 to 1. A new record sets nothing; the save
// gateway creates the stored one with 0.3 and 0.3.
#include "engine/Record.h"

struct GameSettingSaveData {
    float volume = 0.f;
    float effVolume = 0.f;

    friend bool operator==(const GameSettingSaveData&, const GameSettingSaveData&) = default;
};
KINGDOMS_RECORD(GameSettingSaveData, volume, effVolume)
