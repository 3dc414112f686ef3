/*
 * Builds the difficulty carousel and its progress dots when the tab is shown and destroys them
 * when it is hidden. Dots are made at once, while the cards wait for an asynchronously loaded
 * template. Buttons and drags change the selection through DifficultyManager, whose change event
 * leads back to RefreshUI. Cards are found by difficulty id in rtDic, and the x position of a card
 * is its distance from the centre, so moving, wrapping and snapping all work on that one number.
 */
#include "screens/lobby/stages/UIMainPveView.h"

#include <cmath>
#include <limits>

#include "battle/run/CampManager.h"
#include "battle/run/DifficultyManager.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/assets/AaMgr.h"
#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "core/save/PlayerDataManager.h"
#include "core/shell/GameShell.h"
#include "core/timer/Timer.h"
#include "engine/Time.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/lobby/main/UIMainDragView.h"
#include "screens/lobby/stages/UIProcessItem.h"
#include "screens/lobby/stages/UIStageInfoItem.h"
#include "screens/run/guide/GuideManager.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/UIImageList.h"

namespace {

constexpr const char* LockedToast = "尚未解锁此关，请先解锁上个关卡!";

// Returned as a function because it is used in two ways: handed to the camp panel to run later, or
// called directly by the guided start. The shell is looked up when the action runs, and without
// one nothing happens.
std::function<void()> StartAction()
{
    return [] {
        if (GameShell* shell = GameShell::Current()) shell->EnterGame(false, EBattleType::Normal);
    };
}

}  // namespace

void UIMainPveView::Deserialize(const engine::Properties& p)
{
    p.Read("btnStart", btnStart);
    p.Read("btnLeft", btnLeft);
    p.Read("btnRight", btnRight);
    p.Read("passNum", passNum);
    p.Read("noPassNum", noPassNum);
    p.Read("passObj", passObj);
    p.Read("imageList", imageList);
    p.Read("dragView", dragView);
    p.Read("processItemObj", processItemObj);
    p.Read("processDi", processDi);
    p.Read("processLineObj", processLineObj);
}

void UIMainPveView::Init()
{
    lt.clear();
    rtDic.clear();
    ltProcessItems.clear();
}

void UIMainPveView::ShowUI(bool show)
{
    // The object is switched on before its contents are built, and switched off before they are
    // destroyed.
    Object().SetActive(show);
    if (show)
        Show();
    else
        Hide();
}

std::vector<engine::Vector2> UIMainPveView::DotPositions(int m)
{
    std::vector<engine::Vector2> positions;
    // The row is centred on x = 0. An odd count puts the middle dot there, an even count shifts by
    // half a spacing: m = 5 starts at -144, m = 4 at -144 + 36 = -108 and gives -108, -36, 36,
    // 108.
    float x = -DotSpacing * static_cast<float>(m / 2) + (m % 2 == 0 ? DotSpacing / 2 : 0);
    for (int i = 0; i <= m; ++i, x += DotSpacing) positions.push_back({x, 0});
    // The loop makes one position too many; this cuts the list to exactly m entries, and to none
    // for zero or a negative m.
    positions.resize(static_cast<size_t>(std::max(m, 0)));
    return positions;
}

