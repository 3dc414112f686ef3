#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the object pool until it is built: only the start-up call of the shell.
#include "core/shell/StandInCalls.h"
#include "core/singleton/SceneSingleton.h"

class ObjectPoolManager : public SceneSingleton<ObjectPoolManager> {
public:
    void Init() { StandInCalls::Record("ObjectPoolManager.Init"); }
};
