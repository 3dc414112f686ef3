#pragma once
// A record that knows how to store itself through the save gateway.
class ISaveData {
public:
    virtual ~ISaveData() = default;
    virtual void Save() = 0;
};
