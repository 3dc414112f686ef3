#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the panel manager until it is built: it records the calls of the shell and keeps the
// set of "open" ids; there are no panels, so a show callback runs at once with none.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"
#include "engine/Args.h"

class UIBase;

class UIManager : public Singleton<UIManager> {
public:
    using ShowCallback = std::function<void(UIBase* panel)>;

    void Init() override { StandInCalls::Record("UIManager.Init"); }
    void Dispose() override
    {
        StandInCalls::Record("UIManager.Dispose");
        open.clear();
    }
    void Update() override { StandInCalls::Record("UIManager.Update"); }

    void Show(int uiID, const engine::Args& = {}, ShowCallback callback = nullptr, bool playSound = true)
    {
        StandInCalls::Record("UIManager.Show " + std::to_string(uiID) + (playSound ? " sound" : ""));
        if (IsOpening(uiID)) return;
        open.push_back(uiID);
        if (callback) callback(nullptr);
    }
    void Close(int uiID)
    {
        auto found = std::find(open.begin(), open.end(), uiID);
        if (found == open.end()) return;
        StandInCalls::Record("UIManager.Close " + std::to_string(uiID));
        open.erase(found);
    }
    // A toast, recorded.
    void ShowMessage(const std::string& str) { StandInCalls::Record("UIManager.ShowMessage " + str); }
    bool IsOpening(int uiID) const { return std::find(open.begin(), open.end(), uiID) != open.end(); }

private:
    std::vector<int> open;
};
