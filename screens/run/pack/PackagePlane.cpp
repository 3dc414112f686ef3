/*
 * Runs one pack from opening to the return to the plane beneath. RefreshUI either opens a new pack
 * through Open or brings back a saved one through Restore; both fill the tiles and cards, and the
 * Opening routine makes them visible shortly after. An accepted PackGetBtn event counts a pick,
 * CompletePick settles it, and the pack ends in Finish or, when skipped, in SkipHeroes; both lead
 * to ReturnToPlane. The pack borrows the fight's playerCardList and selectedCardList, so a hand in
 * play is set aside and put back. BattleManager holds a text copy of the offers and the picks
 * left.
 */
#include "screens/run/pack/PackagePlane.h"

#include <algorithm>
#include <charconv>

#include "battle/fight/BattleEvents.h"
#include "battle/fight/GameControl.h"
#include "battle/fight/RoundData.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "config/TableLookup.h"
#include "content/families/TableCardEvents.h"
#include "content/families/TableCards.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/PackOffers.h"
#include "content/tributes/GongPinCollect.h"
#include "core/assets/AaMgr.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "core/settings/Global.h"
#include "core/timer/Timer.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "screens/run/cards/SoldierCardUI.h"
#include "screens/run/cards/illHeroCard.h"
#include "screens/run/common/CardRow.h"
#include "screens/run/common/EventArgs.h"
#include "screens/run/common/RunWidgets.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

using RunWidgets::SetActive;

namespace {

// Anchored positions used by PlaceContainers. A pack with targets has two rows, the cards at y 822
// and the tiles at 583.3; a lone row of tiles or of soldier offers sits at 739.
constexpr engine::Vector2 TargetsAt{-2.8f, 822.f};
constexpr engine::Vector2 TilesOverTargetsAt{12.2f, 583.3f};
constexpr engine::Vector2 TilesAt{12.2f, 739.f};
constexpr engine::Vector2 OffersAt{-2.8f, 739.f};

void CloseIfOpen(int id)
{
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpening(id)) ui.Close(id);
}

GameControl& Fight()
{
    // The pack's cards live in the fight's lists even in the shop, where no fight exists yet.
    return *GameControl::Instance();
}

void PlayButtonSound()
{
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect();
}

void Place(const engine::Handle<engine::SceneObject>& object, engine::Vector2 at)
{
    if (engine::SceneObject* o = object.Get()) o->Rect().SetAnchoredPosition(at);
}

void EnableGrid(const engine::Handle<engine::SceneObject>& object)
{
    engine::SceneObject* o = object.Get();
    if (auto* grid = o ? o->GetComponent<engine::GridLayoutGroup>() : nullptr) grid->SetEnabled(true);
}

