/*
 * Opens, closes and keeps panels, and runs the input mask and the message tips. Show reuses the
 * instance in dic or loads a new one, and Open then runs the panel's hooks. Close destroys the
 * panel or hides it into ltHideUIs, which Update sweeps later. dic holds instances by id,
 * curOpenUIS the open ones, and openings the ids still loading. Init must come first: Show and
 * ShowMessage open nothing before it.
 */
#include "ui/panels/UIManager.h"

#include <algorithm>
#include <utility>

#include "core/assets/AaMgr.h"
#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "core/log/RyxDebug.h"
#include "core/shell/GameShell.h"
#include "core/timer/Timer.h"
#include "engine/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/CanvasGroup.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIBase.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UILoaderRegister.h"

namespace {

void PlaySound(const char* clip)
{
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect(clip);
}

bool Contains(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void UIManager::Init()
{
    // The registry must exist before UILoaderRegister runs below, because PushLoaderInfo ignores
    // rows without it.
    uiLoaderInfoDic.emplace();
    dic.clear();
    curOpenUIS.clear();
    layerTransformDic.clear();
    hashSet.clear();
    messageTipsPool.clear();
    ltHideUIs.clear();
    maskTypeDic.clear();
    openings.clear();
    timer = 0;
    GameShell* shell = GameShell::Current();
    // The shell's root is preferred; without one the scene is searched for an object named
    // "Canvas".
    uiRoot = shell && shell->GetUIRoot() ? shell->GetUIRoot() : engine::FindObject("Canvas");
    tipsRoot = shell && shell->GetTipsRoot() ? shell->GetTipsRoot() : (uiRoot ? uiRoot->Find("TipsRoot") : nullptr);
    if (!tipsRoot) tipsRoot = uiRoot;
    InitGlobalMask();
    InitLayer();
    initialised = true;
    UILoaderRegister::Instance().Init();
    RyxDebug::Log("UIManager 初始化--->", RyxDebug::COLOR::BABYBLUE);
}

void UIManager::InitGlobalMask()
{
    // A repeated Init must not leave two masks under the root.
    if (engine::SceneObject* old = GlobalMask.Get()) engine::Destroy(old);
    if (!uiRoot) {
        RyxDebug::LogError("UIManager: no UI root for the input mask");
        return;
    }
    engine::SceneObject* mask = EngineUtils::InstantiateGameObject(GlobalMaskPath, uiRoot.Get());
    if (!mask) {
        RyxDebug::LogError(std::string("UIManager: the input mask template is missing: ") + GlobalMaskPath);
        return;
    }
    // Layers are found by child index, so the mask goes after them and does not shift their
    // numbers.
    mask->SetAsLastSibling();
    mask->SetActive(false);
    GlobalMask = mask;
}

void UIManager::InitLayer()
{
    constexpr EUILayer layers[] = {EUILayer::MainUI,      EUILayer::FunctionUI, EUILayer::FloatingUI, EUILayer::PopUI,
                                   EUILayer::SecondPopUI, EUILayer::Guide,      EUILayer::Error,      EUILayer::TopUI};
    for (EUILayer layer : layers) {
        engine::SceneObject* parent = uiRoot && uiRoot->ChildCount() > LayerChildIndex(layer)
                                          ? uiRoot->GetChild(LayerChildIndex(layer))
                                          : nullptr;
        if (!parent)
            RyxDebug::LogError("UIManager: the UI root has no parent for layer " +
                               std::to_string(static_cast<int>(layer)));
        // A missing parent is stored as null after the error, and panels of that layer are then
        // loaded with a null parent.
        layerTransformDic[layer] = parent;
    }
}

engine::SceneObject* UIManager::LayerObject(EUILayer layer) const
{
    auto it = layerTransformDic.find(layer);
    return it == layerTransformDic.end() ? nullptr : it->second.Get();
}

void UIManager::Dispose()
{
    // Closing comes first, while dic and the registry still tell Close which instance to close and
    // whether to destroy it.
    CloseAllUI();
    for (const auto& [reason, id] : maskTypeDic) Timer::Instance().RemoveTimer(id);
    maskTypeDic.clear();
    // A load that finishes after this finds its id gone and destroys the object it made.
    openings.clear();
    uiLoaderInfoDic.reset();
    dic.clear();
    curOpenUIS.clear();
    layerTransformDic.clear();
    messageTipsPool.clear();
    ltHideUIs.clear();
    UILoaderRegister::Instance().Dispose();
    timer = 0;
    initialised = false;
}

void UIManager::PushLoaderInfo(const UILoaderInfo& info)
{
    if (!uiLoaderInfoDic) return;
    // try_emplace leaves an existing entry alone, so the first registration of an id stays.
    uiLoaderInfoDic->try_emplace(info.UIID, info);
}

void UIManager::RemoveAllLoadInfo()
{
    if (uiLoaderInfoDic) uiLoaderInfoDic->clear();
}

const UILoaderInfo* UIManager::GetLoaderInfo(int uiID) const
{
    if (!uiLoaderInfoDic) return nullptr;
    auto it = uiLoaderInfoDic->find(uiID);
    return it == uiLoaderInfoDic->end() ? nullptr : &it->second;
}

UIBase* UIManager::GetPanel(int uiID) const
{
    auto it = dic.find(uiID);
    return it == dic.end() ? nullptr : it->second.Get();
}

bool UIManager::IsLoading(int uiID) const
{
    return Contains(openings, uiID);
}

// Tells whether the panel is open now. One that is still loading is not counted here but in
// IsLoading.
bool UIManager::IsOpening(int uiID) const
{
    return std::any_of(curOpenUIS.begin(), curOpenUIS.end(),
                       [uiID](const engine::Handle<UIBase>& panel) { return panel && panel->uiID == uiID; });
}

std::vector<int> UIManager::OpenIds() const
{
    std::vector<int> ids;
    for (const auto& panel : curOpenUIS)
        if (panel) ids.push_back(panel->uiID);
    return ids;
}

// True when the main panel is the only open one; panels still loading do not count.
bool UIManager::StayMainUI() const
{
    std::vector<int> open = OpenIds();
    return open.size() == 1 && open.front() == UIID::UIMainPanel;
}

void UIManager::Show(int uiID, const engine::Args& args, ShowCallback callback, bool playSound)
{
    if (!initialised) {
        RyxDebug::LogError("UIManager.Show before Init: " + std::to_string(uiID));
        return;
    }
    // A second request while the first is loading is dropped, together with its arguments and
    // callback.
    if (Contains(openings, uiID)) return;
    if (IsOpening(uiID)) return;
    const UILoaderInfo* info = GetLoaderInfo(uiID);
    if (!info) {
        RyxDebug::LogError("未注册UI -->" + std::to_string(uiID));
        return;
    }
    if (auto it = dic.find(uiID); it != dic.end()) {
        // A kept instance is opened without another Init. Its entry in ltHideUIs stays, which is
        // why Update checks whether a panel is open before sweeping it.
        if (UIBase* panel = it->second.Get()) return Open(*info, *panel, false, args, callback, playSound);
        dic.erase(it);  // destroyed behind the manager's back: made anew
    }
    // Marked before the load starts: should the loader answer at once, the callback would
    // otherwise miss the id and destroy the new panel.
    openings.push_back(uiID);
    AaMgr::Instance().LoadUIAsync(
        info->UIPath, LayerObject(info->Layer),
        [self = this, token = std::weak_ptr<bool>(alive), uiID, args, callback, playSound](engine::SceneObject* made) {
            // self is used only while the token has not expired, so a late answer does not reach a
            // manager that is gone.
            UIManager* manager = token.expired() ? nullptr : self;
            if (!manager || !Contains(manager->openings, uiID)) {
                if (made) engine::Destroy(made);
                return;
            }
            std::erase(manager->openings, uiID);
            UIBase* panel = made ? made->GetComponent<UIBase>() : nullptr;
            // Looked up again rather than captured, as the registry may have been emptied during
            // the load, which would leave the earlier pointer dangling.
            const UILoaderInfo* loaded = manager->GetLoaderInfo(uiID);
            if (!panel || !loaded) {
                if (made) {
                    RyxDebug::LogError("UIManager: the template of panel " + std::to_string(uiID) +
                                       " has no panel component");
                    engine::Destroy(made);
                }
                return;
            }
            // Stored before Open, so a Close called from the panel's own Init or Show can find it.
            manager->dic[uiID] = panel;
            manager->Open(*loaded, *panel, true, args, callback, playSound);
        });
}

void UIManager::Open(const UILoaderInfo& info, UIBase& panel, bool firstOpening, const engine::Args& args,
                     const ShowCallback& callback, bool playSound)
{
    // Listed as open before any hook runs, so asking for the same id from Init or Show returns
    // early instead of nesting.
    curOpenUIS.emplace_back(&panel);
    RyxDebug::Log("打开界面-->" + info.UIName(), RyxDebug::COLOR::ORANGE);
    engine::Handle<UIBase> handle(&panel);
    panel.uiID = info.UIID;
    if (firstOpening) panel.Init();
    if (playSound) PlaySound(AudioConst::Button_Open);
    // Init may have closed and destroyed the panel; the handle then reads empty and the reference
    // must not be used. The same check follows Show.
    if (!handle) return;
    panel.Show(args);
    if (!handle) return;
    panel.SetVisible(true);
    if (callback) callback(&panel);
}

void UIManager::Close(int uiID)
{
    auto it = dic.find(uiID);
    if (it == dic.end()) return;
    UIBase* panel = it->second.Get();
    if (!panel) {
        dic.erase(it);
        return;
    }
    auto open = std::find_if(curOpenUIS.begin(), curOpenUIS.end(), [panel](const auto& h) { return h.Get() == panel; });
    // Taken off the open list before Hide, so the panel's hook already sees itself as closed.
    if (open != curOpenUIS.end()) curOpenUIS.erase(open);
    const UILoaderInfo* info = GetLoaderInfo(uiID);
    const std::string name = info ? info->UIName() : std::to_string(uiID);
    // A panel whose registration is gone is destroyed too, as nothing says to keep it.
    if (!info || info->IsDestroy) {
        // Erased before the hooks, so a nested Close of the same id finds nothing and returns. The
        // handle checks cover a hook that destroys the panel itself.
        dic.erase(it);
        engine::Handle<UIBase> handle(panel);
        panel->Hide();
        if (handle) panel->Dispose();
        if (handle) engine::Destroy(&panel->Object());
    } else {
        engine::Handle<UIBase> handle(panel);
        panel->Hide();
        if (handle) {
            panel->SetVisible(false);
            ltHideUIs.push_back(handle);
        }
    }
    EventMgr::Instance().PushEvent(EventEnum::OnCloseUI, engine::Args::Of(uiID));
    RyxDebug::Log("关闭界面-->" + name, RyxDebug::COLOR::ORANGE);
}

void UIManager::CloseAllUI()
{
    // Each close erases from curOpenUIS, so the walk uses a copy, newest panel first. A panel
    // already destroyed by an earlier close reads as null and is skipped.
    std::vector<engine::Handle<UIBase>> open = curOpenUIS;
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (UIBase* panel = it->Get()) panel->CloseUI(false);
    }
}

void UIManager::Update()
{
    if (!initialised || ltHideUIs.empty()) return;
    timer += static_cast<float>(engine::Time::DeltaTime());
    // One timer serves the whole list and is not restarted by a new hide, so a panel hidden late
    // in the period is swept sooner than SweepSeconds after its closing.
    if (timer <= SweepSeconds) return;
    timer = 0;
    // The list is emptied before any Dispose runs, so a panel hidden during the sweep goes into
    // the new list and waits for the next one.
    std::vector<engine::Handle<UIBase>> kept = std::move(ltHideUIs);
    ltHideUIs.clear();
    std::vector<const UIBase*> swept;
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        UIBase* panel = it->Get();
        // A panel opened and closed several times is listed several times; swept keeps it from
        // being disposed twice.
        if (!panel || std::find(swept.begin(), swept.end(), panel) != swept.end()) continue;
        const int id = panel->uiID;
        // A reopened panel loses its entry here, and its next Close adds a new one.
        if (Contains(openings, id) || IsOpening(id)) continue;
        swept.push_back(panel);
        // Forgetting the instance makes the next Show load a new one and run Init again. The
        // comparison spares a newer instance under the same id.
        if (auto found = dic.find(id); found != dic.end() && found->second.Get() == panel) dic.erase(found);
        engine::Handle<UIBase> handle(panel);
        panel->Dispose();
        if (handle) engine::Destroy(&panel->Object());
    }
}

