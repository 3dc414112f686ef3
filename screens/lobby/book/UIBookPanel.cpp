/*
 * Runs the book screen: a kind button calls Choose, which refreshes the button looks and lets
 * ShowUI bring up the kind's page. ShowUI reuses the page stored in dic or instantiates one from a
 * template, and SetUpPage and TearDownPage find the view component that fits the kind. Init binds
 * the return button, the kind buttons and the red-point event; Hide releases them and destroys the
 * pages, so Init has to run again before the panel can take input once more.
 */
#include "screens/lobby/book/UIBookPanel.h"

#include <string>

#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "core/reddot/RedNodeMgr.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Button.h"
#include "screens/lobby/book/UIBookButton.h"
#include "screens/lobby/book/UIBookHeroView.h"
#include "screens/lobby/book/UIBookItemView.h"
#include "screens/lobby/book/UIBookWeaponView.h"
#include "screens/lobby/book/UIBookZhengLingView.h"

namespace {

// Ties a button field to its label and kind. The member pointer lets Init and Hide walk the same
// table, so a button added there is both wired and disposed.
struct KindButton {
    engine::Handle<UIBookButton> UIBookPanel::*button;
    const char* label;
    EBookType type;
};

constexpr KindButton KindButtons[] = {
    {&UIBookPanel::heroBtn, "英雄", EBookType::Hero},
    {&UIBookPanel::zhengLingBtn, "政令", EBookType::ZhengLing},
    {&UIBookPanel::jinNangBtn, "锦囊", EBookType::JinNang},
    {&UIBookPanel::zhenTuBtn, "阵图", EBookType::ZhenTu},
    {&UIBookPanel::faShuBtn, "法术", EBookType::FaShu},
    {&UIBookPanel::bossBtn, "BOSS", EBookType::Boss},
    {&UIBookPanel::strengthBtn, "强化士兵", EBookType::Strength},
    {&UIBookPanel::waxSealBtn, "蜡封", EBookType::WaxSeal},
    {&UIBookPanel::weaponBtn, "武器", EBookType::Weapon},
    {&UIBookPanel::packageBtn, "礼包", EBookType::Package},
    {&UIBookPanel::gongPinBtn, "贡品", EBookType::GongPin},
};

// Sets up the page made from its template, by kind.
void SetUpPage(engine::SceneObject& page, EBookType type)
{
    // Kinds without a case share the item page and pass their kind on, since that view serves
    // several. Its Init goes first because it empties the row list that SetData fills.
    switch (type) {
        case EBookType::Hero:
            if (auto* view = page.GetComponent<UIBookHeroView>()) {
                view->Init();
                view->ShowScrollView();
            }
            return;
        case EBookType::ZhengLing:
            if (auto* view = page.GetComponent<UIBookZhengLingView>()) {
                view->Init();
                view->SetData();
            }
            return;
        case EBookType::Weapon:
            if (auto* view = page.GetComponent<UIBookWeaponView>()) {
                view->Init();
                view->SetData();
            }
            return;
        default:
            if (auto* view = page.GetComponent<UIBookItemView>()) {
                view->Init();
                view->SetData(type);
            }
            return;
    }
}

void TearDownPage(engine::SceneObject& page, EBookType type)
{
    // The cases mirror SetUpPage: a kind with its own view needs an entry in both, and in the
    // template choice of ShowUI, or the component lookup finds nothing and the page is skipped.
    switch (type) {
        case EBookType::Hero:
            if (auto* view = page.GetComponent<UIBookHeroView>()) view->Dispose();
            return;
        case EBookType::ZhengLing:
            if (auto* view = page.GetComponent<UIBookZhengLingView>()) view->Dispose();
            return;
        case EBookType::Weapon:
            if (auto* view = page.GetComponent<UIBookWeaponView>()) view->ClearGameObject();
            return;
        default:
            if (auto* view = page.GetComponent<UIBookItemView>()) view->ClearGameObject();
            return;
    }
}

}  // namespace

void UIBookPanel::Deserialize(const engine::Properties& p)
{
    p.Read("returnBtn", returnBtn);
    p.Read("heroBtn", heroBtn);
    p.Read("zhengLingBtn", zhengLingBtn);
    p.Read("jinNangBtn", jinNangBtn);
    p.Read("zhenTuBtn", zhenTuBtn);
    p.Read("faShuBtn", faShuBtn);
    p.Read("bossBtn", bossBtn);
    p.Read("strengthBtn", strengthBtn);
    p.Read("waxSealBtn", waxSealBtn);
    p.Read("weaponBtn", weaponBtn);
    p.Read("packageBtn", packageBtn);
    p.Read("gongPinBtn", gongPinBtn);
    p.Read("listBookBtn", listBookBtn);
    p.Read("heroRedPoint", heroRedPoint);
    p.Read("itemPrefab", itemPrefab);
    p.Read("heroPrefab", heroPrefab);
    p.Read("weaponPrefab", weaponPrefab);
    p.Read("zhengLingPrefab", zhengLingPrefab);
    p.Read("root", root);
}

