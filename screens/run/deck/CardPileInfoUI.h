#pragma once
// Panel 17: the deck viewer. Every card of the run deck in four suit columns, with per-rank, per-suit
// and per-group counts, on two tabs: remaining (cards not yet played or folded this round) over
// total, and total. A tapped card rises with its description bubble; tapping it again, or an area
// beside the columns, puts it back. No arguments.
//
// The deck is read at every Show, and the widgets of an earlier showing are removed first, so a
// viewer kept between openings shows the deck of the moment.
#include <array>
#include <string>
#include <vector>

#include "battle/cards/Card.h"
#include "engine/Args.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "screens/run/deck/DeckCounts.h"
#include "ui/panels/UIBase.h"
#include "ui/widgets/ButtonBindings.h"

namespace engine {
class Button;
class ScrollRect;
class Text;
}  // namespace engine
class ClosePanel;
class SoldierCardUI;

class CardPileInfoUI : public UIBase {
public:
    static constexpr float CardStep = 120.f, FirstCardY = -80.f, ContentMargin = 130.f, CardScale = 0.7f;
    static constexpr float RaiseBy = 50.f, MaskY = -400.f, MaskYFirstRaised = -350.f;
    static constexpr uint32_t ReparentMs = 10, GuideDelayMs = 200;

    engine::Handle<engine::Button> btnClose;
    engine::Handle<engine::SceneObject> PileCardObj, SoldierCardDes1Obj, SoldierCardDes2Obj;
    engine::Handle<engine::ScrollRect> SR;
    engine::Handle<engine::SceneObject> RtfPileMask, RtfSR, RtfContent;
    engine::Handle<engine::SceneObject> currentRTF, scdTF;
    std::string spCurrent, spLost;
    engine::Handle<engine::Button> btnLeft, btnTotal;
    engine::Handle<engine::Text> campText, campDesc;
    engine::Handle<ClosePanel> closePanel, closeCardDes, close2CardDes;
    std::vector<engine::Handle<SoldierCardUI>> list;
    DeckCounts counts;
    engine::Handle<engine::SceneObject> tfContent;
    std::array<engine::Handle<engine::SceneObject>, 4> firstCardArr;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;

    void LoadCard();
    void ShowLeft();
    void ShowTotal();
    void PileCardOnClick(const engine::Args& args);
    void OnColseCardDes();
    void Close();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void ClearCards();
    void Lower(engine::SceneObject& card);
    bool IsFirstOfColumn(const engine::SceneObject& card) const;
    void SetMaskTop(bool firstRaised);
    void SetTab(bool left);
    ButtonBindings buttons;
    bool registered = false;
};
