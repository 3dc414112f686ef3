#pragma once
// The base of the process-wide managers: made on first Instance() and never dropped, so a manager may
// be used at any point of shut-down; Dispose only empties its state and a later Init may run again.
// Tests start from fresh instances through ResetSingletonsForTests (core/SingletonReset.h).
#include "core/singleton/SingletonReset.h"

template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

    static T& Instance()
    {
        if (!instance) {
            // Never deleted outside the test reset: destruction order at exit would otherwise
            // let one manager's destructor reach another already gone.
            instance = new T();
            singleton_detail::RegisterReset([] {
                T* old = instance;
                instance = nullptr;
                delete old;
            });
        }
        return *instance;
    }

    virtual void Init() = 0;
    virtual void Dispose() = 0;
    virtual void Update() {}

protected:
    Singleton() = default;

private:
    static inline T* instance = nullptr;
};
