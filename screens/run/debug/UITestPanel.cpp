/*
 * Runs a debug panel that changes the current run: heroes, gold, packs, seals, weapons, the level
 * and more. Awake reads the table sizes and connects buttons and lists; OnEnable resets inputs,
 * choices and lists each time the panel is shown. List handlers store the chosen index; the add
 * handlers take it or a typed number, apply the change through the game's managers or RunSetup,
 * and close the panel. PlaceInScene adds the screen button that loads the panel and later toggles
 * it.
 */
#include "screens/run/debug/UITestPanel.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string_view>

#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "battle/weapons/WeaponCollect.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "content/debug/RunSetup.h"
#include "content/decrees/ZhengLingCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/EItemType.h"
#include "content/shop/ShopItem.h"
#include "content/shop/ShopManager.h"
#include "core/assets/AaMgr.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "engine/DebugConsole.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Toggle.h"
#include "net/NetManager.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr const char* OutOfRange = "请输入取值范围内的数字!";

// A whole number typed into a field (spaces around it allowed); none for anything else.
std::optional<int32_t> Number(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed and fit 32 bits: 12a, +5 and 3000000000 give none, while
    // -5 gives -5, so a lower bound is the caller's business.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A missing field reads as empty text, which Number refuses, so callers need no check of their
// own.
std::string TextOf(const engine::Handle<engine::InputField>& input)
{
    return input ? input->GetText() : std::string();
}

// The number of the field when it lies in 1..max; else the toast and none.
std::optional<int32_t> NumberIn(const engine::Handle<engine::InputField>& input, int32_t max, const char* refusal)
{
    const std::optional<int32_t> n = Number(TextOf(input));
    if (n && *n >= 1 && *n <= max) return n;
    UIManager::Instance().ShowMessage(refusal);
    return std::nullopt;
}

std::string Format(std::string pattern, const std::vector<std::string>& values)
{
    // Each value replaces the first occurrence of its marker: {0}-{1} with a and 5 becomes a-5. A
    // marker without a value stays in the text.
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string key = "{" + std::to_string(i) + "}";
        if (const auto at = pattern.find(key); at != std::string::npos) pattern.replace(at, key.size(), values[i]);
    }
    return pattern;
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& text)
{
    if (engine::Text* t = label.Get()) t->SetText(text);
}

// The list's options, its open list sized to them (one row of RowHeight each).
void Fill(const engine::Handle<engine::Dropdown>& list, const std::vector<std::string>& options)
{
    engine::Dropdown* d = list.Get();
    if (!d) return;
    d->ClearOptions();
    d->AddOptions(options);
    d->RefreshShownValue();
    if (engine::SceneObject* shown = d->Object().Find("Template")) {
        const engine::Vector2 size = shown->Rect().SizeDelta();
        shown->Rect().SetSizeDelta({size.x, UITestPanel::HeroRowHeight * static_cast<float>(options.size())});
    }
}

template <class TableType>
int32_t RowCount()
{
    // Callers use this count as the highest id, which fits a table whose ids run from 1 without
    // gaps; the handlers that look up a row still test for a gap.
    return static_cast<int32_t>(Table::Rows<TableType>().size());
}

// Pack kinds in the order of the kind list: the pack's source, its table's size and its size options.
struct PackKind {
    ESourceType source;
    int32_t (*rows)();
    // The options belong to a panel instance, hence a pointer to member that needs an object; ids
    // is a plain pointer because those lists are static.
    const std::vector<std::string> UITestPanel::*sizes;
    std::vector<int32_t>* ids;
};

// An index outside the table falls back to the first kind. The entries must keep the order of
// packageTypeOptions, since the list's index is used directly.
const PackKind& KindAt(int32_t index)
{
    static const PackKind kinds[] = {
        {ESourceType::JinNang, &RowCount<Table::TbJinNang>, &UITestPanel::jinNangPackageOptions,
         &UITestPanel::jinNangIds},
        {ESourceType::Hero, &RowCount<Table::TbHero>, &UITestPanel::heroPackageOptions, &UITestPanel::heroIds},
        {ESourceType::GongPin, &RowCount<Table::TbZhenTu>, &UITestPanel::zhenTuPackageOptions, &UITestPanel::zhenTuIds},
        {ESourceType::Soldier, &RowCount<Table::TbCard>, &UITestPanel::soliderPackageOptions, &UITestPanel::soliderIds},
        {ESourceType::FaShu, &RowCount<Table::TbFaShu>, &UITestPanel::faShuPackageOptions, &UITestPanel::fashuIds},
    };
    constexpr int32_t count = static_cast<int32_t>(std::size(kinds));
    return kinds[index >= 0 && index < count ? index : 0];
}

}  // namespace