void UIBookPanel::Init()
{
    fromNavitionBar = false;
    dic.clear();
    if (engine::Button* b = returnBtn.Get()) returnBinding = b->onClick.AddListener(this, [this] { OnClickReturn(); });
    for (const KindButton& kind : KindButtons)
        if (UIBookButton* button = (this->*kind.button).Get())
            button->SetData(kind.label, kind.type, [this, type = kind.type] { Choose(type); });
    EventMgr::Instance().RegistEvent(EventEnum::OnRefreshMainUIRedPoint,
                                     EventBinding(this, &UIBookPanel::OnRefreshMainUIRedPoint));
}

void UIBookPanel::Show(const engine::Args& args)
{
    // Get is reached only if the first argument is a bool; without one the book counts as not
    // opened from the bar.
    fromNavitionBar = args.Is<bool>(0) && args.Get<bool>(0);
    ShowRedPoint();
    Choose(EBookType::Hero);
}

void UIBookPanel::Choose(EBookType type)
{
    RefreshButtonStatus(type);
    ShowUI(type);
}

void UIBookPanel::RefreshButtonStatus(EBookType type)
{
    for (const auto& button : listBookBtn)
        if (UIBookButton* b = button.Get()) b->RefreshImageStatus(type);
}

void UIBookPanel::ShowUI(EBookType type)
{
    for (auto& [kind, page] : dic)
        if (engine::SceneObject* p = page.Get()) p->SetActive(false);
    // A stored handle may have outlived its page; it then tests false, and a new page is made
    // whose handle overwrites the stale one.
    if (auto found = dic.find(type); found != dic.end() && found->second) {
        found->second->SetActive(true);
        // A kept hero page does not pass through SetUpPage again, so it gets this call at each
        // return to it.
        if (type == EBookType::Hero)
            if (auto* view = found->second->GetComponent<UIBookHeroView>()) view->MoveToNewHero();
        return;
    }
    // The item template stands unless one of three kinds replaces it: the boss kind, for instance,
    // matches no test and gets itemPrefab, in line with the default in SetUpPage.
    const engine::Handle<engine::SceneObject>* source = &itemPrefab;
    if (type == EBookType::Hero) source = &heroPrefab;
    if (type == EBookType::ZhengLing) source = &zhengLingPrefab;
    if (type == EBookType::Weapon) source = &weaponPrefab;
    const engine::SceneObject* original = source->Get();
    if (!original || !root) return;
    EngineUtils::InstantiateGameObject(*original, root.Get(), [this, type](engine::SceneObject& page) {
        page.SetActive(true);
        SetUpPage(page, type);
        dic[type] = engine::Handle<engine::SceneObject>(&page);
    });
}

void UIBookPanel::OnRefreshMainUIRedPoint(const engine::Args&)
{
    ShowRedPoint();
}

void UIBookPanel::ShowRedPoint()
{
    if (engine::SceneObject* dot = heroRedPoint.Get())
        dot->SetActive(RedNodeMgr::Instance().GetRedCount(RedNodeEnum::Main_Book) > 0);
}

void UIBookPanel::OnClickReturn()
{
    CloseUI(true);
}

void UIBookPanel::Hide()
{
    for (auto& [kind, page] : dic) {
        engine::SceneObject* p = page.Get();
        if (!p) continue;
        // Teardown comes before Destroy, while the views can still reach their rows; item pages
        // hand theirs to ReturnAll here. The map is cleared after the loop, since erasing the
        // current element inside it would break the iteration.
        TearDownPage(*p, kind);
        engine::Destroy(p);
    }
    dic.clear();
    if (engine::Button* b = returnBtn.Get(); b && returnBinding >= 0) b->onClick.RemoveListener(returnBinding);
    // The value -1 marks the listener as removed, so a second Hide does not remove it again.
    returnBinding = -1;
    for (const KindButton& kind : KindButtons)
        if (UIBookButton* button = (this->*kind.button).Get()) button->Dispose();
    // Names the same object and method as the binding registered in Init; the two have to stay in
    // step.
    EventMgr::Instance().RemoveEvent(EventEnum::OnRefreshMainUIRedPoint,
                                     EventBinding(this, &UIBookPanel::OnRefreshMainUIRedPoint));
    // Goes last, so that this panel's pages and bindings are already released when ReturnMain is
    // pushed.
    if (fromNavitionBar) EventMgr::Instance().PushEvent(EventEnum::ReturnMain);
}