bool Holds(const std::vector<int32_t>& ids, int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Drops one match only, so a pack that offers the same id twice keeps the other: {4, 4, 9} without
// 4 is {4, 9}. A value that is not in the list changes nothing.
template <class T>
void RemoveFirst(std::vector<T>& list, const T& value)
{
    if (auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
}

// Stable, so cards with equal CardNum keep the order they came in. The comparison reads through
// both pointers, so the list must not hold a null card.
void SortByRank(std::vector<CardPtr>& cards)
{
    std::stable_sort(cards.begin(), cards.end(),
                     [](const CardPtr& a, const CardPtr& b) { return a->CardNum < b->CardNum; });
}

// Writes the cards as JSON pieces with | between them, the form CardsOf reads back. Null cards are
// left out, and an empty list gives an empty string.
std::string CardsText(const std::vector<CardPtr>& cards)
{
    std::string text;
    for (const CardPtr& card : cards) {
        if (!card) continue;
        if (!text.empty()) text += "|";
        text += CardArr::OneToJson(*card);
    }
    return text;
}

std::vector<CardPtr> CardsOf(const std::string& text)
{
    std::vector<CardPtr> cards;
    std::size_t start = 0;
    // The last piece ends at size(), so start then becomes size() + 1 and the loop stops; an empty
    // text never enters it, since it stands for no cards and not for one unreadable card.
    while (!text.empty() && start <= text.size()) {
        const std::size_t end = std::min(text.find('|', start), text.size());
        std::string error;
        if (CardPtr card = CardArr::OneFromJson(std::string_view(text).substr(start, end - start), error)) {
            card->RebuildWaxSeal();
            cards.push_back(std::move(card));
        } else {
            RyxDebug::LogError("PackagePlane: 缓存的士兵卡无法读取: " + error);
        }
        start = end + 1;
    }
    return cards;
}

}  // namespace

void PackagePlane::Deserialize(const engine::Properties& p)
{
    p.Read("packNameObj", packNameObj);
    p.Read("packNameTxt", packNameTxt);
    p.Read("soldierCardS", soldierCardS);
    p.Read("gongNengCardS", gongNengCardS);
    p.Read("heroCardS", heroCardS);
    p.Read("jumpBtn", jumpBtn);
    p.Read("soldierCardAsset", soldierCardAsset);
    p.Read("packImgTra", packImgTra);
    p.Read("soldierBtn", soldierBtn);
    p.Read("soldierTxt", soldierTxt);
}

// backToFight is called by ReturnToPlane when the pack lay over a fight; its flag tells whether
// the fight's own hand was put back or the fight still has to be resumed.
void PackagePlane::Init(std::function<void(bool live)> backToFight_)
{
    backToFight = std::move(backToFight_);
    SetActive(packImgTra, false);
    if (engine::Button* b = jumpBtn.Get()) jumpListener = b->onClick.AddListener(this, [this] { JumpBtn(); });
    if (engine::Button* b = soldierBtn.Get()) soldierListener = b->onClick.AddListener(this, [this] { SoldierBtn(); });
    if (engine::Button* b = Object().GetComponent<engine::Button>())
        bgListener = b->onClick.AddListener(this, [this] { CloseSoldierInfoShow(); });
    // The tiles are shared by all function packs and their ids change, so the listener keeps a
    // handle to its tile and GongNengBtn reads the id from the tile's name when pressed.
    for (int i = 0; gongNengCardS && i < gongNengCardS->ChildCount(); ++i) {
        engine::SceneObject* tile = gongNengCardS->GetChild(i);
        engine::Handle<engine::SceneObject> handle(tile);
        if (engine::Button* b = tile->GetComponent<engine::Button>())
            b->onClick.AddListener(this, [this, handle] { GongNengBtn(handle); });
    }
    Register(true);
}

void PackagePlane::Dispose()
{
    if (engine::Button* b = jumpBtn.Get()) b->onClick.RemoveListener(jumpListener);
    if (engine::Button* b = soldierBtn.Get()) b->onClick.RemoveListener(soldierListener);
    if (engine::Button* b = Object().GetComponent<engine::Button>()) b->onClick.RemoveListener(bgListener);
    for (int i = 0; gongNengCardS && i < gongNengCardS->ChildCount(); ++i)
        if (engine::Button* b = gongNengCardS->GetChild(i)->GetComponent<engine::Button>())
            b->onClick.RemoveAllListeners();
    Register(false);
}

void PackagePlane::Register(bool add)
{
    struct Entry {
        EventEnum event;
        Handler handler;
    };
    // One table serves both directions, so an event added here is registered by Init and removed
    // by Dispose with the same handler.
    static const Entry entries[] = {
        {EventEnum::PackGetBtn, &PackagePlane::PackGetBtn},
        {EventEnum::RefreshSoldierShow, &PackagePlane::RefreshSoldierShow},
        {EventEnum::RefreshCardPileBtnNum, &PackagePlane::RefreshSoldierTxt},
        {EventEnum::IDDestroySolider, &PackagePlane::IDDestroySolider},
        {EventEnum::OnRandomDestroySolider, &PackagePlane::OnRandomDestroySolider},
        {EventEnum::InvertSoldierRefreshShow, &PackagePlane::InvertSoldierRefreshShow},
        {EventEnum::OnAddSoldiers, &PackagePlane::OnAddSoldiers},
        {EventEnum::OnDestroySolider, &PackagePlane::OnDestroySolider},
        {EventEnum::OnChangeSoldiersType, &PackagePlane::OnChangeSoldiersType},
        {EventEnum::OnChangeSoldiersValue, &PackagePlane::OnChangeSoldiersValue},
        {EventEnum::OnRefreshSoliderCard, &PackagePlane::OnRefreshSoliderCard},
    };
    EventMgr& events = EventMgr::Instance();
    engine::Handle<PackagePlane> self(this);
    for (const Entry& entry : entries) {
        if (add)
            events.RegistEvent(entry.event, EventBinding(self, entry.handler));
        else
            events.RemoveEvent(entry.event, EventBinding(self, entry.handler));
    }
}

std::string PackagePlane::JoinIds(const std::vector<int32_t>& ids)
{
    std::string text;
    for (int32_t id : ids) {
        if (!text.empty()) text += "|";
        text += std::to_string(id);
    }
    return text;
}

// Reads what JoinIds wrote, and also the tile names in GongNengBtn. For 3|7 the pieces are [0, 1)
// and [2, 3); start then becomes 4, past the size of 3, and the loop ends.
std::vector<int32_t> PackagePlane::SplitIds(const std::string& text)
{
    std::vector<int32_t> ids;
    std::size_t start = 0;
    while (!text.empty() && start <= text.size()) {
        const std::size_t end = std::min(text.find('|', start), text.size());
        int32_t id = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        const auto [ptr, ec] = std::from_chars(first, last, id);
        // The number has to fill the whole piece: from_chars would stop at the x of 12x and report
        // success, so ptr is compared with last. An empty piece or a number beyond int32_t is
        // logged and skipped as well.
        if (ec == std::errc() && ptr == last && first != last)
            ids.push_back(id);
        else
            RyxDebug::LogError("PackagePlane: 缓存的编号无法读取: " + text.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

// With 5 offered and 2 picks the name is followed by （5选2）. Open passes the full number of picks,
// Restore the number still left.
std::string PackagePlane::Title(const std::string& name, int32_t offered, int32_t picks)
{
    return name + "（" + std::to_string(offered) + "选" + std::to_string(picks) + "）";
}

// A pack id of 0 asks for the saved pack. filled runs only when the table row was found and the
// kind is one of the five this plane can show, so the caller is not called back for a pack that
// failed to open or was already finished.
void PackagePlane::RefreshUI(int32_t _packId, int32_t index, int32_t eSourceType, const std::function<void()>& filled)
{
    if (_packId == 0) {
        if (!Restore()) return;
    } else {
        Open(_packId, index, eSourceType);
    }
    const bool shown = kind == PackageTypeEnum::JinNang || kind == PackageTypeEnum::Hero ||
                       kind == PackageTypeEnum::ZhenTu || kind == PackageTypeEnum::Soldier ||
                       kind == PackageTypeEnum::FaShu;
    if (packageCfg && shown && filled) filled();
}

// Forgets the pack without finishing it: no plane is refreshed, a hand set aside is dropped and
// not put back, and BattleManager's copy stays as it is, so Restore can still read it.
// StopAllRoutines also ends a running SkipHeroes before its ReturnToPlane.
void PackagePlane::ResetState()
{
    StopAllRoutines();
    DropWaitingPicks();
    isOpen = false;
    chooseCount = 0;
    packId = 0;
    packageCfg = nullptr;
    kind = PackageTypeEnum::Null;
    holdsFightHand = false;
    fightHand.clear();
    fightSelection.clear();
    heroList.clear();
    jinNangList.clear();
    zhentuList.clear();
    fashuList.clear();
    soldierCardList.clear();
}

// Timers already started are not stopped but made void: each kept the generation of its pick, and
// once this one is raised, say from 4 to 5, their check in PackGetBtn fails and CompletePick is
// not called.
void PackagePlane::DropWaitingPicks()
{
    if (waitingPicks > 0) UIManager::Instance().HideMask(EMaskType::Game);
    waitingPicks = 0;
    ++pickGeneration;
}

// Order matters here: the heroes' EnterPackage effects run before the hand is copied, isOpen is
// set before ShowTargets because RefreshSoldierShow does nothing on a closed pack, and the cache
// is written last, once the lists are final.
void PackagePlane::Open(int32_t id, int32_t index, int32_t source)
{
    BattleManager& run = BattleManager::Instance();
    heroList.clear();
    jinNangList.clear();
    soldierCardList.clear();
    zhentuList.clear();
    fashuList.clear();
    HeroCollect::Instance().RunMoment(MagicEventEnum::EnterPackage);

    GameControl& fight = Fight();
    // Only the first pack over a fight copies the hand. If a pack is opened while another is open,
    // playerCardList already holds pack cards, and copying them would lose the real hand.
    if (!isOpen && run.battlePlaneType == BattlePlaneType::Battle) {
        holdsFightHand = true;
        fightHand = fight.playerCardList;
        fightSelection = fight.selectedCardList;
    }
    Object().SetActive(true);
    packId = id;
    isOpen = true;
    run.packPlaenId = id;
    HideContainers();

    packageCfg = Table::Find<Table::TbPackage>(packId);
    if (!packageCfg) {
        RyxDebug::LogError("PackagePlane: 礼包表没有 " + std::to_string(packId));
        kind = PackageTypeEnum::Null;
        return;
    }
    kind = packageCfg->Type;
    // An Opening still waiting for an earlier pack would show that pack's containers, so it is
    // stopped first.
    StopRoutines("Opening");
    StartRoutine(Opening(kind), "Opening");
    RunWidgets::SetText(packNameTxt, Title(packageCfg->Name, packageCfg->Param, packageCfg->Pick));
    SetActive(packNameObj, true);
    chooseCount = packageCfg->Pick;
    run.packChooseCount = chooseCount;

    PackOffers::Offers offers = PackOffers::Draw(*packageCfg, index, source);
    switch (kind) {
        case PackageTypeEnum::Hero:
            heroList = std::move(offers.ids);
            ShowHeroTiles(heroList);
            break;
        case PackageTypeEnum::JinNang:
        case PackageTypeEnum::FaShu:
            fight.selectedCardList.clear();
            (kind == PackageTypeEnum::JinNang ? jinNangList : fashuList) = std::move(offers.ids);
            ShowFunctionTiles(kind == PackageTypeEnum::JinNang ? jinNangList : fashuList, kind);
            ShowTargets(std::move(offers.cards), false);
            break;
        case PackageTypeEnum::ZhenTu:
            zhentuList = std::move(offers.ids);
            ShowFunctionTiles(zhentuList, kind);
            break;
        case PackageTypeEnum::Soldier:
            ShowTargets(std::move(offers.cards), true);
            break;
        default:
            break;
    }
    PlaceContainers(kind);
    RefreshSoldierTxt();
    SevePackCacheData();
}

// Rebuilds the pack from the run's copy: no new draw, no EnterPackage effects and no new save. It
// returns false when there is nothing to show, which keeps RefreshUI from calling filled.
bool PackagePlane::Restore()
{
    BattleManager& run = BattleManager::Instance();
    packId = run.packPlaenId;
    Object().SetActive(true);
    isOpen = true;
    holdsFightHand = false;
    HideContainers();
    packageCfg = Table::Find<Table::TbPackage>(packId);
    if (!packageCfg) {
        RyxDebug::LogError("PackagePlane: 礼包表没有 " + std::to_string(packId));
        kind = PackageTypeEnum::Null;
        return false;
    }
    // Saved while the last pick waited out its delay: that pick was counted, so the pack is done.
    if (run.packChooseCount <= 0) {
        Finish();
        return false;
    }
    // The cache keeps the kind: which strings are empty cannot tell a spell pack whose spells are all
    // gone from a soldier pack, and its target cards must never come back as free offers.
    kind = run.packType != PackageTypeEnum::Null ? run.packType : packageCfg->Type;
    StopRoutines("Opening");
    StartRoutine(Opening(kind), "Opening");
    chooseCount = run.packChooseCount;
    // The offered number is the table's, the picks are those left: a pack of 5 with one of its two
    // picks used reads （5选1）.
    RunWidgets::SetText(packNameTxt, Title(packageCfg->Name, packageCfg->Param, chooseCount));
    SetActive(packNameObj, true);

    heroList.clear();
    jinNangList.clear();
    zhentuList.clear();
    fashuList.clear();
    soldierCardList.clear();
    switch (kind) {
        case PackageTypeEnum::Hero:
            heroList = SplitIds(run.heroListStr);
            ShowHeroTiles(heroList);
            break;
        case PackageTypeEnum::ZhenTu:
            zhentuList = SplitIds(run.zhentuListStr);
            ShowFunctionTiles(zhentuList, kind);
            break;
        case PackageTypeEnum::JinNang:
        case PackageTypeEnum::FaShu: {
            std::vector<int32_t>& ids = kind == PackageTypeEnum::JinNang ? jinNangList : fashuList;
            ids = SplitIds(kind == PackageTypeEnum::JinNang ? run.jinNangListStr : run.fashuListStr);
            ShowFunctionTiles(ids, kind);
            // The targets are the deck's own cards, so what a strategy card or spell does to them stays.
            std::vector<CardPtr> targets;
            for (const CardPtr& saved : CardsOf(run.soldierCardListStr))
                if (CardPtr card = GameCore::Instance().GetCard(saved->CardValue)) targets.push_back(std::move(card));
            ShowTargets(std::move(targets), false);
            break;
        }
        case PackageTypeEnum::Soldier:
            ShowTargets(CardsOf(run.soldierCardListStr), true);
            break;
        default:
            return false;
    }
    PlaceContainers(kind);
    return true;
}

// Fills the existing tiles from the first on and hides the rest, so ids beyond the number of tiles
// are not shown. An id without a table row still gets its tile, with an empty name and no picture
// load.
void PackagePlane::ShowFunctionTiles(const std::vector<int32_t>& ids, PackageTypeEnum tileKind)
{
    engine::SceneObject* tiles = gongNengCardS.Get();
    for (int i = 0; tiles && i < tiles->ChildCount(); ++i) {
        engine::SceneObject* tile = tiles->GetChild(i);
        if (i >= static_cast<int>(ids.size())) {
            tile->SetActive(false);
            continue;
        }
        const int32_t id = ids[static_cast<std::size_t>(i)];
        // The name carries the id to GongNengBtn, so nothing else may rename a tile while the pack
        // is open.
        tile->SetName(std::to_string(id));
        std::string picture, name;
        AtlasName atlas = AtlasName::JinNang;
        if (tileKind == PackageTypeEnum::JinNang) {
            if (const auto* row = Table::Find<Table::TbJinNang>(id)) picture = row->Image, name = row->BossName;
        } else if (tileKind == PackageTypeEnum::ZhenTu) {
            atlas = AtlasName::ZhenTu;
            if (const auto* row = Table::Find<Table::TbZhenTu>(id)) picture = row->Image, name = row->BossName;
        } else {
            atlas = AtlasName::FaShu;
            if (const auto* row = Table::Find<Table::TbFaShu>(id)) picture = row->PicPath, name = row->BossName;
        }
        engine::SceneObject* iconObject = tile->Find("Icon");
        // The sprite arrives later, so the callback holds a handle and checks it. A tile without
        // an Icon child uses the Image on the tile itself.
        engine::Handle<engine::Image> icon((iconObject ? iconObject : tile)->GetComponent<engine::Image>());
        if (!picture.empty())
            AaMgr::Instance().LoadSpriteAtlasAsync(atlas, picture, [icon](engine::SpritePtr sprite) {
                if (engine::Image* image = icon.Get()) image->SetSprite(std::move(sprite));
            });
        if (engine::SceneObject* label = tile->Find("Name"))
            if (auto* text = label->GetComponent<engine::Text>()) text->SetText(name);
        tile->SetActive(true);
    }
}

void PackagePlane::ShowHeroTiles(const std::vector<int32_t>& ids)
{
    engine::SceneObject* tiles = heroCardS.Get();
    for (int i = 0; tiles && i < tiles->ChildCount(); ++i) {
        engine::SceneObject* tile = tiles->GetChild(i);
        illHeroCard* card = tile->GetComponent<illHeroCard>();
        if (i >= static_cast<int>(ids.size()) || !card) {
            tile->SetActive(false);
            continue;
        }
        card->ChangeHeroInfo(ids[static_cast<std::size_t>(i)], true);
    }
}

// Puts the cards in the fight's playerCardList, sorted by rank, because the row is drawn from
// there. With offers the cached list takes the same sorted order; with targets it keeps the order
// given. isPack is set before the refresh, which copies it into each widget.
void PackagePlane::ShowTargets(std::vector<CardPtr> cards, bool offers)
{
    GameControl& fight = Fight();
    isPack = offers;
    soldierCardList = cards;
    fight.playerCardList = std::move(cards);
    SortByRank(fight.playerCardList);
    if (offers) soldierCardList = fight.playerCardList;
    RefreshSoldierShow();
}

void PackagePlane::PlaceContainers(PackageTypeEnum shownKind)
{
    switch (shownKind) {
        case PackageTypeEnum::Hero:
            EnableGrid(heroCardS);
            break;
        case PackageTypeEnum::JinNang:
        case PackageTypeEnum::FaShu:
            Place(soldierCardS, TargetsAt);
            EnableGrid(gongNengCardS);
            Place(gongNengCardS, TilesOverTargetsAt);
            break;
        case PackageTypeEnum::ZhenTu:
            Place(gongNengCardS, TilesAt);
            EnableGrid(gongNengCardS);
            break;
        case PackageTypeEnum::Soldier:
            Place(soldierCardS, OffersAt);
            break;
        default:
            break;
    }
}

void PackagePlane::HideContainers()
{
    SetActive(packNameObj, false);
    SetActive(soldierCardS, false);
    SetActive(gongNengCardS, false);
    SetActive(heroCardS, false);
    SetActive(jumpBtn, false);
}

// The kind is a by-value parameter, so it lives in the coroutine and a later change of the member
// does not touch this run. The skip button appears only with the contents, after 0.1 seconds.
engine::Routine PackagePlane::Opening(PackageTypeEnum shownKind)
{
    co_await engine::WaitSeconds(0.1);
    switch (shownKind) {
        case PackageTypeEnum::Hero:
            SetActive(heroCardS, true);
            break;
        case PackageTypeEnum::ZhenTu:
            SetActive(gongNengCardS, true);
            break;
        case PackageTypeEnum::Soldier:
            SetActive(soldierCardS, true);
            break;
        case PackageTypeEnum::JinNang:
        case PackageTypeEnum::FaShu:
            SetActive(soldierCardS, true);
            SetActive(gongNengCardS, true);
            break;
        default:
            break;
    }
    SetActive(jumpBtn, true);
}

// Writes all lists each time, so the strings of other kinds become empty and leave nothing from an
// earlier pack. The pick count is not part of this: callers set packChooseCount themselves.
void PackagePlane::SevePackCacheData()
{
    BattleManager& run = BattleManager::Instance();
    run.packType = kind;
    run.heroListStr = JoinIds(heroList);
    run.jinNangListStr = JoinIds(jinNangList);
    run.fashuListStr = JoinIds(fashuList);
    run.zhentuListStr = JoinIds(zhentuList);
    run.soldierCardListStr = CardsText(soldierCardList);
}

void PackagePlane::PackGetBtn(const engine::Args& args)
{
    if (!HasEventArgs(args, 1, "PackagePlane.PackGetBtn") || !isOpen) return;
    const int64_t delay = args.Get<int64_t>(0);
    // A spell that refused stays offered: its tile is still on screen, so the cache keeps it too.
    if (delay == -1) return;
    // Every pick is already taken: the item popup refuses more, so this one is not counted either.
    if (chooseCount - waitingPicks <= 0) {
        // Picks in their delay count as used: with chooseCount 2 and two picks waiting nothing is
        // left, and a third is refused before any list changes.
        RyxDebug::LogError("PackagePlane: 礼包已无可选次数");
        return;
    }
    // The pointer form of any_cast gives null for another type and does not throw, so the payload
    // itself decides: an int32_t id for tiles and heroes, a CardPtr for an offered soldier.
    if (const auto* id = std::any_cast<int32_t>(&args.At(1))) {
        switch (kind) {
            case PackageTypeEnum::JinNang:
                RemoveFirst(jinNangList, *id);
                break;
            case PackageTypeEnum::Hero:
                RemoveFirst(heroList, *id);
                break;
            case PackageTypeEnum::ZhenTu:
                RemoveFirst(zhentuList, *id);
                break;
            case PackageTypeEnum::FaShu:
                RemoveFirst(fashuList, *id);
                break;
            default:
                break;
        }
    } else if (const auto* card = std::any_cast<CardPtr>(&args.At(1)); card && kind == PackageTypeEnum::Soldier) {
        RemoveFirst(soldierCardList, *card);
    }
    // The item is already taken or used: a run saved during the delay must not offer it again.
    ++waitingPicks;
    BattleManager::Instance().packChooseCount = chooseCount - waitingPicks;
    SevePackCacheData();
    UIManager::Instance().ShowMask(EMaskType::Game);
    if (delay <= 0) {
        CompletePick();
        return;
    }
    // The clamp keeps a delay above the 32-bit range from wrapping to a short one. The generation
    // is copied at the time of the pick, so a pick dropped meanwhile finds a different number and
    // is not settled.
    Timer::Instance().AddOnce(
        static_cast<uint32_t>(std::min<int64_t>(delay, UINT32_MAX)),
        [self = engine::Handle<PackagePlane>(this), generation = pickGeneration] {
            PackagePlane* plane = self.Get();
            if (plane && plane->pickGeneration == generation) plane->CompletePick();
        },
        engine::Handle<PackagePlane>(this));
}

// Both counts fall by one, so their difference and the stored packChooseCount stay as PackGetBtn
// left them: 2 and 1 become 1 and 0, and 1 is stored again. The last pick ends the pack; otherwise
// the selection is emptied for the next one.
void PackagePlane::CompletePick()
{
    BattleManager& run = BattleManager::Instance();
    waitingPicks = std::max(waitingPicks - 1, 0);
    chooseCount -= 1;
    run.packChooseCount = chooseCount - waitingPicks;
    SevePackCacheData();
    if (chooseCount <= 0)
        Finish();
    else
        Fight().selectedCardList.clear();
    UIManager::Instance().HideMask(EMaskType::Game);
}

// Used by CompletePick, and by Restore for a pack with no picks left. The two card lists are
// emptied before ReturnToPlane, since that call may put the fight's hand into the same lists, and
// clearing afterwards would wipe it.
void PackagePlane::Finish()
{
    CloseIfOpen(UIID::UIItemTipsPanel);
    BattleManager::Instance().isPackPlane = false;
    isOpen = false;
    chooseCount = 0;
    PlayButtonSound();
    Fight().playerCardList.clear();
    Fight().selectedCardList.clear();
    ReturnToPlane();
    GongPinCollect::Instance().CopyPackGongPin();
}

void PackagePlane::ReturnToPlane()
{
    switch (BattleManager::Instance().battlePlaneType) {
        case BattlePlaneType::Shop:
            EventMgr::Instance().PushEvent(EventEnum::RefreshShopPlane);
            break;
        case BattlePlaneType::Level:
            EventMgr::Instance().PushEvent(EventEnum::RefreshLevelSelectPlane);
            break;
        case BattlePlaneType::Battle: {
            // Back to the fight it was opened over, with the hand it had; a pack restored after a resume
            // has no fight in progress yet, so that fight is resumed as the screen resumes it.
            const bool live = holdsFightHand;
            if (live) {
                Fight().playerCardList = std::move(fightHand);
                Fight().selectedCardList = std::move(fightSelection);
            }
            holdsFightHand = false;
            fightHand.clear();
            fightSelection.clear();
            if (backToFight) backToFight(live);
            break;
        }
    }
}

void PackagePlane::JumpBtn()
{
    // The button shows until the skip's hero effects have played; a second press skips nothing more.
    // With every pick taken the pack ends by itself once the last delay is over: nothing to skip.
    if (!isOpen || chooseCount - waitingPicks <= 0) return;
    // A pick still waiting is not counted any more: the skip ends the pack.
    DropWaitingPicks();
    CloseIfOpen(UIID::SoldierInfoShow);
    CloseIfOpen(UIID::UIItemTipsPanel);
    // From here until SkipHeroes ends, the event handlers that test isOpen return at once, so no
    // late pick or redraw reaches the closed pack.
    isOpen = false;
    chooseCount = 0;
    PlayButtonSound();
    Fight().playerCardList.clear();
    Fight().selectedCardList.clear();
    BattleManager::Instance().isPackPlane = false;
    StartRoutine(SkipHeroes(), "SkipHeroes");
}

// Lets each hero that reacts to a skipped pack act in turn; the return to the plane beneath waits
// for the last effect.
engine::Routine PackagePlane::SkipHeroes()
{
    HeroCollect& roster = HeroCollect::Instance();
    // A copy, so an effect that adds or removes heroes cannot invalidate the loop.
    const std::vector<HeroInfoPtr> lineUp = roster.heroCardList;
    for (const HeroInfoPtr& hero : lineUp) {
        const Table::HeroCfg* row = hero ? roster.GetHero(hero->tableId) : nullptr;
        // EventType is a set of bits, so a hero can react to several moments: if SkipPackage were
        // 4, a value of 6 would pass and a value of 3 would not.
        if (!row || (static_cast<int32_t>(row->EventType) & static_cast<int32_t>(MagicEventEnum::SkipPackage)) == 0)
            continue;
        auto data = std::make_shared<RoundData>();
        data->EvenType = MagicEventEnum::SkipPackage;
        data->heroInfo = hero;
        RoundDataPtr result = roster.HeroSkill(data);
        if (!result || !result->IsTakeEffect) continue;
        BattleEvents::HeroCardScoreShow(hero, result);
        // Only heroes whose skill took effect cost time: 0.2 seconds at speed 1, 0.1 at speed 2.
        co_await engine::WaitSeconds(0.2 / Global::playCaedSpeed);
    }
    ReturnToPlane();
    GongPinCollect::Instance().CopyPackGongPin();
}

// Opens the detail popup for a tapped tile. The id is read from the tile's name, so a name that is
// not exactly one number ends the call without a popup.
void PackagePlane::GongNengBtn(const engine::Handle<engine::SceneObject>& tile)
{
    CloseIfOpen(UIID::UIItemTipsPanel);
    const engine::SceneObject* object = tile.Get();
    if (!object || !packageCfg || !isOpen) return;
    if (kind != PackageTypeEnum::JinNang && kind != PackageTypeEnum::ZhenTu && kind != PackageTypeEnum::FaShu) return;
    const std::vector<int32_t> id = SplitIds(object->Name());
    if (id.size() != 1) return;
    UIManager& ui = UIManager::Instance();
    ui.Close(UIID::SoldierInfoShow);
    ui.Show(UIID::SoldierInfoShow, engine::Args::Of(kind, id.front(), tile));
}

void PackagePlane::SoldierBtn()
{
    CloseIfOpen(UIID::SoldierInfoShow);
    CloseIfOpen(UIID::UIItemTipsPanel);
    UIManager::Instance().Show(UIID::CardPileInfo);
}

void PackagePlane::CloseSoldierInfoShow()
{
    CloseIfOpen(UIID::SoldierInfoShow);
    CloseIfOpen(UIID::UIItemTipsPanel);
}

// Returns active widgets that have a card, in child order, so callers may use GetCard without a
// check. An inactive child is not in it, whatever card it holds.
std::vector<SoldierCardUI*> PackagePlane::ShownCards() const
{
    std::vector<SoldierCardUI*> shown;
    for (int i = 0; soldierCardS && i < soldierCardS->ChildCount(); ++i) {
        engine::SceneObject* child = soldierCardS->GetChild(i);
        if (!child->ActiveSelf()) continue;
        if (SoldierCardUI* widget = child->GetComponent<SoldierCardUI>(); widget && widget->GetCard())
            shown.push_back(widget);
    }
    return shown;
}

void PackagePlane::RefreshSoldier(int32_t cardId)
{
    for (SoldierCardUI* widget : ShownCards()) {
        if (widget->GetCard()->CardValue != cardId) continue;
        widget->RefreshCard();
        widget->ReturnPos();
        return;
    }
}

// Redraws the row from playerCardList. Existing children are reused first: with 3 children, 5
// cards fill them and create 2 more from soldierCardAsset, while 2 cards hide the third. Created
// children stay for later redraws.
void PackagePlane::RefreshSoldierShow(const engine::Args&)
{
    if (!isOpen) return;
    engine::SceneObject* row = soldierCardS.Get();
    if (!row) return;
    GameControl& fight = Fight();
    const std::vector<CardPtr> cards = fight.playerCardList;
    const int n = static_cast<int>(cards.size());
    soldierStartPoint = CardRow::StartX(n);
    const float step = CardRow::Step(n);
    auto show = [&](engine::SceneObject* child, int i) {
        SoldierCardUI* widget = child->GetComponent<SoldierCardUI>();
        if (!widget) return;
        child->Rect().SetAnchoredPosition({step * static_cast<float>(i) + soldierStartPoint, 0});
        widget->SetCard(cards[static_cast<std::size_t>(i)], false, false);
        widget->Back(true, true);
        widget->isPack = isPack;
        widget->notDrag = isPack;
        if (isPack && cards[static_cast<std::size_t>(i)]->IsStrength) widget->CardLeftRightMove();
        if (cards[static_cast<std::size_t>(i)]->IsLost != 1) child->SetActive(true);
    };
    const int existing = row->ChildCount();
    for (int i = 0; i < existing; ++i) {
        engine::SceneObject* child = row->GetChild(i);
        if (i >= n) {
            child->SetActive(false);
            if (SoldierCardUI* widget = child->GetComponent<SoldierCardUI>()) widget->Back(true, true);
            continue;
        }
        show(child, i);
    }
    const engine::SceneObject* asset = soldierCardAsset.Get();
    for (int i = existing; asset && i < n; ++i) {
        engine::SceneObject* child = engine::Instantiate(*asset, row);
        child->SetActive(true);
        show(child, i);
    }
    // Each redraw of the row empties the selection, so code that needs the selected cards has to
    // read them before.
    fight.selectedCardList.clear();
}

void PackagePlane::RefreshSoldierTxt(const engine::Args&)
{
    const int32_t deck = GameCore::Instance().SoldierCardNum();
    // A deck of 52 with 10 cards played and 8 in playerCardList reads 34/52.
    const int32_t left =
        deck - BattleManager::Instance().PlayCardTotal - static_cast<int32_t>(Fight().playerCardList.size());
    RunWidgets::SetText(soldierTxt, std::to_string(left) + "/" + std::to_string(deck));
}

// Walks from the last child to the first, so the indexes still to visit hold even if a child
// leaves the row. Only active cards whose id is listed are touched; a missing container starts at
// -1 and skips the loop.
void PackagePlane::AnimateDestroyed(const std::vector<int32_t>& ids)
{
    for (int i = soldierCardS ? soldierCardS->ChildCount() - 1 : -1; i >= 0; --i) {
        engine::SceneObject* child = soldierCardS->GetChild(i);
        SoldierCardUI* widget = child->GetComponent<SoldierCardUI>();
        if (!child->ActiveSelf() || !widget || !widget->GetCard() || !Holds(ids, widget->GetCard()->CardValue))
            continue;
        // A destroyed target is gone from the pack too, so a resumed pack leaves no gap for it.
        RemoveFirst(soldierCardList, widget->GetCard());
        widget->PlayDestroy();
    }
}

// Takes the cards to destroy from playerCardList by id, destroys them through TableCards and then
// plays the animation. The mask stays up until the timer has redrawn the row.
void PackagePlane::IDDestroySolider(const engine::Args& args)
{
    if (!HasEventArgs(args, 1, "PackagePlane.IDDestroySolider") || !isOpen) return;
    UIManager::Instance().ShowMask(EMaskType::Game);
    // A strategy card names the cards; only an open pack carries its destruction out.
    const auto ids = args.Get<std::vector<int32_t>>(0);
    std::vector<CardPtr> cards;
    for (const CardPtr& card : Fight().playerCardList)
        if (card && Holds(ids, card->CardValue)) cards.push_back(card);
    TableCards::Destroy(cards);
    AnimateDestroyed(ids);
    Timer::Instance().AddOnce(
        IdDestroyMs,
        [self = engine::Handle<PackagePlane>(this)] {
            if (PackagePlane* plane = self.Get()) plane->RefreshSoldierShow();
            UIManager::Instance().HideMask(EMaskType::Game);
        },
        engine::Handle<PackagePlane>(this));
}

// Unlike IDDestroySolider it destroys nothing itself: the payload reports what was destroyed, and
// this plays the animation. Message and new cards follow only when the timer ends.
void PackagePlane::OnRandomDestroySolider(const engine::Args& args)
{
    const PackCardsDestroyed* destroyed =
        HasEventPayload<EventEnum::OnRandomDestroySolider>(args, "PackagePlane.OnRandomDestroySolider");
    if (!destroyed || !isOpen) return;
    for (SoldierCardUI* widget : ShownCards()) widget->ReturnPos();
    UIManager::Instance().ShowMask(EMaskType::Function);
    AnimateDestroyed(destroyed->destroyed);
    // The payload belongs to the event and may be gone when the timer fires, so the lambda owns
    // copies of the two fields it needs.
    Timer::Instance().AddOnce(
        RandomDestroyMs,
        [added = destroyed->added, message = destroyed->message] {
            UIManager::Instance().HideMask(EMaskType::Function);
            if (!message.empty()) UIManager::Instance().ShowMessage(message);
            if (!added.empty()) PushPayload<EventEnum::OnAddSoldiers>({added});
        },
        engine::Handle<PackagePlane>(this));
}

// Tests whether the plane is active in the hierarchy, not isOpen. A second argument in the event
// changes the flag given to ChangeSoldierInfo from true to false.
void PackagePlane::InvertSoldierRefreshShow(const engine::Args& args)
{
    if (!HasEventArgs(args, 1, "PackagePlane.InvertSoldierRefreshShow") || !Object().ActiveInHierarchy()) return;
    const auto ids = args.Get<std::vector<int32_t>>(0);
    UIManager::Instance().ShowMask(EMaskType::Game);
    for (SoldierCardUI* widget : ShownCards())
        if (Holds(ids, widget->GetCard()->CardValue)) widget->ChangeSoldierInfo(args.Size() == 1);
    Timer::Instance().AddOnce(
        ChangeAnimationMs, [] { UIManager::Instance().HideMask(EMaskType::Game); }, engine::Handle<PackagePlane>(this));
}

void PackagePlane::OnAddSoldiers(const engine::Args&)
{
    for (SoldierCardUI* widget : ShownCards())
        if (widget->GetCard()->IsLost == 0) widget->Object().SetActive(true);
}

void PackagePlane::OnDestroySolider(const engine::Args&)
{
    for (SoldierCardUI* widget : ShownCards())
        if (widget->GetCard()->IsLost != 0) widget->Object().SetActive(false);
}

// Writes the suit into the card object itself and not just the picture, so for targets, which are
// the deck's own cards, the change outlasts the pack. Lost cards are skipped.
void PackagePlane::OnChangeSoldiersType(const engine::Args& args)
{
    if (!HasEventArgs(args, 1, "PackagePlane.OnChangeSoldiersType")) return;
    const std::string suit = args.Get<std::string>(0);
    for (SoldierCardUI* widget : ShownCards()) {
        if (widget->GetCard()->IsLost != 0) continue;
        widget->GetCard()->CardColor = suit;
        widget->RefreshCard();
    }
}

// The ranks are not set here: shown cards named in the payload are redrawn from the values they
// already hold, and an event without that payload is ignored.
void PackagePlane::OnChangeSoldiersValue(const engine::Args& args)
{
    const ShownRanksChanged* changed = PayloadOf<EventEnum::OnChangeSoldiersValue>(args);
    if (!changed) return;
    for (SoldierCardUI* widget : ShownCards())
        if (Holds(changed->changed, widget->GetCard()->CardValue)) widget->RefreshCard();
}

void PackagePlane::OnRefreshSoliderCard(const engine::Args&)
{
    for (SoldierCardUI* widget : ShownCards())
        if (widget->GetCard()->IsLost == 0) widget->RefreshCard();
}
