#pragma once
// The pop-up queue of the lobby: queued panels open one after another, each when the one before it is
// closed, and only during the lobby visit that follows a login and never while the tutorial runs. The
// head is the panel shown (or to be shown) now; it stays queued while it is open.
#include <deque>
#include <functional>
#include <utility>

#include "core/singleton/Singleton.h"
#include "engine/Args.h"

class PopManager : public Singleton<PopManager> {
public:
    // Empties the queue and listens for closed panels.
    void Init() override;
    void Dispose() override;
    void SetData() {}

    void AddUI(int uiID, bool open);
    // Shows the head; also called by the lobby each time it shows.
    void PopupUI();
    // The closed panel's id in args[0].
    void OnCloseUI(const engine::Args& args);

    const std::deque<int>& UiQueue() const { return uiQueue; }

    // Whether the tutorial runs: the tutorial lives above the panels, so the app installs the check.
    // None means no tutorial runs.
    void SetGuideRunning(std::function<bool()> check) { guideRunning = std::move(check); }

private:
    std::deque<int> uiQueue;
    bool listening = false;
    std::function<bool()> guideRunning;
};
