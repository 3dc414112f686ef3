#pragma once
// The run's statistics as the final win panel and the defeat panel both show them: best play, most
// played hand type, cards played, folded and bought, tavern refreshes, level reached with its
// progress bar, the round, the seed, the gold-bar reward and the player's avatar. Each panel names
// the same parts in its template and says which level and progress it shows.
#include <cstdint>

#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Component;
class Image;
class Properties;
class SceneObject;
class Text;
}  // namespace engine

struct RunStatistics {
    static constexpr float ProgressWidth = 440.f;

    engine::Handle<engine::Text> harmTxt, zhenXingTxt, soldierUseTxt, refreshTxt, soldierFoldTxt, levelTxt,
        soldierBuyTxt, roundTxt, jinTiaoTxt, seedTxt, battleLevelText;
    engine::Handle<engine::Button> copyBtn, mainUIBtn, againBtn;
    engine::Handle<engine::SceneObject> jinTiaoObj, seedObj, battleObj;
    engine::Handle<engine::Image> yellowImg, headImg;

    void Read(const engine::Properties& properties);
    // progress is clamped to 0 … 1; the marker rides the bar's fill.
    void Fill(int32_t shownLevel, float progress) const;
    // The seed block shows above the first difficulty, with the run's seed.
    void ShowSeed() const;
    void ShowGoldBars(bool shown, int64_t amount) const;
    // A picture address is downloaded; anything else is a head-table id (below 2: head 1).
    void ShowAvatar(engine::Component& owner) const;
};

namespace RunReward {
// The server configuration's reward of a finished run: the base plus the growth per endless level.
int64_t PassGoldBars(bool withEndless);
}  // namespace RunReward
