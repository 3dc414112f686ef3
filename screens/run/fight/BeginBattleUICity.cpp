// The city half of the fight plane: the defender's name and picture, the defence bar and its label,
// the boss portrait of a third round, the hit after each scoring play, the collapse and the boss talk.
#include <string>

#include "battle/fight/BattleEvents.h"
#include "battle/hands/GameCore.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "config/TableLookup.h"
#include "content/bosses/BossCollect.h"
#include "core/assets/AaMgr.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventMgr.h"
#include "core/helpers/GameUtils.h"
#include "core/log/RyxDebug.h"
#include "core/timer/Timer.h"
#include "engine/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "screens/run/common/EventArgs.h"
#include "screens/run/common/RunWidgets.h"
#include "screens/run/fight/BeginBattleUI.h"
#include "screens/run/fight/DefenceBar.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/UIFrameAnim.h"

using RunWidgets::SetActive;
using RunWidgets::SetText;

namespace {

// Index into sprites of the undamaged city, which each redraw puts back on levelImage.
constexpr int IntactCity = 1;
// Text id of the one boss line whose {0} is filled in with the name of the played hand type.
constexpr int HandTypeTalk = 3;
constexpr const char* ExplosionSound = "Audio/chengchi_baozha";
const engine::Color HitTint{1.f, 155.f / 255.f, 155.f / 255.f, 1.f};
const engine::Color HitLabelColour{1.f, 90.f / 255.f, 0.f, 1.f};

// Accepts null, so the result of a handle's Get can go straight in; callers test only the returned
// pointer.
UIFrameAnim* AnimOf(engine::SceneObject* object)
{
    return object ? object->GetComponent<UIFrameAnim>() : nullptr;
}

}  // namespace

// Draws the defender and then calls then: before returning when there is no portrait to show,
// otherwise from the completion of the picture load, whether or not the picture arrived. Code that
// depends on a drawn city belongs in then, not after the call.
void BeginBattleUI::RefreshCity(std::function<void()> then)
{
    const BattleManager& run = BattleManager::Instance();
    const Table::BossCardCfg* boss = BossCollect::Instance().GetBossCard(LevelConfig::BossId(run.Level, run.Round));
    // Kept for BossSkillTalk and BossHeroBtn, which look the boss up later; 0 means that no row
    // was found.
    bossId = boss ? boss->Id : 0;
    SetText(cityName, boss ? boss->BossName : std::string());
    RunWidgets::SetSpriteAt(levelImage, sprites, IntactCity, "BeginBattleUI.sprites");
    engine::Image* portrait = bossHeroImg.Get();
    engine::SceneObject* frame = portrait ? portrait->Object().Parent() : nullptr;
    // The portrait belongs to round 3 alone. It is hidden through its parent, so the frame around
    // it goes too.
    if (run.Round != 3 || !boss) {
        if (frame) frame->SetActive(false);
        if (run.Round == 3) RyxDebug::LogError("BeginBattleUI: no boss row for the third round's city");
        then();
        return;
    }
    // The load ends later, when the portrait or its frame may be gone, so the completion holds
    // handles and tests each one instead of keeping raw pointers.
    engine::Handle<engine::Image> shown(portrait);
    engine::Handle<engine::SceneObject> frameHandle(frame);
    AaMgr::Instance()
        .LoadHeroSpriteAsync(ModelNameEnum::Battle, boss->BossImage)
        .OnComplete(this,
                    [shown, frameHandle, then, name = boss->BossImage](const engine::Async<engine::SpritePtr>& op) {
                        if (op.Result()) {
                            // The sprite is set before the frame is switched on, so the frame does
                            // not appear with an earlier picture.
                            if (engine::Image* image = shown.Get()) image->SetSprite(op.Result());
                            if (engine::SceneObject* f = frameHandle.Get()) f->SetActive(true);
                        } else {
                            // A picture that cannot load is a content error; the fight goes on without it.
                            RyxDebug::LogError("BeginBattleUI: the boss picture \"" + name + "\" did not load");
                        }
                        then();
                    });
}

// Writes the label every time but the two bars only when bars is true. HitBossAni passes false
// because it moves the bars itself, at different speeds.
void BeginBattleUI::SetHaemal(const engine::BigInteger& score, const engine::BigInteger& defence, bool bars)
{
    SetText(haemalNumberTxt, DefenceBar::Label(score, defence));
    if (!bars) return;
    const float fill = DefenceBar::Fill(score, defence);
    if (engine::Image* red = haemalImg.Get()) red->SetFillAmount(fill);
    if (engine::Image* yellow = haemalYellowImg.Get()) yellow->SetFillAmount(fill);
}