void UITestPanel::Deserialize(const engine::Properties& p)
{
    p.Read("heroInput", heroInput);
    p.Read("coinInput", coinInput);
    p.Read("zhengLingInput", zhengLingInput);
    p.Read("packageInput", packageInput);
    p.Read("jinNangInput", jinNangInput);
    p.Read("jumpLevelInput", jumpLevelInput);
    p.Read("gongPin1Input", gongPin1Input);
    p.Read("gongPin2Input", gongPin2Input);
    p.Read("heroAddBtn", heroAddBtn);
    p.Read("coinAddBtn", coinAddBtn);
    p.Read("zhengLingAddBtn", zhengLingAddBtn);
    p.Read("packageAddBtn", packageAddBtn);
    p.Read("jinNangAddBtn", jinNangAddBtn);
    p.Read("waxSealAddBtn", waxSealAddBtn);
    p.Read("strengthAddBtn", strengthAddBtn);
    p.Read("heroWeaponBtn", heroWeaponBtn);
    p.Read("soliderWeaponBtn", soliderWeaponBtn);
    p.Read("jumpLevelBtn", jumpLevelBtn);
    p.Read("gongPin1Btn", gongPin1Btn);
    p.Read("gongPin2Btn", gongPin2Btn);
    p.Read("heroTips", heroTips);
    p.Read("zhengLingTips", zhengLingTips);
    p.Read("packageTypeTips", packageTypeTips);
    p.Read("jinNangTips", jinNangTips);
    p.Read("waxSealTips", waxSealTips);
    p.Read("strengthTips", strengthTips);
    p.Read("soliderWeaponTips", soliderWeaponTips);
    p.Read("waxSealDropdown", waxSealDropdown);
    p.Read("packageTypeDropdown", packageTypeDropdown);
    p.Read("packageIndexDropdown", packageIndexDropdown);
    p.Read("strengthDropdown", strengthDropdown);
    p.Read("heroListDropdown", heroListDropdown);
    p.Read("weaponDropdown", weaponDropdown);
    p.Read("soliderWeaponDropdown", soliderWeaponDropdown);
    p.Read("closeBtn", closeBtn);
    p.Read("resetSignInBtn", resetSignInBtn);
    p.Read("isForeverHero", isForeverHero);
    p.Read("consoleTxt", consoleTxt);
}

