#pragma once
// The fourth plane of the run screen: one opened pack. It shows the offers its kind draws from the
// seeded selectors (heroes on the hero tiles, strategy cards, charts and spells on the function
// tiles, new soldier cards in the card row, and the player's own cards as the targets of strategy
// cards and spells), counts the picks the item popup (panel 36) reports, and hands the screen back
// to the plane the run was on when the last pick is counted or the pack is skipped.
//
// While a pack is open its state is mirrored into the run record's pack cache (its kind, the ids
// still offered, the soldier cards as JSON, the picks left), so a run saved mid-pack resumes on the
// same offers; RefreshUI with pack id 0 restores it.
//
// The fight's hand and selection lists hold the pack's cards while it is open, since strategy cards
// and spells act on them; a pack opened over the fight keeps the fight's lists and gives them back.
//
// Template properties: "packNameObj", "packNameTxt", "soldierCardS", "gongNengCardS", "heroCardS",
// "jumpBtn", "soldierCardAsset", "packImgTra", "soldierBtn", "soldierTxt"; the plane's own button is its
// background.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/cards/Card.h"
#include "config/ConfigEnums.h"
#include "engine/Args.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
namespace Table {
class PackageCfg;
}
class SoldierCardUI;

class PackagePlane : public engine::Component {
public:
    static constexpr float FirstCardX = -420.f;
    static constexpr uint32_t IdDestroyMs = 1600;
    static constexpr uint32_t RandomDestroyMs = 1100;
    static constexpr uint32_t ChangeAnimationMs = 700;

    engine::Handle<engine::SceneObject> packNameObj;
    engine::Handle<engine::Text> packNameTxt;
    engine::Handle<engine::SceneObject> soldierCardS, gongNengCardS, heroCardS;
    engine::Handle<engine::Button> jumpBtn;
    engine::Handle<engine::SceneObject> soldierCardAsset, packImgTra;
    engine::Handle<engine::Button> soldierBtn;
    engine::Handle<engine::Text> soldierTxt;
    int32_t packId = 0;
    const Table::PackageCfg* packageCfg = nullptr;
    int32_t chooseCount = 0;
    bool isPack = false;
    float soldierStartPoint = FirstCardX;
    bool isOpen = false;
    std::vector<int32_t> heroList, jinNangList, zhentuList, fashuList;
    std::vector<CardPtr> soldierCardList;

    // backToFight takes the screen back to the fight plane when a pack opened over the fight ends
    // (live: the fight in progress goes on; else it is resumed as the screen resumes it).
    void Init(std::function<void(bool live)> backToFight = nullptr);
    void Dispose();
    // Opens pack packId drawn at (source, index), or restores the cached pack when packId is 0;
    // filled runs once the offers are laid out (never for a pack of a kind that shows nothing).
    void RefreshUI(int32_t packId, int32_t index, int32_t eSourceType, const std::function<void()>& filled);
    // Forgets an open pack without returning anywhere: a run reset or a new run starts closed.
    void ResetState();

    void GongNengBtn(const engine::Handle<engine::SceneObject>& tile);
    void JumpBtn();
    void SoldierBtn();
    void CloseSoldierInfoShow();
    void RefreshSoldier(int32_t cardId);
    void SevePackCacheData();

    // Event handlers.
    void PackGetBtn(const engine::Args& args);
    void RefreshSoldierShow(const engine::Args& args = {});
    void RefreshSoldierTxt(const engine::Args& args = {});
    void IDDestroySolider(const engine::Args& args);
    void OnRandomDestroySolider(const engine::Args& args);
    void InvertSoldierRefreshShow(const engine::Args& args);
    void OnAddSoldiers(const engine::Args& args = {});
    void OnDestroySolider(const engine::Args& args = {});
    void OnChangeSoldiersType(const engine::Args& args);
    void OnChangeSoldiersValue(const engine::Args& args = {});
    void OnRefreshSoliderCard(const engine::Args& args = {});

    // The cache's id text: decimal ids joined by "|"; reading skips pieces that are not ids (logged).
    static std::string JoinIds(const std::vector<int32_t>& ids);
    static std::vector<int32_t> SplitIds(const std::string& text);
    // The title of a pack offering `offered` with `picks` picks left: "name（P选K）".
    static std::string Title(const std::string& name, int32_t offered, int32_t picks);

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    using Handler = void (PackagePlane::*)(const engine::Args&);
    void Register(bool add);
    void Open(int32_t id, int32_t index, int32_t source);
    // False when the cache names no pack row.
    bool Restore();
    void ShowFunctionTiles(const std::vector<int32_t>& ids, PackageTypeEnum kind);
    void ShowHeroTiles(const std::vector<int32_t>& ids);
    void ShowTargets(std::vector<CardPtr> cards, bool offers);
    void PlaceContainers(PackageTypeEnum kind);
    void HideContainers();
    void CompletePick();
    // Forgets the picks still waiting out their delay, with the mask they hold.
    void DropWaitingPicks();
    // The end of a pack (the last pick or a skip): the plane the run was on comes back.
    void Finish();
    void ReturnToPlane();
    // Plays the destruction of the shown cards with these deck ids, which the rules have destroyed.
    void AnimateDestroyed(const std::vector<int32_t>& ids);
    std::vector<SoldierCardUI*> ShownCards() const;
    engine::Routine Opening(PackageTypeEnum kind);
    engine::Routine SkipHeroes();

    PackageTypeEnum kind = PackageTypeEnum::Null;
    // The fight's lists while a pack opened over the fight is open.
    bool holdsFightHand = false;
    // Picks taken whose delay has not ended; a reset drops them (their timers see a new generation).
    int32_t waitingPicks = 0;
    int pickGeneration = 0;
    std::vector<CardPtr> fightHand, fightSelection;
    std::function<void(bool live)> backToFight;
    int bgListener = 0, jumpListener = 0, soldierListener = 0;
};
