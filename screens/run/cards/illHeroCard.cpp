/*
 * Draws a hero tile with name, frame, stars and picture, and opens the hero's info on a click.
 * ChangeHeroInfo is the entry point: it stores the id and the pack flag, fills in the tile from
 * the hero's config row and starts loading the picture, which arrives later. The stored id and
 * flag then decide which window a click opens, and the flag also sets the size of the stars.
 */
#include "screens/run/cards/illHeroCard.h"

#include <algorithm>

#include "config/ConfigEnums.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroInfo.h"
#include "core/assets/AaMgr.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "screens/run/common/RunWidgets.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

// Positions in the tile's sprites list, which holds both the background and the star pictures.
constexpr int TileBackground = 2;
constexpr int NormalStar = 3;
constexpr int SixStarStar = 4;

void EnableImage(const engine::Handle<engine::Image>& image, bool on)
{
    if (engine::Image* i = image.Get()) i->SetEnabled(on);
}

}  // namespace

void illHeroCard::Deserialize(const engine::Properties& properties)
{
    properties.Read("bg", bg);
    properties.Read("heroName", heroName);
    properties.Read("star", star);
    properties.Read("redDot", redDot);
    properties.Read("sprites", sprites);
    properties.Read("isPack", isPack);
    properties.Read("heroObj", heroObj);
    properties.Read("heroCard", heroCard);
    properties.Read("heroImg", heroImg);
    properties.Read("heroBoxImg", heroBoxImg);
    properties.Read("heroWeaponImg", heroWeaponImg);
    properties.Read("bgSprites", bgSprites);
}

// A tile without a Button is valid; it just does not react to clicks.
void illHeroCard::Awake()
{
    if (engine::Button* button = Object().GetComponent<engine::Button>())
        button->onClick.AddListener(this, [this] { ShowHeroInfo(); });
}

// Frames start at LowestFrameStar, and star counts outside the list use the nearest end: with five
// frames, a hero ten stars above the lowest gets frame 4. The empty list is handled first because
// clamp needs an upper bound not below the lower one; -1 tells the caller to leave the frame
// alone.
int illHeroCard::FrameIndex(int starCount) const
{
    if (bgSprites.empty()) return -1;
    return std::clamp(starCount - LowestFrameStar, 0, static_cast<int>(bgSprites.size()) - 1);
}

void illHeroCard::ChangeHeroInfo(int32_t heroId, bool _isPack)
{
    heroID = heroId;
    isPack = _isPack;
    // Each call takes a new number, and a finished load is used only if its number is still the
    // latest. If the tile is set to hero A (1) and then B (2), a late picture of A is dropped
    // because 1 is not 2.
    const int request = ++drawRequest;
    RunWidgets::SetSpriteAt(bg, sprites, TileBackground, "illHeroCard.sprites");
    const Table::HeroCfg* row = HeroCollect::Instance().GetHero(heroId);
    // For an unknown hero the id, flag and background are already changed, but name, frame, stars
    // and active state stay as they were.
    if (!row) return;
    RunWidgets::SetText(heroName, row->Name);
    if (const int frame = FrameIndex(row->Star); frame >= 0)
        RunWidgets::SetSprite(heroCard, bgSprites[static_cast<std::size_t>(frame)]);
    EnableImage(heroCard, true);
    EnableImage(heroBoxImg, true);
    EnableImage(heroWeaponImg, false);
    engine::Handle<illHeroCard> self(this);
    AaMgr::Instance()
        .LoadHeroSpriteAsync(ModelNameEnum::Battle, row->MagicName)
        .OnComplete(this, [self, request](const engine::Async<engine::SpritePtr>& op) {
            illHeroCard* tile = self.Get();
            if (!tile || request != tile->drawRequest) return;
            // With no result from the load, the image keeps its previous sprite.
            if (engine::Image* picture = tile->heroImg.Get(); picture && op.Result()) picture->SetSprite(op.Result());
        });
    ShowStars(row->Star);
    Object().SetActive(true);
}

// Reuses the star objects already under the row: a count of 3 turns on children 0 to 2 and hides
// the rest, and a count above the number of children shows them all. Six-star heroes get their own
// sprite and spacing.
void illHeroCard::ShowStars(int starCount)
{
    engine::SceneObject* row = star.Get();
    if (!row) return;
    const bool six = starCount == SixStars;
    const int shown = six ? SixStars : starCount;
    for (int i = 0; i < row->ChildCount(); ++i) {
        engine::SceneObject* child = row->GetChild(i);
        const bool on = i < shown;
        child->SetActive(on);
        if (on)
            RunWidgets::SetSpriteAt(engine::Handle<engine::Image>(child->GetComponent<engine::Image>()), sprites,
                                    six ? SixStarStar : NormalStar, "illHeroCard.sprites");
    }
    if (auto* grid = row->GetComponent<engine::GridLayoutGroup>()) {
        // Spacing is set in both cases because a reused tile may still have the six-star value.
        grid->SetSpacing(six ? SixStarSpacing : engine::Vector2{0.f, 0.f});
        grid->SetCellSize(isPack ? PackStarCell : BookStarCell);
    }
}

void illHeroCard::ShowHeroInfo()
{
    UIManager& ui = UIManager::Instance();
    if (isPack) {
        ui.Close(UIID::SoldierInfoShow);
        // The pack window gets a HeroInfo made from the id on each click, while the other window
        // gets the bare id.
        ui.Show(UIID::SoldierInfoShow, engine::Args::Of(PackageTypeEnum::Hero, std::make_shared<HeroInfo>(heroID),
                                                        engine::Handle<engine::SceneObject>(&Object())));
    } else {
        ui.Show(UIID::IllHeroInfo, engine::Args::Of(heroID));
    }
}