// The counts taken here serve as upper limits for the typed ids later on. The starting hints match
// option 0 of their lists.
void UITestPanel::Awake()
{
    heroCnt = RowCount<Table::TbHero>();
    zhengLingCnt = RowCount<Table::TbZhengLing>();
    jinNangCnt = RowCount<Table::TbJinNang>();
    SetText(heroTips, Format("英雄取值范围（1-{0}）", {std::to_string(heroCnt)}));
    SetText(zhengLingTips, Format("政令取值范围（1-{0}）", {std::to_string(zhengLingCnt)}));
    // The pack hint starts with the JinNang range because that is kind 0; OnPackageTypeDropDown
    // rewrites it when another kind is chosen.
    SetText(packageTypeTips, Format("锦囊取值范围（1-{0}）", {std::to_string(jinNangCnt)}));
    SetText(jinNangTips, Format("锦囊取值范围（1-{0}）", {std::to_string(jinNangCnt)}));
    SetText(waxSealTips, "添加一手蓝色蜡封牌");
    SetText(strengthTips, "清除手上所有强化");
    SetText(soliderWeaponTips, "添加一手拳套武器");

    // A button the template lacks is skipped. The listener is registered with the panel as its
    // owner and calls the member function on it.
    auto bind = [this](const engine::Handle<engine::Button>& button, void (UITestPanel::*action)()) {
        if (engine::Button* b = button.Get()) b->onClick.AddListener(this, [this, action] { (this->*action)(); });
    };
    bind(heroAddBtn, &UITestPanel::OnHeroAdd);
    bind(coinAddBtn, &UITestPanel::OnCoinAdd);
    bind(zhengLingAddBtn, &UITestPanel::OnZhengLingAdd);
    bind(jinNangAddBtn, &UITestPanel::OnJinNangAdd);
    bind(packageAddBtn, &UITestPanel::OnPackageAdd);
    bind(waxSealAddBtn, &UITestPanel::OnWaxSealAdd);
    bind(strengthAddBtn, &UITestPanel::OnStrengthAdd);
    bind(heroWeaponBtn, &UITestPanel::OnHeroWeaponAdd);
    bind(soliderWeaponBtn, &UITestPanel::OnSoliderWeaponAdd);
    bind(jumpLevelBtn, &UITestPanel::JumpLevelBtn);
    bind(gongPin1Btn, &UITestPanel::GongPin1Btn);
    bind(gongPin2Btn, &UITestPanel::GongPin2Btn);
    bind(closeBtn, &UITestPanel::OnClose);
    bind(resetSignInBtn, &UITestPanel::ResetSignInBtn);

    auto listen = [this](const engine::Handle<engine::Dropdown>& list, void (UITestPanel::*handler)(int)) {
        if (engine::Dropdown* d = list.Get())
            d->onValueChanged.AddListener(this, [this, handler](int index) { (this->*handler)(index); });
    };
    listen(waxSealDropdown, &UITestPanel::OnWaxSealDropDown);
    listen(packageTypeDropdown, &UITestPanel::OnPackageTypeDropDown);
    listen(packageIndexDropdown, &UITestPanel::OnPackageIdxDropDown);
    listen(strengthDropdown, &UITestPanel::OnStrengthDropDown);
    listen(heroListDropdown, &UITestPanel::OnHeroListDropDown);
    listen(weaponDropdown, &UITestPanel::OnWeaponDropDown);
    listen(soliderWeaponDropdown, &UITestPanel::OnSoliderWeaponDropDown);
}

void UITestPanel::OnEnable()
{
    for (const auto* input : {&heroInput, &coinInput, &zhengLingInput, &packageInput, &jinNangInput, &jumpLevelInput,
                              &gongPin1Input, &gongPin2Input})
        if (engine::InputField* field = input->Get()) field->SetTextWithoutNotify("");
    // The lists below are refilled at their first option, so every choice they drive starts there too.
    waxSealIdx = packageTypeIdx = packageIdx = strengthIdx = weaponIdx = soliderWeaponIdx = 0;
    // Kind 0 with size 0 gives 0 * 10 + 0 + 1.
    packageId = 1;
    // With an empty hero list this stays -1, and OnHeroWeaponAdd then does nothing.
    heroIdx = -1;
    Fill(waxSealDropdown, waxSealOptions);
    Fill(packageTypeDropdown, packageTypeOptions);
    Fill(packageIndexDropdown, jinNangPackageOptions);
    Fill(strengthDropdown, strengthOptions);
    Fill(weaponDropdown, weaponOptions);
    Fill(soliderWeaponDropdown, soliderWeaponOptions);
    if (engine::Toggle* toggle = isForeverHero.Get()) toggle->SetIsOnWithoutNotify(false);

    heroList = HeroCollect::Instance().HeroCardList();
    heroOptions.clear();
    for (const HeroInfoPtr& hero : heroList) {
        const Table::HeroCfg* row = hero ? Table::Find<Table::TbHero>(hero->tableId) : nullptr;
        // One option is added per entry, even for a null hero or an unknown id, so option i stays
        // heroList[i]. An unknown hero 57 shows as 57, a null one as 0.
        heroOptions.push_back(row ? row->Name : std::to_string(hero ? hero->tableId : 0));
    }
    Fill(heroListDropdown, heroOptions);
    if (!heroList.empty()) heroIdx = 0;
    RefreshConsole();
}

void UITestPanel::Update()
{
    RefreshConsole();
}

void UITestPanel::RefreshConsole()
{
    if (!consoleTxt) return;
    const std::vector<std::string> lines = engine::DebugConsole::Lines();
    const std::string last = lines.empty() ? std::string() : lines.back();
    // The last line is compared as well as the count, so a change that keeps the count is still
    // noticed when the log ends differently.
    if (lines.size() == shownConsoleLines && last == shownConsoleLast) return;
    shownConsoleLines = lines.size();
    shownConsoleLast = last;
    std::string text;
    // Comparing before subtracting keeps the unsigned result from wrapping on a short log. With
    // room for 100 lines, a log of 250 starts at 150 and one of 40 at 0.
    const size_t from = lines.size() > ConsoleLines ? lines.size() - ConsoleLines : 0;
    for (size_t i = from; i < lines.size(); ++i) text += (text.empty() ? "" : "\n") + lines[i];
    consoleTxt->SetText(text);
}

