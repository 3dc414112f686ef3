/*
 * Drives the loading screen from an asset initialiser it owns. Awake wires the callbacks and
 * starts the first attempt, Update copies the running progress to the bar, and OnLoaded or
 * OnFailed ends the attempt. A retry starts again on the same initialiser. The showingProgress
 * flag ties these together: it is on only during an attempt, and Update draws nothing without it.
 */
#include "screens/lobby/UIEnterGamePanel.h"

#include <algorithm>
#include <cmath>

#include "core/events/EventMgr.h"
#include "core/settings/Global.h"
#include "core/shell/GameShell.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

void UIEnterGamePanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("progTxt", progTxt);
    properties.Read("tipsTxt", tipsTxt);
    properties.Read("versionTxt", versionTxt);
    properties.Read("loadingAni", loadingAni);
    properties.Read("loadingFill", loadingFill);
    properties.Read("retryBtn", retryBtn);
}

void UIEnterGamePanel::Awake()
{
    // The binding must exist before it is registered, and it holds a handle to the panel.
    loginGameFinish.emplace(engine::Handle<UIEnterGamePanel>(this), &UIEnterGamePanel::OnLoginGameFinish);
    EventMgr::Instance().RegistEvent(EventEnum::LoginGameFinish, *loginGameFinish);
    if (GameShell* shell = GameShell::Current()) shell->ChangeGameStatus(EGameState::UpdateBundle);
    if (engine::Text* version = versionTxt.Get()) version->SetText("版本号:" + Global::Settings().appVersion);
    if (engine::Button* retry = retryBtn.Get()) {
        retryListener = retry->onClick.AddListener(this, [this] { OnRetry(); });
        retry->Object().SetActive(false);
    }
    ShowProgress(0);
    initAa = std::make_unique<AssetCatalogInit>();
    engine::Handle<UIEnterGamePanel> self(this);
    // Set before StartDownload so that a failure of the first attempt is heard. Retries reuse
    // initAa, so this callback serves them too.
    initAa->onFailed = [self](const std::string& error) {
        if (UIEnterGamePanel* panel = self.Get()) panel->OnFailed(error);
    };
    StartDownload();
}

void UIEnterGamePanel::StartDownload()
{
    if (engine::Text* tips = tipsTxt.Get()) tips->SetText(LoadingText);
    showingProgress = true;
    engine::Handle<UIEnterGamePanel> self(this);
    initAa->Init([self] {
        if (UIEnterGamePanel* panel = self.Get()) panel->OnLoaded();
    });
}

void UIEnterGamePanel::Update()
{
    // The bar follows the download while there is something to download.
    if (showingProgress && initAa && initAa->Running() && initAa->downLoadDataSum > 0) ShowProgress(initAa->Progress());
}

void UIEnterGamePanel::ShowProgress(float progress)
{
    progress = std::clamp(progress, 0.f, 1.f);
    if (engine::Text* prog = progTxt.Get())
        prog->SetText(std::to_string(static_cast<int>(std::floor(progress * 100.f))) + "%");
    if (engine::Image* fill = loadingFill.Get()) fill->SetFillAmount(progress);
    if (engine::SceneObject* marker = loadingAni.Get()) {
        engine::Vector2 at = marker->Rect().AnchoredPosition();
        // The marker runs linearly from -440 to 440: progress 0.25 gives -440 + 880 * 0.25 = -220,
        // with the text at 25%. The text rounds down, so 0.999 still reads 99%.
        at.x = beginX + (endX - beginX) * progress;
        marker->Rect().SetAnchoredPosition(at);
    }
}

void UIEnterGamePanel::OnLoaded()
{
    if (engine::Text* tips = tipsTxt.Get()) tips->SetText(DoneText);
    // Cleared before the bar is filled, so a later Update cannot draw an older progress over the
    // 100%.
    showingProgress = false;
    ShowProgress(1.f);
    if (GameShell* shell = GameShell::Current()) shell->ChangeGameStatus(EGameState::InitGame);
}

void UIEnterGamePanel::OnFailed(const std::string&)
{
    showingProgress = false;
    if (engine::Text* tips = tipsTxt.Get()) tips->SetText(FailedText);
    if (engine::Button* retry = retryBtn.Get()) retry->Object().SetActive(true);
}

void UIEnterGamePanel::OnRetry()
{
    // Hidden at once, so the button cannot start a second attempt while this one runs.
    if (engine::Button* retry = retryBtn.Get()) retry->Object().SetActive(false);
    ShowProgress(0);
    StartDownload();
}

void UIEnterGamePanel::OnDestroy()
{
    // Skipped when OnLoginGameFinish has already removed the binding and reset the optional.
    if (loginGameFinish) EventMgr::Instance().RemoveEvent(EventEnum::LoginGameFinish, *loginGameFinish);
    loginGameFinish.reset();
    if (engine::Button* retry = retryBtn.Get()) retry->onClick.RemoveListener(retryListener);
    initAa.reset();
}

void UIEnterGamePanel::OnLoginGameFinish(const engine::Args&)
{
    // Unregistered before the object is destroyed, so a repeated event no longer reaches this
    // panel.
    if (loginGameFinish) EventMgr::Instance().RemoveEvent(EventEnum::LoginGameFinish, *loginGameFinish);
    loginGameFinish.reset();
    engine::Destroy(&Object());
}
