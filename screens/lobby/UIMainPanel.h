/*
 * Declares the lobby panel as a set of scene handles, tab handlers and event handlers around one
 * switch, SelectTab. The inline tab handlers, and the two inline events that open the shop or
 * return to the stages, do nothing but pass it a fixed index, so a change to tab switching belongs
 * there. Button clicks are attached through Bind and collected in bound, while game events go
 * through Register into one of two lists that Unregister can later empty separately. The header
 * holds forward declarations for the widget and view types, because it keeps handles and pointers
 * to them only.
 */
#pragma once
// The lobby (panel 4): the player's head and name, the wallet with its change toasts and coin flights,
// the ad-free badge, the feature buttons with their red dots, five tabs (shop, picture book, stages,
// seed challenges, achievements) and clouds drifting across in a one-minute loop. Every opening lands
// on the stages tab. Panels of the buttons open by id through the panel manager.
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventBinding.h"
#include "core/events/EventEnum.h"
#include "engine/Math.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/UIBase.h"
#include "ui/widgets/ButtonBindings.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class IUIView;
class UIAchievementView;
class UIMainPanelButton;
class UIMainPveView;
class UIMainSeedView;
class UIMainShopView;
class UIPetView;

class UIMainPanel : public UIBase {
public:
    // What each tab does to the top area; the test reads the same table.
    enum class Change { Hide, Show, Keep };
    // One row of the layout table: a Change for each part of the top area. Keep leaves a part as
    // the previous tab had it, so a row by itself does not always tell what is on screen.
    struct TabLayout {
        Change columns, head, name, top, decoration, voucher;
    };
    // Five rows for the tab indices 0 to 4 that SelectTab receives, so the order of the rows is
    // part of the contract: moving one changes the look of another tab.
    static const std::array<TabLayout, 5> TabLayouts;
    static constexpr float CloudSeconds = 60;
    // The same minute as CloudSeconds, in milliseconds (60 x 1000); change the two together.
    static constexpr uint32_t CloudLoopMs = 60000;

    engine::Handle<engine::Text> nameTxt, goldText, diamondText, lanXingFuText, mianGuangQuanText, mianGuangTimeTxt;
    engine::Handle<engine::SceneObject> mianGuangTimeBg;
    engine::Handle<engine::SceneObject> goldImageTar, diamondImageTar, lanXingImageTar, mianGuangQuanTar;
    engine::Handle<engine::Image> headIma;
    engine::Handle<engine::SceneObject> rightTopRect, leftTopRect, top;
    engine::Handle<engine::Button> btnRank, btnTask, btnIllustrations, btnHead, btnSign, btnOnShop, btnAddZuanShi,
        btnAddCoin, btnLanXingFu, btnMianGuangQuan, btnGongLue, btnMail, btnLuckyDraw;
    engine::Handle<engine::SceneObject> taskRedObj, bookRedObj, signRedObj, luckyDrawRedObj, mailRedObj;
    // Five buttons for five tabs, but button and view names do not pair up: there is a btnPvp
    // without a view of that name, and an achievementView without such a button. Go by the index,
    // not the name.
    engine::Handle<UIMainPanelButton> btnShop, btnPet, btnMain, btnChallenge, btnPvp;
    engine::Handle<UIMainPveView> pveView;
    engine::Handle<UIMainShopView> shopView;
    engine::Handle<UIMainSeedView> seedView;
    engine::Handle<UIPetView> petView;
    engine::Handle<UIAchievementView> achievementView;
    engine::Handle<engine::Image> cloudImg, cloudImg2, topBgImg, huawenImg;
    engine::Handle<engine::SceneObject> animRoot, animObj;

    std::deque<engine::Handle<engine::SceneObject>> queue;
    std::vector<engine::Handle<engine::SceneObject>> ltGO;
    // Entry i here belongs with entry i of vectorEnd2s, so the lists must keep equal length and
    // order. Each pair moves 2880 down and 1080 or 1088 left, for example from (1130, 340) to (42,
    // -2540). The last two starts lie 2880 above the first two and end at y 340, the height where
    // the first two begin.
    std::vector<engine::Vector2> vectorStart2s{{0, 340}, {1130, 340}, {0, 3220}, {1130, 3220}};
    std::vector<engine::Vector2> vectorEnd2s{{-1080, -2540}, {42, -2540}, {-1080, 340}, {42, 340}};
    int idx = 0;
    int timer = 0;
    int curBtnIdx = 0;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override;
    void Dispose() override;

    void OnClickShop() { SelectTab(0); }
    void OnClickPet();
    void OnClickMain() { SelectTab(2); }
    void OnClickChallenge() { SelectTab(3); }
    void OnClickAchievement() { SelectTab(4); }
    void CloseShopPlane();
    void CloseSeedPlane();

    void OnRank();
    void OnSetting();
    void OnRefreshCurrency();
    void RefreshMoneyNumber(const engine::Args& args);
    void OpenMainShopEvent(const engine::Args&) { SelectTab(0); }
    void OnChangeName(const engine::Args& args);
    void OnChangeHead(const engine::Args& args);
    // Drops the event's arguments, so that the same refresh serves direct calls and event
    // registration, which needs a method taking Args.
    void OnRefreshCurrencyEvent(const engine::Args&) { OnRefreshCurrency(); }
    void OnRefreshMailRedPoint(const engine::Args& args);
    void OnRefreshMainUIRedPoint(const engine::Args& args);
    void SetBtnLuckyDraw(const engine::Args& args);
    void OnRetureMain(const engine::Args&) { SelectTab(2); }
    void LoopBg();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    // Removing a handler takes both the event and the binding it was registered with, so the two
    // are stored side by side.
    struct Registered {
        EventEnum event;
        EventBinding binding;
    };

    // Takes handlers without arguments, such as OnRank; methods that take Args go through Register
    // instead.
    void Bind(const engine::Handle<engine::Button>& button, void (UIMainPanel::*handler)());
    void Bind(const engine::Handle<engine::Button>& button, int panelId, engine::Args args = {});
    void Register(std::vector<Registered>& into, EventEnum event, EventBinding::Method<UIMainPanel> method);
    void Unregister(std::vector<Registered>& from);
    void SelectTab(int index);
    void ShowView(int index);
    // These are raw pointers, which unlike the handles above cannot tell when a view has gone, so
    // use them at once and do not store them.
    std::vector<IUIView*> Views() const;
    void ShowUI();
    void LoadHead();
    void SetAdFreeBadge();
    void TakeCloud(engine::Vector2 from, engine::Vector2 to);
    void EnterPool(const engine::Handle<engine::SceneObject>& cloud);
    void ClearPool();
    void OpenPanel(int id, engine::Args args = {});

    ButtonBindings bound;
    std::vector<Registered> initEvents, showEvents;
};