// Hiding empties the hero list, which OnEnable refills at the next showing; a handler must
// therefore finish with heroList before it calls Show(false).
void UITestPanel::Show(bool b)
{
    Object().SetActive(b);
    if (!b) {
        heroList.clear();
        heroOptions.clear();
    }
}

void UITestPanel::OnClose()
{
    Show(false);
}

void UITestPanel::OnWaxSealDropDown(int index)
{
    waxSealIdx = index;
    if (index >= 0 && index < static_cast<int>(waxSealOptions.size()))
        SetText(waxSealTips, "添加一手" + waxSealOptions[static_cast<size_t>(index)] + "牌");
}

void UITestPanel::OnPackageTypeDropDown(int index)
{
    packageTypeIdx = index;
    const PackKind& kind = KindAt(index);
    // Each kind has its own sizes, so the second list is rebuilt and the size choice returns to 0
    // with it.
    Fill(packageIndexDropdown, this->*kind.sizes);
    if (index >= 0 && index < static_cast<int>(packageTypeOptions.size()))
        SetText(packageTypeTips, Format("{0}取值范围（1-{1}）",
                                        {packageTypeOptions[static_cast<size_t>(index)], std::to_string(kind.rows())}));
    packageIdx = 0;
    // Package ids advance by ten per kind: kind 2 starts at 21, and size index 3 of it is 24 in
    // OnPackageIdxDropDown, which must use the same formula.
    packageId = index * 10 + 1;
}

void UITestPanel::OnPackageIdxDropDown(int index)
{
    packageIdx = index;
    packageId = packageTypeIdx * 10 + index + 1;
}

void UITestPanel::OnStrengthDropDown(int index)
{
    strengthIdx = index;
    if (index == 0) {
        SetText(strengthTips, "清除手上所有强化");
    } else if (index > 0 && index < static_cast<int>(strengthOptions.size())) {
        SetText(strengthTips, "添加一手" + strengthOptions[static_cast<size_t>(index)]);
    }
}

void UITestPanel::OnHeroListDropDown(int index)
{
    heroIdx = index;
}

void UITestPanel::OnWeaponDropDown(int index)
{
    weaponIdx = index;
}

void UITestPanel::OnSoliderWeaponDropDown(int index)
{
    static const char* const tips[] = {"添加一手拳套武器", "添加一手铠甲武器", "添加一手烈酒武器"};
    soliderWeaponIdx = index;
    if (index >= 0 && index < static_cast<int>(std::size(tips))) SetText(soliderWeaponTips, tips[index]);
}

void UITestPanel::OnHeroAdd()
{
    const std::optional<int32_t> id = NumberIn(heroInput, heroCnt, OutOfRange);
    if (!id) return;
    // An id within the count may still have no row; nothing is added then, though the panel closes
    // all the same.
    if (Table::Find<Table::TbHero>(*id)) {
        auto hero = std::make_shared<HeroInfo>(*id);
        if (engine::Toggle* toggle = isForeverHero.Get(); toggle && toggle->IsOn())
            hero->SetHeroType(EHeroType::Forever);
        HeroCollect::Instance().AddHeroListId(hero, true);
    }
    Show(false);
}

void UITestPanel::OnCoinAdd()
{
    // No range applies here: zero and negative amounts pass, and text that is no 32-bit number
    // gets the toast and leaves the panel open.
    const std::optional<int32_t> gold = Number(TextOf(coinInput));
    if (!gold) {
        UIManager::Instance().ShowMessage("请输入金币数!");
        return;
    }
    BattleManager::Instance().AddCurrentTotalGold(*gold, true);
    Show(false);
}

void UITestPanel::OnZhengLingAdd()
{
    const std::optional<int32_t> id = NumberIn(zhengLingInput, zhengLingCnt, OutOfRange);
    if (!id) return;
    if (Table::Find<Table::TbZhengLing>(*id)) ZhengLingCollect::Instance().BuyZhengLing(*id);
    Show(false);
}