void UIMainPveView::Show()
{
    // A hidden view shown again rebuilds from nothing; a second Show without a Hide changes nothing.
    if (shown) return;
    shown = true;
    if (engine::SceneObject* dot = processItemObj.Get()) dot->SetActive(false);
    // One card is as wide as the UI root. Without a shell or root the last known width stays, at
    // first 1080.
    if (GameShell* shell = GameShell::Current())
        if (engine::SceneObject* root = shell->GetUIRoot()) width = engine::RectSize(*root).x;

    const DifficultyManager& difficulties = DifficultyManager::Instance();
    const int m = difficulties.MaxDifficulty;
    const std::vector<engine::Vector2> positions = DotPositions(m);
    engine::SceneObject* row = processDi.Get();
    // Spacing for m dots plus 100 of margin: five dots give 72 × 5 + 100 = 460. The height is
    // kept.
    if (row) row->Rect().SetSizeDelta({DotSpacing * static_cast<float>(m) + 100, row->Rect().SizeDelta().y});
    engine::SceneObject* dotTemplate = processItemObj.Get();
    for (int i = 1; i <= m && dotTemplate && row; ++i) {
        engine::SceneObject* made = nullptr;
        EngineUtils::InstantiateGameObject(*dotTemplate, row, [&made](engine::SceneObject& copy) { made = &copy; });
        if (!made) continue;
        made->SetActive(true);
        UIProcessItem* dot = made->GetComponent<UIProcessItem>();
        if (!dot) continue;
        // The first test wins, so a single dot (m = 1) takes the shape of a first dot, not of a
        // last one.
        const int status = i == 1 ? 0 : (i == m ? 1 : 2);
        dot->SetData(i, status, positions[static_cast<size_t>(i - 1)]);
        ltProcessItems.emplace_back(dot);
    }
    // All lines go off first, since the row may still show the progress of an earlier showing.
    // Then the first CurMaxDifficulty lines are lit, or fewer if the list is shorter.
    for (const auto& line : processLineObj)
        if (engine::SceneObject* l = line.Get()) l->SetActive(false);
    for (int i = 0; i < difficulties.CurMaxDifficulty && i < static_cast<int>(processLineObj.size()); ++i)
        if (engine::SceneObject* l = processLineObj[static_cast<size_t>(i)].Get()) l->SetActive(true);

    // A template that arrives after the tab was hidden again is dropped with its owner check.
    AaMgr::Instance().LoadGameObjectAsync(CardTemplate, [self = engine::Handle<UIMainPveView>(this)](TemplatePtr card) {
        UIMainPveView* view = self.Get();
        // The handle covers a destroyed view; the shown flag covers one that still exists but is
        // hidden, where new cards would be left without a Hide to remove them.
        if (view && card && view->shown) view->OnCardTemplate(*card);
    });

    // The bindings are kept as members because Hide has to unregister the same ones. They hold a
    // handle to the view, not a bare pointer.
    changeBinding.emplace(engine::Handle<UIMainPveView>(this), &UIMainPveView::OnChangeDifficulty);
    firstPassBinding.emplace(engine::Handle<UIMainPveView>(this), &UIMainPveView::OnRefreshStageFirstPass);
    EventMgr::Instance().RegistEvent(EventEnum::OnChangeDifficulty, *changeBinding);
    EventMgr::Instance().RegistEvent(EventEnum::OnRefreshStageFirstPass, *firstPassBinding);
    if (engine::Button* b = btnLeft.Get())
        leftListener = b->onClick.AddListener(this, [] { DifficultyManager::Instance().OnLeft(); });
    if (engine::Button* b = btnRight.Get())
        rightListener = b->onClick.AddListener(this, [] { DifficultyManager::Instance().OnRight(); });
    if (engine::Button* b = btnStart.Get()) startListener = b->onClick.AddListener(this, [this] { OnClickStartBtn(); });
    if (UIMainDragView* drag = dragView.Get()) {
        dragListener = drag->DragAction.AddListener(this, [this](engine::Vector2 delta) { OnDragView(delta); });
        dragEndListener = drag->DragEndAction.AddListener(this, [this] { OnDragEndView(); });
    }
}

void UIMainPveView::OnCardTemplate(const engine::Template& card)
{
    UIMainDragView* drag = dragView.Get();
    if (!drag) return;
    // The cards' activation steps run after their ids are set: the parent is inactive while they are made.
    drag->Object().SetActive(false);
    for (int i = 1; i <= DifficultyManager::Instance().MaxDifficulty; ++i) {
        engine::SceneObject* made = EngineUtils::InstantiateGameObject(card, &drag->Object());
        if (!made) continue;
        made->SetName(std::to_string(i));
        UIStageInfoItem* item = made->GetComponent<UIStageInfoItem>();
        if (item) item->SetData(i);
        // Cards start side by side with card 1 in the centre: x = 0, 1080, 2160 at a width of
        // 1080. The RefreshUI at the end shifts them to the selected one.
        made->Rect().SetAnchoredPosition({width * static_cast<float>(i - 1), CardY});
        rtDic[i] = made;
        if (item) lt.emplace_back(item);
    }
    drag->Object().SetActive(true);
    RefreshUI(false);
}

