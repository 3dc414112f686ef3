#pragma once
// The fight in progress: one round of a level, played from a dealt hand against the city's defence.
// It sets the fight up (boss rules, start-of-fight tributes, the defence, the shuffle), deals the
// opening hand card by card, judges the selection, plays or folds, scores a played hand (the scoring
// pipeline, GameControlSettlement.cpp), refills, and ends the fight in a loss or a win with its round
// rewards (GameControlRewards.cpp).
//
// Timed behaviour is routines hosted by this component. Every pause of the fight and its scoring
// display goes through one wait (SetWaitHook), so headless tests and whole-run harnesses can skip
// the pauses: the routines then run to their end at once.
//
// What a stored fight resumes to: "handCards" holds the hand after every deal and, once a play or a
// fold has been counted, the hand without its cards; a resumed fight refills a hand that lacks cards.
// A fight saved after its winning play was counted but before its win was settled (the pause after
// the last play) is finished when it is resumed: the held-card effects of the win run, the round is
// recorded won, and the defence is that of the won fight, so the screen shows the won round. What the
// win needs of the play that the fight's set-up clears is stored with the play in "wonPlay" (a JSON
// object: "cardType", the hand type played; "weakened", the ids of the held cards the fight weakened;
// "score", the play's score as decimal text, which reaches the report and the run's best on resume).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/cards/Card.h"
#include "battle/fight/ScoreSteps.h"
#include "battle/hands/PlayCardTypeEnum.h"
#include "content/heroes/HeroInfo.h"
#include "core/codecs/OrderedMap.h"
#include "core/singleton/SceneSingleton.h"
#include "engine/BigInteger.h"
#include "engine/scene/Routine.h"

class RoundData;

class GameControl : public SceneSingleton<GameControl> {
public:
    // Asked before every pause with its length in seconds: true waits, false goes on at once.
    // Without a hook every pause is waited.
    using WaitHook = std::function<bool(double seconds)>;
    static void SetWaitHook(WaitHook hook);
    // The tutorial step in progress while the tutorial runs, else 0; the app installs it, since the
    // tutorial lives above the fight.
    using GuideStep = std::function<int32_t()>;
    static void SetGuideStep(GuideStep step);
    // The live fight controller, or none; never creates one.
    static GameControl* Current();

    void Init();
    engine::Routine PlayStart();
    engine::Routine RoundStartHeroSkill();
    void Sort();
    void RefreshSelectedCardShow();
    void RemoveSelectedCard(const CardPtr& card, bool playAudio);
    // The caller has checked the selection and the plays left, masked input and set selectedCardList.
    void PlayCard();
    engine::Routine NotSettlement();
    void FoldCard(std::vector<CardPtr> originalArr);
    engine::Routine FoldCardHeroSkill(std::vector<CardPtr> originalArr);
    engine::Routine Dealt();
    // A scoring play: the rules computed into steps (ComputeSettlement), the steps played back with their
    // pauses, sounds and events (PlayScoreSteps), then the round's score recorded and the fight's end.
    engine::Routine Settlement(std::vector<CardPtr> cardArr, std::vector<CardPtr> originalArr);
    ScorePlay ComputeSettlement(std::vector<CardPtr> cardArr, const std::vector<CardPtr>& originalArr);
    engine::Routine PlayScoreSteps(std::vector<ScoreStep> steps);
    engine::Routine GameOverWin(bool isStopAni);
    void GameOver(bool isWin);
    engine::Routine ShowCityDestroy();
    void ClearData();

    // Round rewards.
    void GetWinCionCount();
    void SmallLevelWin(bool openSmallLevelWin);
    void AddRoundWinDes(const std::string& winDse, int32_t round);
    void SmallLevelCionAward();
    int32_t WinRuondAllCoin() const { return winRuondAllCoin; }
    // A resumed fight's won round is being ended here (FinishWonFightOnResume), up to its win panel.
    bool FinishingWonFight() const { return finishingWonFight; }

    void ChangeCurrentCardType(PlayCardTypeEnum type) { currentCardType = type; }
    const engine::BigInteger& PlayScoreTotal() const { return playScoreTotal; }
    const engine::BigInteger& PlayRateTotal() const { return playRateTotal; }
    // Both push their display event (RefreshBaseNumText, RefreshRateNumText).
    void SetPlayScoreTotal(engine::BigInteger value);
    void SetPlayRateTotal(engine::BigInteger value);

    bool IsWeakened(int32_t cardId) const;
    // Whether the live fight, if there is one, weakens the card.
    static bool Weakens(const Card& card);
    bool IsHeroDisabled(const HeroInfoPtr& hero) const;

    std::vector<CardPtr> playerCardList;
    std::vector<CardPtr> selectedCardList;
    PlayCardTypeEnum currentCardType = PlayCardTypeEnum::Null;
    bool hideFirstCard = false;
    bool probHideCard = false;
    bool isPlayCardDealt = false;
    bool playCardBackHideCard = false;
    bool mustPlayFiveCard = false;
    bool unablePlayRepeatCardType = false;
    bool mustPlayOneCardType = false;
    bool alwaysDealtThreeCard = false;
    bool surplusOnePlayCard = false;
    bool playCardLoseCoin = false;
    bool cardTypeBaseRate = false;
    bool reversalHeroCard = false;
    bool saleHeroReplyCard = false;
    bool weakenCardTypeCard = false;
    bool weakenPickedCard = false;
    bool alwaysClickOneCard = false;
    bool randomHeroDisabled = false;
    bool disabledBoss = false;
    bool bossFoldCountZero = false;
    std::vector<int32_t> hideCardList;
    std::vector<int32_t> weakenCardList;
    std::vector<HeroInfoPtr> disabledHeroList;
    std::vector<PlayCardTypeEnum> playCardType;
    OrderedMap<std::string, int32_t> roundWinDes;
    PlayCardTypeEnum curCardId = PlayCardTypeEnum::Null;
    bool initIsRefreshBattleUI = false;
    int32_t roundGold = 0;
    int32_t leftPlayCount = 0;
    int32_t interest = 0;
    int32_t heroGold = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Wait(double seconds);
    // Cards a refill deals: three under the boss rule, else what the hand lacks.
    int32_t RefillCount() const;
    void SaveHand() const;
    // Adds dealt cards to the hand one by one, then stores the hand.
    engine::Routine DealInto(std::vector<int32_t> ids);
    // The walk over the run's tributes of one moment: a fired tribute leaves the list, so the same
    // position is examined again; one that stays is passed over.
    static void FireTributes(int32_t eventType);
    void ApplySettlementGains(const RoundData& data);
    void HeroPass(ScoreRecorder& steps, int32_t rowMoment, bool withIndex, PlayCardTypeEnum type,
                  const std::vector<CardPtr>& cards);
    void OneCardScore(ScoreRecorder& steps, const std::vector<CardPtr>& originalArr, int32_t index, bool againTrigger);
    // The held cards' effects of a won round (the gold cards pay, the blue seals give their chart), their
    // display recorded into steps.
    void HeldCardsAtWin(ScoreRecorder& steps);
    static void RemoveLeavingHeroes();
    void FinishWonFightOnResume();
    void StoreWonPlay(PlayCardTypeEnum type, const engine::BigInteger& score) const;
    void RestoreWonPlay();

    // What the held cards did at the win, shown before the city falls.
    std::vector<ScoreStep> heldCardsShown;
    int32_t winRuondAllCoin = 0;
    bool finishingWonFight = false;
    engine::BigInteger playScoreTotal;
    engine::BigInteger playRateTotal;
};