void UIManager::SetMaskVisible(bool visible)
{
    if (engine::SceneObject* mask = GlobalMask.Get()) mask->SetActive(visible);
}

void UIManager::ShowMask(EMaskType maskType)
{
    // Asking again for a reason already held changes nothing.
    if (!hashSet.insert(maskType).second) return;
    SetMaskVisible(true);
}

void UIManager::ShowMask(EMaskType maskType, float delaySeconds)
{
    if (!hashSet.insert(maskType).second) return;
    // 0.25 seconds become 250 ms. A negative delay is raised to 0 first, since a negative float
    // cannot be converted to an unsigned number.
    const auto ms = static_cast<uint32_t>(std::max(0.f, delaySeconds) * 1000.f);
    // The reason is held from now on, though the mask appears only when the timer fires. The
    // timer's id is kept so that HideMask can cancel a show still waiting.
    maskTypeDic[maskType] = Timer::Instance().AddOnce(ms, [self = this, token = std::weak_ptr<bool>(alive), maskType] {
        UIManager* manager = token.expired() ? nullptr : self;
        if (manager && manager->HasMaskReason(maskType)) manager->SetMaskVisible(true);
    });
}

void UIManager::ShowAndHideMask(EMaskType maskType, float duration)
{
    if (!hashSet.insert(maskType).second) return;
    SetMaskVisible(true);
    const auto ms = static_cast<uint32_t>(std::max(0.f, duration) * 1000.f);
    Timer::Instance().AddOnce(ms, [self = this, token = std::weak_ptr<bool>(alive), maskType] {
        // Goes through HideMask, which does nothing if the reason has already been released by
        // hand.
        if (!token.expired()) self->HideMask(maskType);
    });
}

