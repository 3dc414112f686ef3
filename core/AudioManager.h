#pragma once
// Stands in for audio until it is built: only the calls of the shell, recorded, playing nothing.
#include <string>

#include "core/SceneSingleton.h"
#include "core/StandInCalls.h"

class AudioManager : public SceneSingleton<AudioManager> {
public:
    void Init() { StandInCalls::Record("AudioManager.Init"); }
    void PlayBackground(const std::string& clip) { StandInCalls::Record("AudioManager.PlayBackground " + clip); }
    void Tick() { StandInCalls::Record("AudioManager.Tick"); }
};
