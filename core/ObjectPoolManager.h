#pragma once
// Stands in for the object pool until it is built: only the start-up call of the shell.
#include "core/SceneSingleton.h"
#include "core/StandInCalls.h"

class ObjectPoolManager : public SceneSingleton<ObjectPoolManager> {
public:
    void Init() { StandInCalls::Record("ObjectPoolManager.Init"); }
};
