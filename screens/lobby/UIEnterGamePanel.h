#pragma once
// The entry panel, the first screen: while it is created it registers for LoginGameFinish, moves the
// machine to UpdateBundle, shows the app's version, shows "正在加载资源..." and runs the content check and
// download, whose progress fills the bar and the percentage; at completion it shows "加载完成" and
// 100 % and moves the machine to InitGame. A download that cannot finish, with no complete content on
// the device, shows the error and a retry button, so the start never stays here for good.
// LoginGameFinish removes the panel.
// Template properties: "progTxt", "tipsTxt", "versionTxt" (Texts), "loadingAni" (the bar's marker),
// "loadingFill" (a filled Image), "retryBtn" (a Button, hidden until a failure).
#include <memory>
#include <optional>
#include <string>

#include "core/assets/AssetCatalogInit.h"
#include "core/events/EventBinding.h"
#include "engine/Args.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIEnterGamePanel : public engine::Component {
public:
    static constexpr float beginX = -440.f;
    static constexpr float endX = 440.f;
    static constexpr const char* LoadingText = "正在加载资源...";
    static constexpr const char* DoneText = "加载完成";
    static constexpr const char* FailedText = "资源加载失败，请检查网络后重试";

    engine::Handle<engine::Text> progTxt;
    engine::Handle<engine::Text> tipsTxt;
    engine::Handle<engine::Text> versionTxt;
    engine::Handle<engine::SceneObject> loadingAni;
    engine::Handle<engine::Image> loadingFill;
    engine::Handle<engine::Button> retryBtn;
    std::unique_ptr<AssetCatalogInit> initAa;

protected:
    void Deserialize(const engine::Properties& properties) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartDownload();
    void OnLoaded();
    void OnFailed(const std::string& error);
    void OnRetry();
    void ShowProgress(float progress);
    void OnLoginGameFinish(const engine::Args& args);

    std::optional<EventBinding> loginGameFinish;  // kept so removal finds the same binding
    bool showingProgress = false;
    int retryListener = 0;
};
