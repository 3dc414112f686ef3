/*
 * Presents a won round and pays its gold on the way into the shop. Show fills the panel while it
 * is invisible, building one reward line per index, and then starts ShowAwardBg, which grows the
 * lines and the total in turn. ConfirmBtn starts ShowCionEffect, which awaits the shop entry,
 * flies the coins and pays the award when they land. Line numbers tie the steps together: the line
 * at index i must be child i of awardBgS.
 */
#include "screens/run/result/UISmallLevelWin.h"

#include "battle/fight/GameControl.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "content/bosses/BossCollect.h"
#include "content/shop/ShopEntry.h"
#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventMgr.h"
#include "core/helpers/GameUtils.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/common/RunWidgets.h"

using RunWidgets::SetActive;

namespace {

constexpr int32_t GuideGroup = 8;
// Compared with the run's counter, which has already moved on: level 9 with round 1 means level 8
// has just been finished.
constexpr int32_t DeepLevel = 9;
constexpr const char* GoldBarsOfDeepLevel = "10";

void Sound(const char* path)
{
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect(path);
}

void ScaleTo(const engine::Handle<engine::SceneObject>& object, float scale)
{
    if (engine::SceneObject* o = object.Get()) o->Rect().SetLocalScale({scale, scale, 1});
}

// The defence of the city just taken: the round counter has already moved on, to 1 after a level.
engine::BigInteger TakenCityDefence()
{
    const BattleManager& run = BattleManager::Instance();
    BossCollect& bosses = BossCollect::Instance();
    // Round 1 at level 5 means the third city of level 4 fell, so both level and boss step back.
    // Round 3 at level 5 means boss 2 of the same level.
    if (run.Round == 1) {
        const int32_t level = run.Level - 1;
        return bosses.BossAddDefense(LevelConfig::WinScore(level), LevelConfig::BossId(level, 3), level);
    }
    return bosses.BossAddDefense(LevelConfig::WinScore(run.Level), LevelConfig::BossId(run.Level, run.Round - 1),
                                 run.Level);
}

}  // namespace

void UISmallLevelWin::Deserialize(const engine::Properties& properties)
{
    properties.Read("allScoreTxt", allScoreTxt);
    properties.Read("bossDefenseTxt", bossDefenseTxt);
    properties.Read("maskBg", maskBg);
    properties.Read("levelBgRectTra", levelBgRectTra);
    properties.Read("allCoinBg", allCoinBg);
    properties.Read("allCoinTxt", allCoinTxt);
    properties.Read("confirmBtn", confirmBtn);
    properties.Read("cionPos", cionPos);
    properties.Read("cionEffect", cionEffect);
    properties.Read("awardBgS", awardBgS);
    properties.Read("awardBgAsset", awardBgAsset);
    properties.Read("sprites", sprites);
}

void UISmallLevelWin::Init()
{
    if (engine::Button* b = confirmBtn.Get()) b->onClick.AddListener(this, [this] { ConfirmBtn(); });
    // The template line and the coins stay hidden until they are needed.
    SetActive(awardBgAsset, false);
    SetActive(cionEffect, false);
}

void UISmallLevelWin::Show(const engine::Args&)
{
    EventMgr::Instance().PushEvent(EventEnum::OnStartGuide, engine::Args::Of(GuideGroup));
    SetActive(maskBg, true);
    SetActive(levelBgRectTra, true);
    ScaleTo(allCoinBg, 0);
    // Hidden while texts and lines are filled in, so no half-built list is seen.
    SetVisible(false);
    // Lines left from an earlier showing are shrunk and switched off; GetAwardBg switches on again
    // just those this round uses.
    if (engine::SceneObject* lines = awardBgS.Get()) {
        for (int i = 0; i < lines->ChildCount(); ++i) {
            lines->GetChild(i)->Rect().SetLocalScale({0, 0, 1});
            lines->GetChild(i)->SetActive(false);
        }
    }
    Sound(AudioConst::Level_Win);

    const BattleManager& run = BattleManager::Instance();
    RunWidgets::SetText(allScoreTxt, GameUtils::GetNumFormatChina(run.CurrentTotalScore));
    RunWidgets::SetText(bossDefenseTxt, GameUtils::GetNumFormatChina(TakenCityDefence()));

    // Holds the index of the last line, so -1 means none. The gold-bar line takes 0 when it
    // applies, and the fight's rewards follow without gaps.
    int32_t index = -1;
    if (run.DifficultyId != 1 && run.Level >= DeepLevel && run.Round == 1) {
        index = 0;
        GetAwardBg(index, GoldBarCaption, GoldBarsOfDeepLevel);
    }
    int32_t total = 0;
    if (const GameControl* fight = GameControl::Current()) {
        // The total comes from the fight itself and is not summed from the lines, so gold bars do
        // not count towards it.
        total = fight->WinRuondAllCoin();
        for (const auto& [caption, gold] : fight->roundWinDes) {
            // Rewards of zero or less get no line and use up no index.
            if (gold <= 0) continue;
            GetAwardBg(++index, caption, std::to_string(gold));
        }
    }
    if (engine::SceneObject* list = levelBgRectTra.Get()) {
        const engine::Vector2 size = list->Rect().SizeDelta();
        // With gold bars and two rewards the last index is 2 and the height is 2 * 70 + 670 = 810.
        // Without any line it is 600.
        list->Rect().SetSizeDelta({size.x, static_cast<float>(index) * LineHeight + ListBaseHeight});
    }
    SetVisible(true);
    RunWidgets::SetText(allCoinTxt, "×" + std::to_string(total));
    StartRoutine(ShowAwardBg(index), "ShowAwardBg");
}