void UIManager::HideMask(EMaskType maskType)
{
    if (hashSet.erase(maskType) == 0) return;
    SetMaskVisible(false);
    // Cancels the delayed show of this reason and forgets its timer id.
    if (auto it = maskTypeDic.find(maskType); it != maskTypeDic.end()) {
        Timer::Instance().RemoveTimer(it->second);
        maskTypeDic.erase(it);
    }
}

void UIManager::ShowMessage(const std::string& str)
{
    if (!initialised) {
        // No panels yet: the text is not lost, it goes to the log.
        RyxDebug::LogWarning("UIManager.ShowMessage before Init: " + str);
        return;
    }
    // Idle tips are reused, the last returned first; handles whose object was destroyed are thrown
    // away on the way. If none is left, a new one is loaded.
    while (!messageTipsPool.empty()) {
        engine::Handle<MessageTips> idle = messageTipsPool.back();
        messageTipsPool.pop_back();
        if (MessageTips* tips = idle.Get()) {
            tips->SetAlpha(1);
            tips->Object().SetActive(true);
            tips->SetMessage(str);
            return;
        }
    }
    // Captures only the text, so a late answer does not depend on the manager still being there.
    AaMgr::Instance().LoadUIAsync(MessageTipsPath, tipsRoot.Get(), [str](engine::SceneObject* made) {
        if (!made) return;
        MessageTips* tips = made->GetComponent<MessageTips>();
        if (!tips) {
            RyxDebug::LogError(std::string(MessageTipsPath) + " has no MessageTips component");
            engine::Destroy(made);
            return;
        }
        tips->SetAlpha(1);
        made->Rect().SetAnchoredPosition3D({0, 0, 0});
        made->SetActive(true);
        tips->SetMessage(str);
    });
}

// Takes back a tip that has finished, hidden, for ShowMessage to reuse.
void UIManager::AddMessageTipsToPool(MessageTips* tips)
{
    if (!tips) return;
    tips->Object().SetActive(false);
    messageTipsPool.emplace_back(tips);
}

void UIManager::ShowConfirmPanel(EConfirmType eConfirmType, std::string title, std::string content, Action onConfirm,
                                 Action onAdConfirm, Action onCancel)
{
    Instance().Show(UIID::UIConfirmPanel,
                    engine::Args::Of(eConfirmType, std::move(title), std::move(content), std::move(onConfirm),
                                     std::move(onAdConfirm), std::move(onCancel)),
                    nullptr, true);
}
