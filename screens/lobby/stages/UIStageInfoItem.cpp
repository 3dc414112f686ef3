/*
 * Shows one difficulty and runs the animation of its first-clear box. SetData stores the id and
 * has to come before the card is activated, because OnEnable calls RewardStatus with that id.
 * RewardStatus turns the claim state into visibility, a glow tween and a repeating shake timer,
 * and can be called again whenever the state changes. The shake itself is a tween sequence started
 * when the animator reports its "Box" state.
 */
#include "screens/lobby/stages/UIStageInfoItem.h"

#include <functional>
#include <string>
#include <vector>

#include "battle/run/DifficultyManager.h"
#include "core/assets/AaMgr.h"
#include "core/timer/Timer.h"
#include "engine/scene/Properties.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Animator.h"
#include "engine/ui/widgets/Button.h"
#include "protocol/records/RunRecords.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr const char* BoxTitle = "首通奖励";
constexpr const char* BoxTip = "<color=#ffa500ff>第一次通过本关第8州郡后领取</color>";

void LoadInto(const engine::Handle<engine::Image>& image, const std::string& sprite)
{
    if (sprite.empty()) return;
    // The sprite may arrive after the card is gone, so the callback holds a handle and then does
    // nothing. An empty name returns earlier and keeps the present picture.
    AaMgr::Instance().LoadSpriteAtlasAsync(AtlasName::Difficulty, sprite, [image](engine::SpritePtr loaded) {
        if (engine::Image* i = image.Get()) i->SetSprite(std::move(loaded));
    });
}

}  // namespace

void UIStageInfoItem::Deserialize(const engine::Properties& p)
{
    p.Read("stageName", stageName);
    p.Read("diffName", diffName);
    p.Read("stageIma", stageIma);
    p.Read("diffIma", diffIma);
    p.Read("btnStage", btnStage);
    p.Read("btnReward", btnReward);
    p.Read("guang", guang);
    p.Read("animator", animator);
}

void UIStageInfoItem::SetData(int difficultyId)
{
    // Stored even if the table has no such row; the texts and pictures then stay as the template
    // has them.
    mDifficultyId = difficultyId;
    const DifficultyManager& difficulties = DifficultyManager::Instance();
    const Table::DifficultyCfg* row = difficulties.Item(difficultyId);
    if (!row) return;
    if (engine::Text* t = stageName.Get()) t->SetText(difficulties.GetColorName(difficultyId));
    if (engine::Text* t = diffName.Get()) t->SetText(row->Diff);
    LoadInto(stageIma, row->Pic);
    LoadInto(diffIma, row->DiffPic);
}

void UIStageInfoItem::OnEnable()
{
    if (engine::Button* b = btnReward.Get())
        rewardListener = b->onClick.AddListener(this, [this] { OnClickRewardBtn(); });
    if (engine::Button* b = btnStage.Get()) stageListener = b->onClick.AddListener(this, [this] { OnClickStageBtn(); });
    // The "box" trigger shakes the box once, then the card is idle again.
    if (engine::Animator* a = animator.Get(); a && stateListener == 0) {
        stateListener = a->onStateChanged.AddListener(this, [this](const std::string& state) {
            engine::Button* box = btnReward.Get();
            // Other states are ignored, including the "Idle" that the sequence itself plays at its
            // end.
            if (state != "Box" || !box) return;
            engine::Handle<engine::SceneObject> boxObject(&box->Object());
            // Tilts to 12, swings to -12 and returns to 0 in 0.1 + 0.2 + 0.1 = 0.4 s. The middle
            // step covers twice the angle and so takes twice the time.
            engine::Sequence::Create()
                .Append(engine::Tween::LocalRotate(boxObject, {0, 0, 12}, 0.1f))
                .Append(engine::Tween::LocalRotate(boxObject, {0, 0, -12}, 0.2f))
                .Append(engine::Tween::LocalRotate(boxObject, {0, 0, 0}, 0.1f))
                .AppendCallback([handle = engine::Handle<engine::Animator>(animator)] {
                    if (engine::Animator* a = handle.Get()) a->Play("Idle");
                })
                .LinkTo(boxObject);
        });
    }
    RewardStatus();
}

void UIStageInfoItem::OnDisable()
{
    // The id goes back to 0 after removal, so a later RemoveTimer cannot name this old timer.
    Timer::Instance().RemoveTimer(timerId);
    timerId = 0;
    if (engine::Button* b = btnReward.Get()) b->onClick.RemoveListener(rewardListener);
    if (engine::Button* b = btnStage.Get()) b->onClick.RemoveListener(stageListener);
}

void UIStageInfoItem::StopBox()
{
    Timer::Instance().RemoveTimer(timerId);
    timerId = 0;
    // The glow tween carries the difficulty id as its tween id, which is how it is found here.
    engine::Tween::Kill(mDifficultyId);
}

void UIStageInfoItem::RewardStatus()
{
    engine::SceneObject* glow = guang.Get();
    engine::Button* box = btnReward.Get();
    // 2 is claimed, 1 is claimable, 0 is not yet cleared; any other value leaves the card as it
    // is.
    switch (DifficultyManager::Instance().GetDifficultyStatus(mDifficultyId)) {
        case 2:
            if (box) box->Object().SetActive(false);
            if (glow) glow->SetActive(false);
            StopBox();
            return;
        case 1: {
            if (glow) {
                glow->SetActive(true);
                // This method can run repeatedly in the same state, so the old turn is stopped
                // before a new one starts. The timer below is replaced for the same reason.
                engine::Tween::Kill(mDifficultyId);
                // One turn of 360 degrees in 6 s, linear and repeated without end, gives a steady
                // 60 degrees per second with no jump between turns.
                engine::Tween::LocalRotate(engine::Handle<engine::SceneObject>(glow), {0, 0, -360}, GlowTurnSeconds,
                                           engine::RotateMode::Additive)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Incremental)
                    .SetId(mDifficultyId);
            }
            if (box) box->Object().SetActive(true);
            engine::Handle<engine::Animator> anim = animator;
            const auto shake = [anim] {
                if (engine::Animator* a = anim.Get()) a->SetTrigger("box");
            };
            // The loop fires only after its first 6 s, so one shake is triggered right away.
            shake();
            Timer::Instance().RemoveTimer(timerId);
            timerId = Timer::Instance().AddLoop(BoxLoopMs, shake, engine::Handle<UIStageInfoItem>(this));
            return;
        }
        case 0:
            if (glow) glow->SetActive(false);
            if (box) box->Object().SetActive(true);
            if (engine::Animator* a = animator.Get()) a->Play("Idle");
            StopBox();
            return;
        default:
            return;
    }
}

void UIStageInfoItem::OnClickRewardBtn()
{
    DifficultyManager& difficulties = DifficultyManager::Instance();
    const std::vector<RewardsInfo>* rewards = difficulties.GetUnlockCampRewards(mDifficultyId);
    const int id = mDifficultyId;
    UIManager::Instance().Show(
        UIID::UICommonRewardPanel,
        engine::Args::Of(std::string(BoxTitle), std::string(BoxTip), difficulties.GetDifficultyStatus(id) == 1,
                         rewards ? *rewards : std::vector<RewardsInfo>{},
                         std::function<void()>([id] { DifficultyManager::Instance().GetUnlockRewards(id); })),
        nullptr, true);
}

void UIStageInfoItem::OnClickStageBtn()
{
    // Opens the selected difficulty, which is not necessarily the one this card shows.
    UIManager::Instance().Show(UIID::UIStageInfoPanel, engine::Args::Of(DifficultyManager::Instance().CurDifficulty()),
                               nullptr, true);
}
