#pragma once
// Opens and closes every panel by its id. A panel's object is made from its template under its
// layer on the first opening; at a close it is destroyed or kept hidden, by its registration; kept
// panels are destroyed by a sweep 30 s after the first of them was closed. Every close is announced
// with OnCloseUI. It also owns the input mask (shown by reason), the toasts and the confirm dialog.
//
// - An opening of a panel whose template is still loading is dropped, arguments and callback too;
//   an opening of an open panel changes nothing.
// - A kept panel shown again keeps its place among its layer's children.
// - Before Init every operation but Update is unusable.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/Args.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/dialogs/EConfirmType.h"
#include "ui/panels/EMaskType.h"
#include "ui/panels/EUILayer.h"
#include "ui/panels/UILoaderInfo.h"

class MessageTips;
class UIBase;

class UIManager : public Singleton<UIManager> {
public:
    using ShowCallback = std::function<void(UIBase* panel)>;
    using Action = std::function<void()>;

    static constexpr float SweepSeconds = 30.f;
    static constexpr const char* GlobalMaskPath = "Prefabs/UI/UIGlobalMaskPanel/UIGlobalMaskPanel";
    static constexpr const char* MessageTipsPath = "UIPrefabs/UICommon/MessageTips.prefab";

    void Init() override;
    void Dispose() override;
    void Update() override;

    void Show(int uiID, const engine::Args& args = {}, ShowCallback callback = nullptr, bool playSound = true);
    void Close(int uiID);
    // An open panel has this id (one whose template still loads is not open).
    bool IsOpening(int uiID) const;
    // Closes every open panel, the most recently opened first, without sound.
    void CloseAllUI();
    bool StayMainUI() const;
    const UILoaderInfo* GetLoaderInfo(int uiID) const;

    void PushLoaderInfo(const UILoaderInfo& info);
    void RemoveAllLoadInfo();

    // Mask reasons: a reason is shown once; HideMask of a set reason hides the mask even while other
    // reasons remain set, and of an unset one does nothing.
    void ShowMask(EMaskType maskType);
    // Sets the reason now and shows the mask after the delay if the reason is still set then.
    void ShowMask(EMaskType maskType, float delaySeconds);
    // Shows now and hides the reason again after the duration (that timer is not recorded).
    void ShowAndHideMask(EMaskType maskType, float duration);
    void HideMask(EMaskType maskType);
    bool HasMaskReason(EMaskType maskType) const { return hashSet.count(maskType) > 0; }
    engine::SceneObject* GetGlobalMask() const { return GlobalMask.Get(); }

    // A toast with the finished text at the centre of the tips root, fading out over 2 s.
    void ShowMessage(const std::string& str);
    void AddMessageTipsToPool(MessageTips* tips);
    int IdleMessageTips() const { return static_cast<int>(messageTipsPool.size()); }

    // Opens the confirm dialog (panel 1) with these six values as its arguments; ignored while the
    // dialog is open.
    static void ShowConfirmPanel(EConfirmType eConfirmType, std::string title, std::string content,
                                 Action onConfirm = nullptr, Action onAdConfirm = nullptr, Action onCancel = nullptr);

    // What is loaded under an id (open or kept), or none.
    UIBase* GetPanel(int uiID) const;
    bool IsLoading(int uiID) const;
    // Ids of the open panels in the order they were opened.
    std::vector<int> OpenIds() const;
    int KeptCount() const { return static_cast<int>(ltHideUIs.size()); }
    float SweepTimer() const { return timer; }
    engine::SceneObject* LayerObject(EUILayer layer) const;

private:
    void InitGlobalMask();
    void InitLayer();
    void Open(const UILoaderInfo& info, UIBase& panel, bool firstOpening, const engine::Args& args,
              const ShowCallback& callback, bool playSound);
    void SetMaskVisible(bool visible);

    std::optional<std::map<int, UILoaderInfo>> uiLoaderInfoDic;
    std::map<int, engine::Handle<UIBase>> dic;
    std::vector<engine::Handle<UIBase>> curOpenUIS;
    std::map<EUILayer, engine::Handle<engine::SceneObject>> layerTransformDic;
    engine::Handle<engine::SceneObject> uiRoot;
    engine::Handle<engine::SceneObject> tipsRoot;
    std::set<EMaskType> hashSet;
    engine::Handle<engine::SceneObject> GlobalMask;
    std::vector<engine::Handle<MessageTips>> messageTipsPool;
    std::vector<engine::Handle<UIBase>> ltHideUIs;
    std::map<EMaskType, int> maskTypeDic;
    std::vector<int> openings;
    float timer = 0;
    bool initialised = false;
    // Loads and timers that answer after a test reset find the manager gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
