#pragma once
// The scripted first run. Screens ask for a tutorial group by pushing OnStartGuide [group]; only the
// group that is due starts (the first one, or the one after the group last completed). Each step is
// shown by the overlay (panel 29), which calls NextStep when the player has done it; the next step of
// the group follows after its delay, the end of a group records the progress, and the last step or a
// skip switches the tutorial off for good (the "Guide" preference becomes 1).
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/singleton/Singleton.h"
#include "engine/Args.h"

namespace Table {
class GuideCfg;
}

class GuideManager : public Singleton<GuideManager> {
public:
    static constexpr const char* GuideKey = "Guide";
    static constexpr int GuidePanel = 29;

    void Init() override;
    void Dispose() override;
    void Update() override {}

    void SetData();
    void SaveData() const;

    bool BStartGuide() const { return bStartGuide; }
    int32_t CurGuideID = 1;
    int32_t MAXGUIDEID = 0;
    // The group of the row CurGuideID (0 when the row is missing).
    int32_t CurGuideGroup() const;
    // The row of a step id, or none (logged).
    const Table::GuideCfg* Item(int32_t id) const;
    const std::map<int32_t, int32_t>& DicGroup() const { return dicGroup ? *dicGroup : noGroups; }

    void StartGuide(int32_t id);
    void NextStep(int32_t id);
    void GuideGroupComplete(int32_t id);
    void CloseGuide();

    // A screen whose guided action the game refused (a purchase short of gold, a spell that cannot be
    // cast) says so, so that the touch on it does not complete the tutorial step it belongs to.
    void RefuseAction();
    bool ActionRefusedThisFrame() const;

    // Event handlers: each reads only the arguments it needs and ignores a push without them.
    void OnStartGuide(const engine::Args& args);
    void OnTriggerGuide(const engine::Args& args);
    void OnGuideDialog(const engine::Args& args);

private:
    // Pushes the event a row names, when it names one; false when the text is empty or unknown.
    static bool PushCompleteEvent(const std::string& name);

    bool bStartGuide = false;
    int64_t refusedFrame = -1;
    std::optional<std::map<int32_t, int32_t>> dicGroup;
    static inline const std::map<int32_t, int32_t> noGroups;
};