// Returns the city to rest in one go. A hit stopped between two of its waits would otherwise leave
// its knife, blast, fire or label on screen.
void BeginBattleUI::HideCityEffects()
{
    SetActive(knifeLightImg, false);
    SetActive(knifeLightAin, false);
    SetActive(HitHarmImg, false);
    SetActive(baoZhaImg, false);
    SetActive(cityFireImg, false);
}

// Starts the animation of one scoring play. The floating label shows the payload's total, while
// the bar is driven by the run's accumulated score, so the two numbers normally differ.
void BeginBattleUI::RefreshHaemal(const engine::Args& args)
{
    const CityHit* payload = HasEventPayload<EventEnum::RefreshHaemal>(args, "BeginBattleUI.RefreshHaemal");
    if (!payload) return;
    const engine::BigInteger& hit = payload->total;
    const engine::BigInteger& defence = payload->defence;
    SetText(HitHarmTxt, GameUtils::GetNumFormatChina(hit, true));
    if (engine::SceneObject* label = HitHarmImg.Get()) {
        const float scale = GameUtils::GetHitTextScale(hit);
        label->Rect().SetLocalScale({scale, scale, scale});
    }
    // The routine takes both numbers by value: it goes on over many frames, long after the
    // references into the event's arguments have ended.
    StartRoutine(HitBossAni(BattleManager::Instance().CurrentTotalScore, defence), "HitBossAni");
}

// Plays one hit in about 2.15 seconds of waits: 0.15 knife, 0.4 blast, 3 x 0.05 fire, 0.45 pause,
// 1 label fade. Objects are fetched from their handles again after a wait, since any of them may
// have gone in the meantime.
engine::Routine BeginBattleUI::HitBossAni(engine::BigInteger score, engine::BigInteger defence)
{
    if (engine::SceneObject* knife = knifeLightImg.Get(); knife && levelImage) {
        knife->Rect().SetAnchoredPosition({0, 450});
        knife->SetActive(true);
        engine::Vector3 target = engine::WorldPosition(levelImage->Object());
        target.y -= 1.f;
        // The flight lasts as long as the wait that follows, so the knife is hidden just as it
        // arrives. Change both times together.
        engine::Tween::Move(knifeLightImg, target, 0.15f).SetEase(engine::Ease::OutSine);
    }
    co_await engine::WaitSeconds(0.15);

    SetActive(knifeLightImg, false);
    SetHaemal(score, defence, false);
    const float fill = DefenceBar::Fill(score, defence);
    // The red bar drops at once and the yellow one slides after it for 0.8 seconds, which shows
    // the amount just lost. With defence 1000 and a score going from 300 to 500, red jumps to 0.5
    // while yellow slides from 0.7.
    if (haemalYellowImg) engine::Tween::FillAmount(haemalYellowImg, fill, 0.8f).SetEase(engine::Ease::OutSine);
    if (engine::Image* red = haemalImg.Get()) red->SetFillAmount(fill);
    if (engine::SceneObject* label = HitHarmImg.Get()) {
        // The previous hit left the label raised to y 160 and faded out, so its place and both
        // colours are restored before it is shown.
        label->Rect().SetAnchoredPosition({-23, 0});
        if (auto* image = label->GetComponent<engine::Image>()) image->SetColor(engine::Color::White());
        if (engine::Text* text = HitHarmTxt.Get()) text->SetColor(HitLabelColour);
        label->SetActive(true);
    }
    // Compares the live total, not the copy taken at the start, so score added during the knife's
    // flight counts too. Reaching the defence exactly is enough.
    if (BattleManager::Instance().CurrentTotalScore >= defence)
        EventMgr::Instance().PushEvent(EventEnum::BossDieCityShow);
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect(ExplosionSound);
    SetActive(baoZhaImg, true);
    if (UIFrameAnim* blast = AnimOf(baoZhaImg.Get())) blast->FramePlay(0);
    if (engine::Image* city = levelImage.Get()) city->SetColor(HitTint);
    co_await engine::WaitSeconds(0.4);

    if (engine::Image* city = levelImage.Get()) city->SetColor(engine::Color::White());
    SetActive(baoZhaImg, false);
    if (engine::SceneObject* fire = cityFireImg.Get()) {
        fire->Rect().SetAnchoredPosition({static_cast<float>(engine::UnseededRandom::Range(-60, 60)),
                                          static_cast<float>(engine::UnseededRandom::Range(-60, 60))});
        fire->SetActive(true);
    }
    // Flickers the fire through three random frames, 0.05 seconds apart. The frame count is
    // checked first because an empty animation has no frame to pick.
    for (int i = 0; i < 3; ++i) {
        if (UIFrameAnim* fire = AnimOf(cityFireImg.Get()); fire && fire->FrameCount() > 0)
            fire->SetSprite(engine::UnseededRandom::Range(0, fire->FrameCount()));
        co_await engine::WaitSeconds(0.05);
    }

    SetActive(cityFireImg, false);
    co_await engine::WaitSeconds(0.45);

    if (HitHarmImg) {
        // The rise and both fades last one second, the same as the wait below, so the label is
        // switched off only once it is invisible.
        engine::Tween::LocalMove(HitHarmImg, {-23, 160, 0}, 1.f).SetEase(engine::Ease::InOutQuart);
        if (auto* image = HitHarmImg->GetComponent<engine::Image>())
            engine::Tween::Fade(engine::Handle<engine::Graphic>(image), 0.f, 1.f);
        if (engine::Text* text = HitHarmTxt.Get()) engine::Tween::Fade(engine::Handle<engine::Graphic>(text), 0.f, 1.f);
    }
    co_await engine::WaitSeconds(1);
    SetActive(HitHarmImg, false);
}