void UITestPanel::OnJinNangAdd()
{
    const std::optional<int32_t> id = NumberIn(jinNangInput, jinNangCnt, OutOfRange);
    if (!id) return;
    // Both a table row and ShopManager's consent are needed; if one is lacking, the panel closes
    // with nothing added.
    if (Table::Find<Table::TbJinNang>(*id) && ShopManager::Instance().CanAddBaiHuo())
        BattleManager::Instance().OnAddItemToBag(std::make_shared<ShopItem>(*id, EItemType::JinNang));
    Show(false);
}

void UITestPanel::OnPackageAdd()
{
    const std::string typed = TextOf(packageInput);
    std::vector<int32_t> ids;
    bool numbers = !typed.empty();
    // For the text 3,7 start goes 0, 2, 4 and the loop ends past the size of 3. The test includes
    // equality so that a trailing comma still yields an empty last part, which refuses the whole
    // text.
    for (size_t start = 0; numbers && start <= typed.size();) {
        const size_t comma = std::min(typed.find(',', start), typed.size());
        const std::optional<int32_t> id = Number(std::string_view(typed).substr(start, comma - start));
        if (id) ids.push_back(*id);
        numbers = id.has_value();
        start = comma + 1;
    }
    if (!numbers) {
        UIManager::Instance().ShowMessage(OutOfRange);
        return;
    }
    const PackKind& kind = KindAt(packageTypeIdx);
    const int32_t rows = kind.rows();
    // The whole list is checked before the first id is stored, so 3,9999 for a table of 200 rows
    // adds nothing, not just the 3.
    if (std::any_of(ids.begin(), ids.end(), [rows](int32_t id) { return id < 1 || id > rows; })) {
        UIManager::Instance().ShowMessage(OutOfRange);
        return;
    }
    // The ids go behind those of earlier calls in the kind's shared list, and before the event, so
    // that a handler running during the push can find them.
    kind.ids->insert(kind.ids->end(), ids.begin(), ids.end());
    RyxDebug::Log(std::to_string(packageTypeIdx) + " , " + std::to_string(packageIdx) + " , " +
                  std::to_string(packageId));
    EventMgr::Instance().PushEvent(EventEnum::RefreshPackagePlane,
                                   engine::Args::Of(packageId, int32_t{0}, kind.source));
    Show(false);
}

void UITestPanel::OnWaxSealAdd()
{
    // The seal list's index selects from this array, so both must keep one order, and the bound of
    // 4 below has to grow with it.
    static const EWaxSealType seals[] = {EWaxSealType::Blue, EWaxSealType::Gold, EWaxSealType::Purple,
                                         EWaxSealType::Red};
    const auto index = static_cast<size_t>(waxSealIdx >= 0 && waxSealIdx < 4 ? waxSealIdx : 0);
    RunSetup::SealDeck(seals[index]);
    UIManager::Instance().ShowMessage("蜡封添加成功!");
    Show(false);
}

void UITestPanel::OnStrengthAdd()
{
    const int32_t choice =
        strengthIdx >= 0 && strengthIdx < static_cast<int32_t>(strengthOptions.size()) ? strengthIdx : 0;
    // The option index is cast straight to the enum, so strengthOptions must follow the enum's
    // values.
    const int32_t cards = RunSetup::StrengthenDeck(static_cast<StrengCardTypeEnum>(choice));
    if (choice == 0) {
        // The removal toast appears once per card in the count StrengthenDeck returns: 3 gives
        // three toasts, 0 gives none.
        for (int32_t i = 0; i < cards; ++i) UIManager::Instance().ShowMessage("移除成功!");
    } else {
        UIManager::Instance().ShowMessage("添加" + strengthOptions[static_cast<size_t>(choice)] + "成功!");
    }
    Show(false);
}

void UITestPanel::OnHeroWeaponAdd()
{
    if (heroIdx < 0 || heroIdx >= static_cast<int32_t>(heroList.size())) return;
    // The weapon options map to consecutive numbers from 5: option 0 passes 5, option 2 passes 7.
    WeaponCollect::Instance().HeroAddWeapon(heroList[static_cast<size_t>(heroIdx)], weaponIdx + 5, true);
    UIManager::Instance().ShowMessage("武器添加成功!");
    Show(false);
}

void UITestPanel::OnSoliderWeaponAdd()
{
    RunSetup::ArmDeck(soliderWeaponIdx + 1);
    UIManager::Instance().ShowMessage("武器添加成功!");
    Show(false);
}