void UIMainPveView::Hide()
{
    if (!shown) return;
    // Cleared first, so that a card template still loading is refused when it arrives.
    shown = false;
    // The lists hold handles only, so clearing them would leave the objects in the scene; they are
    // destroyed here before the lists are emptied.
    for (auto it = lt.rbegin(); it != lt.rend(); ++it)
        if (UIStageInfoItem* card = it->Get()) engine::Destroy(&card->Object());
    for (const auto& dot : ltProcessItems)
        if (UIProcessItem* d = dot.Get()) engine::Destroy(&d->Object());
    lt.clear();
    ltProcessItems.clear();
    rtDic.clear();
    if (changeBinding) EventMgr::Instance().RemoveEvent(EventEnum::OnChangeDifficulty, *changeBinding);
    if (firstPassBinding) EventMgr::Instance().RemoveEvent(EventEnum::OnRefreshStageFirstPass, *firstPassBinding);
    changeBinding.reset();
    firstPassBinding.reset();
    if (engine::Button* b = btnLeft.Get()) b->onClick.RemoveListener(leftListener);
    if (engine::Button* b = btnRight.Get()) b->onClick.RemoveListener(rightListener);
    if (engine::Button* b = btnStart.Get()) b->onClick.RemoveListener(startListener);
    if (UIMainDragView* drag = dragView.Get()) {
        drag->DragAction.RemoveListener(dragListener);
        drag->DragEndAction.RemoveListener(dragEndListener);
    }
}

void UIMainPveView::OnChangeDifficulty(const engine::Args& args)
{
    // A missing or non-bool argument counts as false, and the carousel then jumps to the selected
    // card.
    RefreshUI(args.Is<bool>(0) && args.Get<bool>(0));
}

void UIMainPveView::OnRefreshStageFirstPass(const engine::Args& args)
{
    const int id = args.Is<int>(0) ? args.Get<int>(0) : 0;
    for (const auto& card : lt) {
        // Only the card of the difficulty concerned redraws its box; an id without a card changes
        // nothing.
        if (UIStageInfoItem* item = card.Get(); item && item->mDifficultyId == id) {
            item->RewardStatus();
            return;
        }
    }
}

void UIMainPveView::RefreshUI(bool scrollChange)
{
    const DifficultyManager& difficulties = DifficultyManager::Instance();
    curIdx = difficulties.CurDifficulty();
    // With scrollChange true the cards stay where they are, for a change that comes from scrolling
    // and has already placed them.
    if (!scrollChange) OnMoveToTarget(curIdx);
    const bool open = difficulties.CanChallenge();
    // Picture 0 stands for an open difficulty, 1 for a locked one. The gray start button is a look
    // only as far as this view is concerned: OnClickStartBtn tests the lock again.
    if (UITools::UIImageList* list = imageList.Get()) list->SetData(open ? 0 : 1, true);
    if (engine::Button* start = btnStart.Get()) EngineUtils::SetGray(*start, !open);
    if (engine::SceneObject* block = passObj.Get()) {
        // A difficulty without recorded totals hides the whole block, so no counts of another
        // difficulty stay visible.
        const StageTotalInfo* stats = difficulties.GetStageTotalInfo(curIdx);
        block->SetActive(stats != nullptr);
        if (stats) {
            if (engine::Text* t = passNum.Get()) t->SetText("胜利次数:" + std::to_string(stats->pass));
            if (engine::Text* t = noPassNum.Get()) t->SetText("失败次数:" + std::to_string(stats->notPass));
        }
    }
    for (const auto& dot : ltProcessItems)
        if (UIProcessItem* d = dot.Get()) d->RefreshUI();
}

void UIMainPveView::OnMoveToTarget(int idx)
{
    const auto found = rtDic.find(idx);
    // Every card is shifted by the target's own x, which brings the target to 0 and keeps the
    // spacing. With cards at 0, 1080, 2160 and target 2, p is 1080 and they end at -1080, 0, 1080.
    // An unknown id gives p = 0 and moves nothing.
    const float p = found != rtDic.end() && found->second ? found->second->Rect().AnchoredPosition().x : 0.f;
    for (const auto& [id, card] : rtDic) {
        if (engine::SceneObject* c = card.Get()) {
            const engine::Vector2 at = c->Rect().AnchoredPosition();
            c->Rect().SetAnchoredPosition({at.x - p, at.y});
        }
    }
}

