#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the entry panel until the lobby screens are built: it moves the machine through the
// content download and removes itself on LoginGameFinish; its texts are kept, not drawn.
#include <optional>
#include <string>

#include "core/events/EventBinding.h"
#include "engine/Args.h"
#include "engine/scene/Component.h"

class UIEnterGamePanel : public engine::Component {
public:
    const std::string& Status() const { return status; }
    int Progress() const { return progress; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLoginGameFinish(const engine::Args& args);

    std::optional<EventBinding> loginGameFinish;  // kept so removal finds the same binding
    std::string status;
    int progress = 0;
};