void BeginBattleUI::BossDieCityShow(const engine::Args&)
{
    if (UIFrameAnim* collapse = AnimOf(levelImage ? &levelImage->Object() : nullptr)) collapse->FramePlay(0);
}

// Shows one random line of the current boss for BossTalkMs. Calls made while the bubble is up are
// ignored, so a line is neither replaced nor extended.
void BeginBattleUI::BossSkillTalk(const engine::Args&)
{
    if (RunWidgets::IsActive(bossTalk)) return;
    const Table::BossCardCfg* boss = BossCollect::Instance().GetBossCard(bossId);
    if (!boss || boss->BossText.empty()) {
        SetActive(bossTalk, false);
        return;
    }
    std::vector<std::string> pieces;
    // BossText holds text ids separated by stars. "4*7" gives "4", then "7" from start 2, where no
    // further star ends the loop; text without a star gives a single piece. On the last piece the
    // length is oversized and substr cuts it at the end.
    for (std::size_t start = 0;;) {
        const std::size_t star = boss->BossText.find('*', start);
        pieces.push_back(boss->BossText.substr(start, star - start));
        if (star == std::string::npos) break;
        start = star + 1;
    }
    const std::string& piece =
        pieces[static_cast<std::size_t>(engine::UnseededRandom::Range(0, static_cast<int32_t>(pieces.size())))];
    int32_t textId = 0;
    try {
        std::size_t used = 0;
        textId = std::stoi(piece, &used);
        // stoi stops quietly at the first character that is not a digit: "12a" gives 12 with used
        // at 2 of 3. The length check turns that into the same error as text with no number at
        // all.
        if (used != piece.size()) throw std::invalid_argument(piece);
    } catch (const std::exception&) {
        RyxDebug::LogError("BeginBattleUI: boss " + std::to_string(bossId) + " has a talk id that is not a number: \"" +
                           piece + "\"");
        SetActive(bossTalk, false);
        return;
    }
    const Table::TextCfg* row = Table::Find<Table::TbText>(textId);
    if (!row) {
        SetActive(bossTalk, false);
        return;
    }
    std::string line = row->NormalText;
    if (textId == HandTypeTalk) {
        if (const std::size_t at = line.find("{0}"); at != std::string::npos)
            line.replace(at, 3, GameCore::CardTypeMap(BattleManager::Instance().playCardTypeEnum));
    }
    SetText(bossTalkText, line);
    SetActive(bossTalk, true);
    engine::Handle<engine::SceneObject> bubble = bossTalk;
    // The timer's function captures a handle to the bubble, not the plane, so it does not reach
    // through this when it fires.
    Timer::Instance().AddOnce(
        BossTalkMs, [bubble] { SetActive(bubble, false); }, engine::Handle<BeginBattleUI>(this));
}

void BeginBattleUI::BossHeroBtn()
{
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpening(UIID::UIItemTipsPanel)) ui.Close(UIID::UIItemTipsPanel);
    ui.Show(UIID::UIBossEnterPanel, engine::Args::Of(false, bossId));
}