void UIMainPveView::OnDragView(engine::Vector2 delta)
{
    // The drag is scaled by frame time and speed: a delta of 10 in a frame of 0.02 s moves the
    // cards 10 × 0.02 × 100 = 20 units.
    const float dx = delta.x * static_cast<float>(engine::Time::DeltaTime()) * speed;
    const auto n = static_cast<float>(rtDic.size());
    const float a = width * (n - 1);
    for (const auto& [id, card] : rtDic) {
        engine::SceneObject* c = card.Get();
        if (!c) continue;
        engine::Vector2 at = c->Rect().AnchoredPosition();
        at.x += dx;
        // A card that leaves one end jumps a full ring, n widths, to the other, which keeps the
        // spacing. With three cards of 1080 the limit is 2160: a card at -2170 goes to -2170 +
        // 3240 = 1070. Testing only the side of the movement keeps a card from being thrown back
        // at once.
        if (dx < 0 && at.x < -a) {
            at.x += width * n;
            at.y = CardY;
        } else if (dx >= 0 && at.x > a) {
            at.x -= width * n;
            at.y = CardY;
        }
        c->Rect().SetAnchoredPosition(at);
    }
}

void UIMainPveView::OnDragEndView()
{
    // Card ids start at 1, so 0 means that no live card was found. On equal distances the lower id
    // wins, as the map is walked in ascending order and the comparison is strict.
    int chosen = 0;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& [id, card] : rtDic) {
        engine::SceneObject* c = card.Get();
        if (!c) continue;
        const float distance = std::fabs(c->Rect().AnchoredPosition().x);
        if (distance < nearest) {
            nearest = distance;
            chosen = id;
        }
    }
    if (chosen != 0) {
        // Read once before the tweens start; all cards then travel the same distance, and the
        // chosen one ends at 0.
        const float x0 = rtDic[chosen]->Rect().AnchoredPosition().x;
        for (const auto& entry : rtDic) {
            const auto card = entry.second;
            engine::SceneObject* c = card.Get();
            if (!c) continue;
            const engine::Vector2 at = c->Rect().AnchoredPosition();
            const engine::Vector2 to{at.x - x0, at.y};
            engine::Tween::AnchorPos(card, to, SnapSeconds).OnComplete([card, to] {
                // Sets the exact target at the end, so that no rounding remains from the tween to
                // add up over many drags.
                if (engine::SceneObject* snapped = card.Get()) snapped->Rect().SetAnchoredPosition(to);
            });
        }
    }
    // The selection is committed after SnapMs, 200 ms, the same time as the 0.2 s snap; the two
    // constants have to change together.
    Timer::Instance().AddOnce(
        SnapMs,
        [self = engine::Handle<UIMainPveView>(this), chosen] {
            UIMainPveView* view = self.Get();
            if (!view) return;
            // Releasing on the card already selected does not set the difficulty again, but the
            // drag is still ended below.
            if (chosen != 0 && chosen != view->curIdx) {
                view->curIdx = chosen;
                DifficultyManager::Instance().SetDifficulty(chosen);
            }
            if (UIMainDragView* drag = view->dragView.Get()) drag->StopDrag();
        },
        engine::Handle<UIMainPveView>(this));
}

void UIMainPveView::OnClickStartBtn()
{
    DifficultyManager& difficulties = DifficultyManager::Instance();
    if (!difficulties.CanChallenge()) {
        UIManager::Instance().ShowMessage(LockedToast);
        return;
    }
    const GuideManager& guide = GuideManager::Instance();
    // The direct start needs all three: a running guide, a guide step of at most 2, and difficulty
    // 1. Every other case lets the player choose a camp first and passes the start on as that
    // panel's argument.
    if (!guide.BStartGuide() || guide.CurGuideID > 2 || difficulties.CurDifficulty() != 1) {
        UIManager::Instance().Show(UIID::UICampPanel, engine::Args::Of(StartAction()), nullptr, true);
        return;
    }
    for (const Table::CampCfg& camp : Table::Rows<Table::TbCamp>()) {
        // The first camp marked for the guide is taken. If no row is marked, CurCampId keeps its
        // value.
        if (camp.Guide == 1) {
            CampManager::Instance().CurCampId = camp.Id;
            break;
        }
    }
    // Stored game data is cleared before entering, so the guided run does not begin on top of it.
    PlayerDataManager::Instance().ClearGameData();
    StartAction()();
}
