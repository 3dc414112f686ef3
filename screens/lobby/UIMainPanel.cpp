/*
 * Runs the lobby's main screen: tabs, wallet texts, red dots, avatar and drifting clouds. Init
 * binds the buttons and the events that last until Dispose; Show adds a second set of events and
 * the cloud timer, which Hide takes away again. A tab change goes through SelectTab, which applies
 * a row of TabLayouts and lets ShowView switch the views. The wallet texts double as the record of
 * the last shown amounts, from which RefreshMoneyNumber works out gains and losses. Clouds move
 * between ltGO while flying and queue while resting.
 */
#include "screens/lobby/UIMainPanel.h"

#include <charconv>

#include "battle/run/DifficultyManager.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/assets/AaMgr.h"
#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "core/log/RyxDebug.h"
#include "core/reddot/RedNodeMgr.h"
#include "core/save/PlayerDataManager.h"
#include "core/timer/Timer.h"
#include "engine/Time.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/EmailManager.h"
#include "net/GameConfiguredMgr.h"
#include "net/NetManager.h"
#include "net/UIRankManager.h"
#include "screens/lobby/achievement/UIAchievementView.h"
#include "screens/lobby/economy/UIMainShopView.h"
#include "screens/lobby/main/AdFreeSpan.h"
#include "screens/lobby/main/UIMainPanelButton.h"
#include "screens/lobby/main/UIPetView.h"
#include "screens/lobby/seeds/UIMainSeedView.h"
#include "screens/lobby/stages/UIMainPveView.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/PopManager.h"

