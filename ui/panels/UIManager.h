#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the panel manager until it is built: it records the calls of the shell and keeps the
// set of "open" ids; there are no panels, so a show callback runs at once with none. The confirm dialog,
// the mask and the toasts are recorded too; the last dialog's actions are kept so tests can press them.
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/StandInCalls.h"
#include "core/singleton/Singleton.h"
#include "engine/Args.h"
#include "ui/dialogs/EConfirmType.h"
#include "ui/panels/EMaskType.h"

class UIBase;

class UIManager : public Singleton<UIManager> {
public:
    using ShowCallback = std::function<void(UIBase* panel)>;
    using Action = std::function<void()>;

    struct ConfirmDialog {
        EConfirmType type = EConfirmType::Single;
        std::string title;
        std::string content;
        Action onConfirm;
        Action onAdConfirm;
        Action onCancel;
    };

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
    void CloseAllUI()
    {
        StandInCalls::Record("UIManager.CloseAllUI");
        while (!open.empty()) Close(open.back());
    }

    void ShowMask(EMaskType maskType)
    {
        StandInCalls::Record("UIManager.ShowMask " + std::to_string(static_cast<int>(maskType)));
        masks.insert(maskType);
    }
    void HideMask(EMaskType maskType)
    {
        StandInCalls::Record("UIManager.HideMask " + std::to_string(static_cast<int>(maskType)));
        masks.erase(maskType);
    }
    bool HasMaskReason(EMaskType maskType) const { return masks.count(maskType) > 0; }

    static void ShowConfirmPanel(EConfirmType eConfirmType, std::string title, std::string content,
                                 Action onConfirm = nullptr, Action onAdConfirm = nullptr, Action onCancel = nullptr)
    {
        StandInCalls::Record("UIManager.ShowConfirmPanel " + std::to_string(static_cast<int>(eConfirmType)) + " " +
                             title + " " + content);
        Instance().lastConfirm = ConfirmDialog{eConfirmType,         std::move(title),       std::move(content),
                                               std::move(onConfirm), std::move(onAdConfirm), std::move(onCancel)};
    }
    // The dialog last shown, taken (tests press its buttons by running its actions).
    std::optional<ConfirmDialog> TakeLastConfirm() { return std::exchange(lastConfirm, std::nullopt); }

private:
    std::vector<int> open;
    std::set<EMaskType> masks;
    std::optional<ConfirmDialog> lastConfirm;
};