void UITestPanel::JumpLevelBtn()
{
    const std::string typed = TextOf(jumpLevelInput);
    // An empty field gets the range toast; other refused input gets the jump's own toast from
    // NumberIn.
    if (typed.empty()) {
        UIManager::Instance().ShowMessage(OutOfRange);
        return;
    }
    const auto levels = static_cast<int32_t>(LevelConfig::LevelWinScoreArr().size());
    // The highest level accepted is one below the array's size: 10 entries allow 1 to 9.
    const std::optional<int32_t> level = NumberIn(jumpLevelInput, levels - 1, "跳转失败!");
    if (!level) return;
    BattleManager::Instance().SetLevel(*level);
    EventMgr::Instance().PushEvent(EventEnum::RefreshLevelSelectPlane);
    Show(false);
}

void UITestPanel::GongPin1Btn()
{
    GongPinBtn(1, gongPin1Input);
}

void UITestPanel::GongPin2Btn()
{
    GongPinBtn(2, gongPin2Input);
}

void UITestPanel::GongPinBtn(int32_t round, const engine::Handle<engine::InputField>& input)
{
    // The limit is fixed here and repeated in the toast, so changing one means changing the other.
    const std::optional<int32_t> tribute = NumberIn(input, 24, "输入1-24");
    if (!tribute) return;
    if (engine::InputField* field = input.Get()) field->SetText("");
    RunSetup::SetTribute(round, *tribute);
    EventMgr::Instance().PushEvent(EventEnum::RefreshLevelSelectPlane);
    Show(false);
}

void UITestPanel::ResetSignInBtn()
{
    NetManager* net = NetManager::Instance();
    if (!net) {
        RyxDebug::LogError("UITestPanel: no network client for the sign-in reset");
        return;
    }
    // The callback captures nothing of the panel, so the answer can arrive after the panel is
    // gone; it just goes to the log.
    net->ResetCheckinStatus([](const std::string& answer) { RyxDebug::Log(answer); });
}

// Builds the button in code, anchored to the middle of the left edge, and ties it to no panel
// instance: its listener holds just the root's handle and looks the panel up at each tap.
void UITestPanel::PlaceInScene(engine::SceneObject& uiRoot)
{
    engine::SceneObject* entry = engine::SceneObject::Create("DebugEntry", &uiRoot);
    entry->Rect().SetAnchorMin({0.f, 0.5f});
    entry->Rect().SetAnchorMax({0.f, 0.5f});
    entry->Rect().SetAnchoredPosition({34.f, -230.f});
    entry->Rect().SetSizeDelta({64.f, 64.f});
    engine::Image* face = entry->AddComponent<engine::Image>();
    face->SetColor({0.08f, 0.06f, 0.1f, 0.55f});
    engine::SceneObject* caption = engine::SceneObject::Create("Text", entry);
    caption->Rect().SetAnchorMin({0.f, 0.f});
    // Anchors at opposite corners with a zero size delta stretch the caption over the whole
    // button.
    caption->Rect().SetAnchorMax({1.f, 1.f});
    caption->Rect().SetSizeDelta({0.f, 0.f});
    engine::Text* text = caption->AddComponent<engine::Text>();
    text->SetText("调");
    text->SetFontSize(34);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor({0.95f, 0.84f, 0.54f, 0.9f});
    // The caption covers the button, so it must let taps through to the face beneath.
    text->SetRaycastTarget(false);
    engine::Button* button = entry->AddComponent<engine::Button>();
    engine::Handle<engine::SceneObject> root(&uiRoot);
    button->onClick.AddListener(entry, [root] {
        engine::SceneObject* canvas = root.Get();
        if (!canvas) return;
        // The panel is found by the name its loaded copy carries; if that name changed, each tap
        // would load another panel.
        if (engine::SceneObject* made = canvas->Find("UITestPanel(Clone)")) {
            // Hiding goes through Show, which also clears the hero list; SetActive alone would
            // leave it filled.
            if (UITestPanel* panel = made->GetComponent<UITestPanel>()) panel->Show(!made->ActiveSelf());
            return;
        }
        // After a failed load the next tap finds no panel and tries again.
        AaMgr::Instance().LoadUIAsync(TemplateAddress, canvas, [](engine::SceneObject* made) {
            if (made) made->SetActive(true);
        });
    });
}