namespace {

using Change = UIMainPanel::Change;

// Keep returns early and leaves the object as the previous tab left it. Only Show and Hide write a
// state.
void Apply(Change change, const engine::Handle<engine::SceneObject>& object)
{
    if (change == Change::Keep) return;
    if (engine::SceneObject* o = object.Get()) o->SetActive(change == Change::Show);
}

// For images only the component is switched, so the object itself stays active, unlike in the
// overload for scene objects.
void Apply(Change change, const engine::Handle<engine::Image>& image)
{
    if (change == Change::Keep) return;
    if (engine::Image* i = image.Get()) i->SetEnabled(change == Change::Show);
}

// Gives an empty handle when the component is missing, which Apply then passes over without an
// error.
template <class C>
engine::Handle<engine::SceneObject> ObjectOf(const engine::Handle<C>& part)
{
    C* component = part.Get();
    return component ? engine::Handle<engine::SceneObject>(&component->Object())
                     : engine::Handle<engine::SceneObject>();
}

// Gives the object that holds the text, so hiding it takes everything under that parent along. A
// text without a parent gives an empty handle.
engine::Handle<engine::SceneObject> ParentOf(const engine::Handle<engine::Text>& text)
{
    engine::Text* t = text.Get();
    return t && t->Object().Parent() ? engine::Handle<engine::SceneObject>(t->Object().Parent())
                                     : engine::Handle<engine::SceneObject>();
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& text)
{
    if (engine::Text* t = label.Get()) t->SetText(text);
}

// The number a wallet text shows; 0 for one that holds none.
int64_t Shown(const engine::Handle<engine::Text>& label)
{
    engine::Text* t = label.Get();
    if (!t) return 0;
    const std::string& text = t->GetText();
    int64_t value = 0;
    // from_chars leaves value untouched when no number can be read or it does not fit, so the 0
    // set above stands. It stops at the first other character: "12a" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void SetRed(const engine::Handle<engine::SceneObject>& dot, RedNodeEnum node)
{
    if (engine::SceneObject* o = dot.Get()) o->SetActive(RedNodeMgr::Instance().GetRedCount(node) > 0);
}

}  // namespace

// Index: shop, picture book, stages, seed challenges, achievements.
const std::array<UIMainPanel::TabLayout, 5> UIMainPanel::TabLayouts = {{
    {Change::Hide, Change::Hide, Change::Hide, Change::Show, Change::Hide, Change::Keep},
    {Change::Hide, Change::Show, Change::Show, Change::Show, Change::Keep, Change::Keep},
    {Change::Show, Change::Show, Change::Show, Change::Show, Change::Hide, Change::Keep},
    {Change::Hide, Change::Hide, Change::Hide, Change::Show, Change::Hide, Change::Hide},
    {Change::Hide, Change::Show, Change::Show, Change::Hide, Change::Keep, Change::Keep},
}};

void UIMainPanel::Deserialize(const engine::Properties& p)
{
    p.Read("nameTxt", nameTxt);
    p.Read("goldText", goldText);
    p.Read("diamondText", diamondText);
    p.Read("lanXingFuText", lanXingFuText);
    p.Read("mianGuangQuanText", mianGuangQuanText);
    p.Read("mianGuangTimeTxt", mianGuangTimeTxt);
    p.Read("mianGuangTimeBg", mianGuangTimeBg);
    p.Read("goldImageTar", goldImageTar);
    p.Read("diamondImageTar", diamondImageTar);
    p.Read("lanXingImageTar", lanXingImageTar);
    p.Read("mianGuangQuanTar", mianGuangQuanTar);
    p.Read("headIma", headIma);
    p.Read("rightTopRect", rightTopRect);
    p.Read("leftTopRect", leftTopRect);
    p.Read("top", top);
    p.Read("btnRank", btnRank);
    p.Read("btnTask", btnTask);
    p.Read("btnIllustrations", btnIllustrations);
    p.Read("btnHead", btnHead);
    p.Read("btnSign", btnSign);
    p.Read("btnOnShop", btnOnShop);
    p.Read("btnAddZuanShi", btnAddZuanShi);
    p.Read("btnAddCoin", btnAddCoin);
    p.Read("btnLanXingFu", btnLanXingFu);
    p.Read("btnMianGuangQuan", btnMianGuangQuan);
    p.Read("btnGongLue", btnGongLue);
    p.Read("btnMail", btnMail);
    p.Read("btnLuckyDraw", btnLuckyDraw);
    p.Read("taskRedObj", taskRedObj);
    p.Read("bookRedObj", bookRedObj);
    p.Read("signRedObj", signRedObj);
    p.Read("luckyDrawRedObj", luckyDrawRedObj);
    p.Read("mailRedObj", mailRedObj);
    p.Read("btnShop", btnShop);
    p.Read("btnPet", btnPet);
    p.Read("btnMain", btnMain);
    p.Read("btnChallenge", btnChallenge);
    p.Read("btnPvp", btnPvp);
    p.Read("pveView", pveView);
    p.Read("shopView", shopView);
    p.Read("seedView", seedView);
    p.Read("petView", petView);
    p.Read("achievementView", achievementView);
    p.Read("cloudImg", cloudImg);
    p.Read("cloudImg2", cloudImg2);
    p.Read("topBgImg", topBgImg);
    p.Read("huawenImg", huawenImg);
    p.Read("animRoot", animRoot);
    p.Read("animObj", animObj);
}

// The lambda holds a plain this, so the bindings must not outlive the panel. Dispose drops them
// with UnbindAll.
void UIMainPanel::Bind(const engine::Handle<engine::Button>& button, void (UIMainPanel::*handler)())
{
    bound.Bind(this, button, [this, handler] { (this->*handler)(); });
}

// The arguments are captured by value, so each click opens the panel with the same ones.
void UIMainPanel::Bind(const engine::Handle<engine::Button>& button, int panelId, engine::Args args)
{
    bound.Bind(this, button, [this, panelId, args] { OpenPanel(panelId, args); });
}

// The entry goes into the list with the very event and binding that were registered, because
// Unregister needs both to take it out again.
void UIMainPanel::Register(std::vector<Registered>& into, EventEnum event, EventBinding::Method<UIMainPanel> method)
{
    Registered entry{event, EventBinding(engine::Handle<UIMainPanel>(this), method)};
    EventMgr::Instance().RegistEvent(entry.event, entry.binding);
    into.push_back(std::move(entry));
}

// Clearing the list makes a second call harmless: it finds nothing left to remove.
void UIMainPanel::Unregister(std::vector<Registered>& from)
{
    for (const Registered& entry : from) EventMgr::Instance().RemoveEvent(entry.event, entry.binding);
    from.clear();
}

void UIMainPanel::OpenPanel(int id, engine::Args args)
{
    UIManager::Instance().Show(id, args, nullptr, true);
}

void UIMainPanel::Init()
{
    // Panels of later screens open as the placeholder panel until they are built.
    Bind(btnRank, &UIMainPanel::OnRank);
    Bind(btnTask, UIID::UITaskPanel);
    Bind(btnHead, UIID::UIPlayerInfoPanel);
    Bind(btnOnShop, &UIMainPanel::OnClickShop);
    Bind(btnIllustrations, UIID::UIBookPanel, engine::Args::Of(false));
    Bind(btnSign, UIID::UISignInPanel);
    Bind(btnAddCoin, &UIMainPanel::OnClickShop);
    Bind(btnAddZuanShi, &UIMainPanel::OnClickShop);
    Bind(btnLanXingFu, &UIMainPanel::OnClickShop);
    Bind(btnMianGuangQuan, UIID::UIMainMianGuangQuan);
    Bind(btnGongLue, UIID::UIIntroductionPanel);
    Bind(btnMail, UIID::UIEmailPanel);
    Bind(btnLuckyDraw, UIID::UILuckyDraw);

    // The position in this array is the tab index used by labels, TabLayouts, SelectTab and
    // ShowView, so all of them must keep the same order. The button names do not tell the tab:
    // btnPet is the picture book at 1 and btnPvp the achievements at 4.
    const std::array<std::pair<engine::Handle<UIMainPanelButton>, void (UIMainPanel::*)()>, 5> tabs = {{
        {btnShop, &UIMainPanel::OnClickShop},
        {btnPet, &UIMainPanel::OnClickPet},
        {btnMain, &UIMainPanel::OnClickMain},
        {btnChallenge, &UIMainPanel::OnClickChallenge},
        {btnPvp, &UIMainPanel::OnClickAchievement},
    }};
    const std::array<const char*, 5> labels = {"商店", "图鉴", "闯关", "挑战", "成就"};
    for (int i = 0; i < 5; ++i) {
        if (UIMainPanelButton* tab = tabs[i].first.Get()) {
            const auto handler = tabs[i].second;
            // curBtnIdx is handed over so the button can start from the present selection. The
            // handler runs through a handle, so a click after the panel has gone does nothing.
            tab->SetData(i, labels[i], curBtnIdx, [self = engine::Handle<UIMainPanel>(this), handler] {
                if (UIMainPanel* panel = self.Get()) (panel->*handler)();
            });
        }
    }
    // These two stay registered while the panel is hidden, unlike the set made in Show.
    // RefreshMoneyNumber therefore checks for itself whether the panel is active.
    Register(initEvents, EventEnum::RefreshMoneyNumber, &UIMainPanel::RefreshMoneyNumber);
    Register(initEvents, EventEnum::OpenMainShopEvent, &UIMainPanel::OpenMainShopEvent);
}

void UIMainPanel::Dispose()
{
    bound.UnbindAll();
    Unregister(initEvents);
}

void UIMainPanel::Show(const engine::Args&)
{
    ltGO.clear();
    queue.clear();
    Register(showEvents, EventEnum::OnChangeName, &UIMainPanel::OnChangeName);
    Register(showEvents, EventEnum::OnChangeHead, &UIMainPanel::OnChangeHead);
    Register(showEvents, EventEnum::RefreshCurrency, &UIMainPanel::OnRefreshCurrencyEvent);
    Register(showEvents, EventEnum::RefreshMailRedPoint, &UIMainPanel::OnRefreshMailRedPoint);
    Register(showEvents, EventEnum::OnRefreshMainUIRedPoint, &UIMainPanel::OnRefreshMainUIRedPoint);
    Register(showEvents, EventEnum::SetBtnLuckyDraw, &UIMainPanel::SetBtnLuckyDraw);
    Register(showEvents, EventEnum::ReturnMain, &UIMainPanel::OnRetureMain);

    // A timer from an earlier showing is dropped first, so two loops never add clouds side by
    // side. LoopBg is then called directly, and the first clouds do not depend on the timer's
    // first tick.
    Timer::Instance().RemoveTimer(timer);
    LoopBg();
    timer = Timer::Instance().AddLoop(
        CloudLoopMs,
        [self = engine::Handle<UIMainPanel>(this)] {
            if (UIMainPanel* panel = self.Get()) panel->LoopBg();
        },
        engine::Handle<UIMainPanel>(this));

    if (engine::SceneObject* mail = mailRedObj.Get()) mail->SetActive(EmailManager::Instance().HasRedPoint());
    OnRefreshMainUIRedPoint({});
    if (UIMainPveView* view = pveView.Get()) view->Init();
    if (UIAchievementView* view = achievementView.Get()) view->Init();
    SetBtnLuckyDraw({});
    OnRefreshMainUIRedPoint({});
    OnClickMain();
    // Fills in name, avatar and wallet without toasts, so amounts that changed while the panel was
    // hidden appear silently.
    ShowUI();
    PopManager::Instance().PopupUI();
}

void UIMainPanel::Hide()
{
    // Cloud names start again at "0". That needs ClearPool below, since the names are also the
    // tween ids and old clouds must not share them with new ones.
    idx = 0;
    // With the selection back at 0, choosing tab 2 at the next showing counts as a change, and
    // SelectTab applies its layout again instead of returning early.
    curBtnIdx = 0;
    Timer::Instance().RemoveTimer(timer);
    timer = 0;
    ClearPool();
    for (IUIView* view : Views()) view->ShowUI(false);
    Unregister(showEvents);
}

// Collects only the views that exist, so the callers can use the pointers without a null check.
// The list is built anew on each call because a handle may lose its view in between.
std::vector<IUIView*> UIMainPanel::Views() const
{
    std::vector<IUIView*> views;
    if (UIMainShopView* v = shopView.Get()) views.push_back(v);
    if (UIPetView* v = petView.Get()) views.push_back(v);
    if (UIMainPveView* v = pveView.Get()) views.push_back(v);
    if (UIMainSeedView* v = seedView.Get()) views.push_back(v);
    if (UIAchievementView* v = achievementView.Get()) views.push_back(v);
    return views;
}

void UIMainPanel::ShowView(int index)
{
    // Tab 1 has no view here and own stays null: all views are hidden, and the picture book opens
    // as a separate panel from OnClickPet.
    IUIView* own = nullptr;
    if (index == 0) own = shopView.Get();
    if (index == 2) own = pveView.Get();
    if (index == 3) own = seedView.Get();
    if (index == 4) own = achievementView.Get();
    // The views that are not shown are told again: a hidden view hides its own parts.
    for (IUIView* view : Views())
        if (view != own) view->ShowUI(false);
    // Comes after the hiding, so the chosen view is the last to change.
    if (own) own->ShowUI(true);
}

void UIMainPanel::SelectTab(int index)
{
    // The current tab and any index outside 0 to 4 are ignored. Without the range check an index
    // of 5 would read past the end of TabLayouts.
    if (curBtnIdx == index || index < 0 || index >= static_cast<int>(TabLayouts.size())) return;
    curBtnIdx = index;
    for (const auto& tab : {btnShop, btnPet, btnMain, btnChallenge, btnPvp})
        if (UIMainPanelButton* t = tab.Get()) t->SetSelectedObj(index);
    // A Keep entry carries over what was set before, so the look of such a tab depends on the one
    // the player came from.
    const TabLayout& layout = TabLayouts[index];
    Apply(layout.columns, leftTopRect);
    Apply(layout.columns, rightTopRect);
    Apply(layout.head, ObjectOf(btnHead));
    Apply(layout.name, ParentOf(nameTxt));
    Apply(layout.top, top);
    for (const auto& image : {cloudImg, cloudImg2, topBgImg, huawenImg}) Apply(layout.decoration, image);
    Apply(layout.voucher, ParentOf(mianGuangQuanText));
    ShowView(index);
}

void UIMainPanel::OnClickPet()
{
    // SelectTab's own early return would not stop the line after it, so without this check each
    // further click on the selected tab would open the book panel again.
    if (curBtnIdx == 1) return;
    SelectTab(1);
    OpenPanel(UIID::UIBookPanel, engine::Args::Of(true));
}

// Brings back the side columns and the decoration images but leaves curBtnIdx alone, so the tab
// selection does not change.
void UIMainPanel::CloseShopPlane()
{
    Apply(Change::Show, leftTopRect);
    Apply(Change::Show, rightTopRect);
    for (const auto& image : {cloudImg, cloudImg2, topBgImg, huawenImg}) Apply(Change::Show, image);
}

// Shows the voucher group again, since a layout that says Keep would leave it hidden.
void UIMainPanel::CloseSeedPlane()
{
    Apply(Change::Show, ParentOf(mianGuangQuanText));
}

void UIMainPanel::OnRank()
{
    // A maximum of 3 sends the ranking request, while 2 or less only gives the toast.
    if (DifficultyManager::Instance().CurMaxDifficulty > 2) {
        UIRankManager::Instance().ReqRank();
        return;
    }
    UIManager::Instance().ShowMessage("通过第二关卡后开启");
}

void UIMainPanel::OnSetting()
{
    OpenPanel(UIID::UIMainOptionPanel);
}

void UIMainPanel::ShowUI()
{
    SetText(nameTxt, PlayerDataManager::Instance().GetUserSaveData().PlayerName);
    LoadHead();
    OnRefreshCurrency();
}

void UIMainPanel::LoadHead()
{
    const std::string avatar = PlayerDataManager::Instance().GetUserSaveData().Avatar;
    if (avatar.empty()) return;
    // The callbacks capture this copy of the handle and not the panel. If the image is gone when
    // the picture arrives, nothing is set.
    engine::Handle<engine::Image> head = headIma;
    // The text is searched anywhere, not only at its start. What contains "http" is loaded over
    // the network, the rest is read as a head id.
    if (avatar.find("http") != std::string::npos) {
        if (NetManager* net = NetManager::Instance())
            net->LoadSprite(
                avatar,
                [head](std::shared_ptr<engine::Bitmap> texture) {
                    if (engine::Image* image = head.Get()) image->SetSprite(EngineUtils::Texture2DToSprite(texture));
                },
                engine::Handle<engine::Component>(this));
        return;
    }
    // A text that is no number shows head 1, like the ids below 2.
    int id = 1;
    const auto [end, error] = std::from_chars(avatar.data(), avatar.data() + avatar.size(), id);
    // The whole text must be a number: "7" gives 7, but "7x" stops before the end and gives 1.
    // "0", "-3" and a number too large for int also give 1.
    if (error != std::errc{} || end != avatar.data() + avatar.size() || id < 2) id = 1;
    const Table::HeadCfg* row = Table::Find<Table::TbHead>(id);
    // An id without a row in the table leaves the present picture in place.
    if (!row) return;
    AaMgr::Instance().LoadSpriteAtlasAsync(AtlasName::Head, row->Path, [head](engine::SpritePtr sprite) {
        if (engine::Image* image = head.Get()) image->SetSprite(std::move(sprite));
    });
}

// Writes the amounts without comparing them. A RefreshMoneyNumber that follows finds no difference
// for them and so shows no toast.
void UIMainPanel::OnRefreshCurrency()
{
    const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    if (!wallet) return;
    SetText(goldText, std::to_string(wallet->CoinBar));
    SetText(diamondText, std::to_string(wallet->Diamond));
    SetText(lanXingFuText, std::to_string(wallet->LanXingFu));
    SetText(mianGuangQuanText, std::to_string(wallet->adCard));
    SetAdFreeBadge();
}

void UIMainPanel::SetAdFreeBadge()
{
    engine::SceneObject* badge = mianGuangTimeBg.Get();
    if (!badge) return;
    const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    // Empty when there is no wallet or SecondsLeft gives no result. A value of zero or below means
    // the span has run out.
    const std::optional<int64_t> left =
        wallet ? AdFreeSpan::SecondsLeft(wallet->adExpiredDate, engine::Time::LocalNow()) : std::nullopt;
    // An empty date is an ordinary case and stays quiet. Only a text that yields no time is
    // logged.
    if (wallet && !wallet->adExpiredDate.empty() && !left)
        RyxDebug::LogWarning("adExpiredDate is not a date: \"" + wallet->adExpiredDate + "\"");
    if (left && *left > 0) SetText(mianGuangTimeTxt, AdFreeSpan::Text(*left));
    // The badge shows only while time is left: 1 second shows it, 0 hides it, and so does a
    // missing value. The label keeps its old text while hidden.
    badge->SetActive(left && *left > 0);
}

void UIMainPanel::RefreshMoneyNumber(const engine::Args&)
{
    // Returning here leaves the old amounts in the texts. The next Show overwrites them through
    // ShowUI.
    if (!Object().ActiveSelf()) return;
    const GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    if (!wallet) return;
    struct Currency {
        // References to the panel's own handles, valid because the array lives only inside this
        // call.
        const engine::Handle<engine::Text>& text;
        int64_t total;
        const char* name;
        const engine::Handle<engine::SceneObject>& target;
        MoneyEnum money;
    };
    const std::array<Currency, 4> currencies = {{
        {goldText, wallet->CoinBar, "金条", goldImageTar, MoneyEnum::JinTiao},
        {diamondText, wallet->Diamond, "钻石", diamondImageTar, MoneyEnum::ZuanShi},
        {lanXingFuText, wallet->LanXingFu, "岚星符", lanXingImageTar, MoneyEnum::LanXingFu},
        {mianGuangQuanText, wallet->adCard, "免广券", mianGuangQuanTar, MoneyEnum::MianGuangQuan},
    }};
    for (const Currency& c : currencies) {
        // The text still holds the earlier amount. With 120 shown and a total of 150 the
        // difference is 30, toasted as "获得30金条" with the pile animation. With a total of 100 it is
        // -20, toasted as "金条-20".
        const int64_t diff = c.total - Shown(c.text);
        if (diff > 0) {
            UIManager::Instance().ShowMessage("获得" + std::to_string(diff) + c.name);
            EventMgr::Instance().PushEvent(EventEnum::CoinbarPileAni, engine::Args::Of(c.target.Get(), c.money));
        } else if (diff < 0) {
            // The minus sign comes from the number itself, so none is added to the text.
            UIManager::Instance().ShowMessage(c.name + std::to_string(diff));
        }
        // Must follow the comparison: written earlier, the new total would be compared with itself
        // and no change would ever be found.
        SetText(c.text, std::to_string(c.total));
    }
    SetAdFreeBadge();
}

void UIMainPanel::OnChangeName(const engine::Args&)
{
    SetText(nameTxt, PlayerDataManager::Instance().GetUserSaveData().PlayerName);
}

void UIMainPanel::OnChangeHead(const engine::Args&)
{
    LoadHead();
}

void UIMainPanel::OnRefreshMailRedPoint(const engine::Args&)
{
    if (engine::SceneObject* mail = mailRedObj.Get()) mail->SetActive(EmailManager::Instance().HasRedPoint());
}

void UIMainPanel::OnRefreshMainUIRedPoint(const engine::Args&)
{
    SetRed(taskRedObj, RedNodeEnum::Main_Task);
    SetRed(signRedObj, RedNodeEnum::Main_Sign);
    SetRed(luckyDrawRedObj, RedNodeEnum::Main_LuckyDraw);
    SetRed(bookRedObj, RedNodeEnum::Main_Book);
}

void UIMainPanel::SetBtnLuckyDraw(const engine::Args&)
{
    RyxDebug::Log("刷新展示");
    // The lucky draw button shows while remain has entries. The left column follows it, 855 high
    // with the button and 646.5 without, and its position shifts to match.
    const bool any = !GameConfiguredMgr::Instance().remain.empty();
    if (engine::Button* draw = btnLuckyDraw.Get()) draw->Object().SetActive(any);
    if (engine::SceneObject* column = leftTopRect.Get()) {
        column->Rect().SetSizeDelta(any ? engine::Vector2{195, 855} : engine::Vector2{195, 646.5f});
        column->Rect().SetAnchoredPosition(any ? engine::Vector2{100, -645.8064f} : engine::Vector2{100, -563.5f});
    }
}

void UIMainPanel::LoopBg()
{
    // Sends one cloud per pair of start and end. The shorter list sets the count, so three starts
    // and two ends give two clouds.
    for (size_t i = 0; i < vectorStart2s.size() && i < vectorEnd2s.size(); ++i)
        TakeCloud(vectorStart2s[i], vectorEnd2s[i]);
}

void UIMainPanel::TakeCloud(engine::Vector2 from, engine::Vector2 to)
{
    engine::Handle<engine::SceneObject> cloud;
    // Takes the oldest resting cloud. Handles whose object has been destroyed are dropped on the
    // way, and the loop ends at the first live one or at an empty queue.
    while (!queue.empty() && !cloud) {
        cloud = queue.front();
        queue.pop_front();
    }
    if (!cloud) {
        engine::SceneObject* source = animObj.Get();
        engine::SceneObject* parent = animRoot.Get();
        if (!source || !parent) return;
        engine::SceneObject* made = nullptr;
        EngineUtils::InstantiateGameObject(*source, parent, [&made](engine::SceneObject& copy) { made = &copy; });
        // made is read right after the call, so a copy that was not delivered by then counts as
        // failed and no cloud flies this time.
        if (!made) return;
        // The running number becomes the cloud's name and its tween id. A reused cloud keeps its
        // name, so ClearPool can still stop its flight.
        made->SetName(std::to_string(idx++));
        cloud = made;
    }
    cloud->SetActive(true);
    ltGO.push_back(cloud);
    // A reused cloud still stands where its last flight ended, so it is set back to the start
    // before the tween begins.
    cloud->Rect().SetAnchoredPosition(from);
    engine::Tween::AnchorPos(cloud, to, CloudSeconds)
        .SetEase(engine::Ease::Linear)
        .SetId(cloud->Name())
        .OnComplete([self = engine::Handle<UIMainPanel>(this), cloud] {
            // A flight may end after the panel is gone. The handle is then empty and the cloud is
            // not pooled.
            if (UIMainPanel* panel = self.Get()) panel->EnterPool(cloud);
        });
}

void UIMainPanel::EnterPool(const engine::Handle<engine::SceneObject>& cloud)
{
    // Removed from the flying list even when the object is dead, so ltGO gathers no stale handles.
    // Only a live cloud goes on to the queue.
    std::erase(ltGO, cloud);
    if (engine::SceneObject* c = cloud.Get()) {
        c->SetActive(false);
        queue.push_back(cloud);
    }
}

// Destroys flying and resting clouds alike, and both lists end empty for the next showing.
void UIMainPanel::ClearPool()
{
    for (auto it = ltGO.rbegin(); it != ltGO.rend(); ++it) {
        if (engine::SceneObject* cloud = it->Get()) {
            // Stopped before the object is destroyed, while its name can still be read. A tween
            // left running would go on working on a cloud that is being removed.
            engine::Tween::Kill(cloud->Name());
            engine::Destroy(cloud);
        }
    }
    for (const auto& entry : queue) {
        if (engine::SceneObject* cloud = entry.Get()) {
            engine::Tween::Kill(cloud->Name());
            engine::Destroy(cloud);
        }
    }
    ltGO.clear();
    queue.clear();
}