// Returns null when the container is missing, or when a new line is needed and there is no
// template. Indexes must be asked for in rising order from 0, because a new line is added as the
// next child and ShowAwardBg later finds it by that number.
engine::SceneObject* UISmallLevelWin::GetAwardBg(int32_t index, const std::string& caption, const std::string& amount)
{
    engine::SceneObject* lines = awardBgS.Get();
    const engine::SceneObject* asset = awardBgAsset.Get();
    if (!lines) return nullptr;
    engine::SceneObject* line = index < lines->ChildCount() ? lines->GetChild(index) : nullptr;
    if (!line) {
        if (!asset) return nullptr;
        line = engine::Instantiate(*asset, lines);
        line->SetName("Award" + std::to_string(index));
        // A new line starts at scale 0 like the reused ones, so that ShowAwardBg can grow it.
        line->Rect().SetLocalScale({0, 0, 1});
    }
    line->SetActive(true);
    // Children 0, 1 and 2 are caption, amount and icon; a line with fewer is left unfilled and
    // unplaced.
    if (line->ChildCount() < 3) return line;
    if (auto* text = line->GetChild(0)->GetComponent<engine::Text>()) text->SetText(caption);
    if (auto* text = line->GetChild(1)->GetComponent<engine::Text>()) text->SetText(amount);
    // The caption text also selects the icon, so the gold-bar line has to be created with exactly
    // GoldBarCaption.
    RunWidgets::SetSpriteAt(line->GetChild(2)->GetComponent<engine::Image>(), sprites,
                            caption == GoldBarCaption ? 1 : 0, "UISmallLevelWin.sprites");
    // Lines stack downwards: index 0 at 0, index 1 at -70, index 2 at -140.
    line->Rect().SetAnchoredPosition({0, -LineHeight * static_cast<float>(index)});
    return line;
}

// Each growth lasts as long as the pause after it, so one line finishes as the next begins. With
// three lines the total starts growing at 0.2 + 3 * 0.2 = 0.8 s. A lastIndex of -1 skips straight
// to the total.
engine::Routine UISmallLevelWin::ShowAwardBg(int32_t lastIndex)
{
    co_await engine::WaitSeconds(StepSeconds);
    for (int32_t i = 0; i <= lastIndex; ++i) {
        // The container is fetched anew on each pass because it may have gone during the pause.
        engine::SceneObject* lines = awardBgS.Get();
        if (lines && i < lines->ChildCount())
            engine::Tween::Scale(engine::Handle<engine::SceneObject>(lines->GetChild(i)), 1.f,
                                 static_cast<float>(StepSeconds))
                .SetEase(engine::Ease::InOutSine);
        co_await engine::WaitSeconds(StepSeconds);
    }
    if (allCoinBg)
        engine::Tween::Scale(allCoinBg, 1.f, static_cast<float>(StepSeconds)).SetEase(engine::Ease::InOutSine);
    co_await engine::WaitSeconds(StepSeconds);
}

void UISmallLevelWin::ConfirmBtn()
{
    // One way into the shop per win: a second press would pay the round and run the passes again.
    if (confirmed) return;
    confirmed = true;
    Sound("");
    if (engine::SceneObject* coins = cionEffect.Get()) {
        // The coins are put at their starting point here because the later tween gives only the
        // target.
        coins->Rect().SetAnchoredPosition({0, -300});
        coins->SetActive(true);
    }
    StartRoutine(ShowCionEffect(), "ShowCionEffect");
}

engine::Routine UISmallLevelWin::ShowCionEffect()
{
    // The result list makes way before the shop entry is awaited; the coins stay visible.
    SetActive(maskBg, false);
    SetActive(levelBgRectTra, false);
    co_await ShopEntry::Run();
    if (engine::SceneObject* target = cionPos.Get(); target && cionEffect) {
        engine::Tween::Move(cionEffect, engine::WorldPosition(*target), static_cast<float>(CoinFlightSeconds))
            .SetEase(engine::Ease::InOutSine)
            .OnComplete([] {
                if (GameControl* fight = GameControl::Current()) fight->SmallLevelCionAward();
            });
    }
    EventMgr::Instance().PushEvent(EventEnum::RefreshShopPlane);
    // Must stay longer than the 0.8 s flight, so the coins land and the award is paid before they
    // are hidden and the panel closes.
    co_await engine::WaitSeconds(1.0);
    SetActive(cionEffect, false);
    CloseUI(true);
}
