/*
 * Shows one ranking entry: its labels, a card per hero and the worn achievement badges. Show first
 * clears the cards of the last opening, fills the labels from the entry, then starts the card
 * loads, which add to ltItems as they finish. A tap on a card opens the hero tips, and a click or
 * the start of a drag hides them again. Show adds the listeners and Hide removes them, so the two
 * must be called in pairs; the cards outlive Hide and go at the next Show or in Dispose.
 */
#include "screens/lobby/rank/UIRankDetailPanel.h"

#include "battle/hands/GameCore.h"
#include "battle/run/DifficultyManager.h"
#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/assets/AaMgr.h"
#include "core/codecs/DelimitedText.h"
#include "core/helpers/EngineUtils.h"
#include "core/helpers/GameUtils.h"
#include "engine/BigInteger.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/lobby/guide/UIIntroductionDragView.h"
#include "screens/lobby/rank/LoadRow.h"
#include "screens/lobby/rank/UIRankAcheveivementItem.h"
#include "screens/run/collocation/UICollocationHeroPanel.h"
#include "ui/widgets/UICommonHeroCardItem.h"

namespace {

constexpr int32_t CampBase = 10000;

// Accepts only text that is a number to its end: "12" passes, "12a" fails although out is already
// 12 by then. The 12-character limit keeps the value within int64_t, and the catch covers text
// with no number at all.
bool ReadInt(const std::string& text, int64_t& out)
{
    if (text.empty() || text.size() > 12) return false;
    size_t used = 0;
    try {
        out = std::stoll(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == text.size();
}

}  // namespace

void UIRankDetailPanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("campLb", campLb);
    properties.Read("difficultyLb", difficultyLb);
    properties.Read("maxScoreLb", maxScoreLb);
    properties.Read("commonFormationLb", commonFormationLb);
    properties.Read("playerName", playerName);
    properties.Read("heroRoot", heroRoot);
    properties.Read("tipsPanel", tipsPanel);
    properties.Read("btn", btn);
    properties.Read("dragView", dragView);
    properties.Read("passiveTexts", passiveTexts);
    properties.Read("uIRankAcheveivementItems", uIRankAcheveivementItems);
}

// Each text is "type:level:count", with anything after a third colon ignored. From "3:2:15" and
// "5:1:20" the result is type 5, level 1. On equal counts the earlier one wins, and malformed
// texts or counts of zero or less are skipped; if nothing is left, a default HandType is returned.
UIRankDetailPanel::HandType UIRankDetailPanel::MostPlayed(const std::vector<std::string>& levelInfos)
{
    HandType best;
    int64_t bestCount = 0;
    for (const std::string& text : levelInfos) {
        const size_t first = text.find(':');
        const size_t second = first == std::string::npos ? first : text.find(':', first + 1);
        if (second == std::string::npos) continue;
        const size_t third = text.find(':', second + 1);
        int64_t type = 0, level = 0, count = 0;
        if (!ReadInt(text.substr(0, first), type) || !ReadInt(text.substr(first + 1, second - first - 1), level) ||
            !ReadInt(text.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1),
                     count))
            continue;
        if (count <= bestCount) continue;
        bestCount = count;
        best = HandType{static_cast<int32_t>(type), static_cast<int32_t>(level)};
    }
    return best;
}

void UIRankDetailPanel::DestroyCards()
{
    // A card that has already been destroyed gives a null handle and is passed over.
    for (const auto& card : ltItems) {
        if (UICommonHeroCardItem* item = card.Get()) engine::Destroy(&item->Object());
    }
    ltItems.clear();
}

void UIRankDetailPanel::Show(const engine::Args& args)
{
    if (UICollocationHeroPanel* tips = tipsPanel.Get()) tips->Object().SetActive(false);
    DestroyCards();
    // Without an entry the labels and badges stay as they were, but the listeners below are still
    // added.
    if (args.Is<S2CRankItem>(0)) {
        const S2CRankItem& entry = args.Get<S2CRankItem>(0);
        if (engine::Text* t = playerName.Get()) {
            // Turned off before the name is set, so markup typed into a player name appears as
            // plain characters.
            t->SetRichText(false);
            t->SetText(entry.name + "的成就");
        }
        const HandType hand = MostPlayed(entry.levelInfos);
        const DifficultyManager& difficulties = DifficultyManager::Instance();
        // A stage type below 2, or one the difficulty table lacks, is shown as difficulty 1.
        const int32_t difficulty =
            entry.stageType < 2 || !Table::Find<Table::TbDifficulty>(entry.stageType) ? 1 : entry.stageType;
        if (engine::Text* t = difficultyLb.Get()) t->SetText(difficulties.GetColorName(difficulty));
        // Countries are camp ids offset by CampBase: 10003 gives camp 3, while 10001, 10000 and 0
        // all give camp 1.
        const int32_t campId = entry.country - CampBase < 2 ? 1 : entry.country - CampBase;
        const Table::CampCfg* camp = Table::Find<Table::TbCamp>(campId);
        // An unknown camp falls back to row 1; if that is absent too, the label is left empty.
        if (!camp) camp = Table::Find<Table::TbCamp>(1);
        if (engine::Text* t = campLb.Get()) t->SetText(camp ? camp->Name : std::string());
        // A score that does not parse becomes a default BigInteger instead of stopping the panel.
        const engine::BigInteger score = engine::BigInteger::TryParse(entry.score).value_or(engine::BigInteger());
        if (engine::Text* t = maxScoreLb.Get()) t->SetText(GameUtils::GetNumFormatChina(score));
        const auto type = static_cast<PlayCardTypeEnum>(hand.type < 2 ? 1 : hand.type);
        if (engine::Text* t = commonFormationLb.Get())
            t->SetText(GameCore::CardTypeMap(type) + "(等级" + std::to_string(hand.level) + ")");

        engine::SceneObject* root = heroRoot.Get();
        if (root) root->SetActive(!entry.heroes.empty());
        engine::Handle<UIRankDetailPanel> self(this);
        for (int32_t heroId : entry.heroes) {
            // Heroes missing from the hero table get no card.
            if (!root || !Table::Find<Table::TbHero>(heroId)) continue;
            LoadRow<UICommonHeroCardItem>(UICommonHeroCardItem::AssetPath, root,
                                          [self, heroId](UICommonHeroCardItem* item) {
                                              // The load can finish after the panel is gone, so
                                              // the panel is looked up again here, and once more
                                              // when the card is tapped.
                                              UIRankDetailPanel* panel = self.Get();
                                              if (!panel) return;
                                              item->SetCardOf(heroId, [self, heroId](engine::SceneObject& tapped) {
                                                  if (UIRankDetailPanel* owner = self.Get())
                                                      owner->ShowCollocationHeroInfo(heroId, tapped);
                                              });
                                              panel->ltItems.emplace_back(item);
                                          });
        }
        // All badges are hidden first, so slots used by an earlier entry do not linger when this
        // one has fewer achievements.
        for (const auto& slot : uIRankAcheveivementItems) {
            if (UIRankAcheveivementItem* badge = slot.Get()) badge->Object().SetActive(false);
        }
        // Stops at the shortest of the achievement list, the slots and MaxAchievements.
        for (size_t i = 0; i < entry.achList.size() && i < uIRankAcheveivementItems.size() && i < MaxAchievements;
             ++i) {
            UIRankAcheveivementItem* badge = uIRankAcheveivementItems[i].Get();
            if (!badge) continue;
            badge->Object().SetActive(true);
            badge->SetData(entry.achList[i]);
        }
    }
    // These texts stop taking pointer hits, so taps and drags over them reach what lies behind.
    for (const auto& handle : passiveTexts) {
        if (engine::Text* text = handle.Get()) text->SetRaycastTarget(false);
    }
    if (engine::Button* b = btn.Get()) closeListener = b->onClick.AddListener(this, [this] { OnClickClose(); });
    if (UIIntroductionDragView* drag = dragView.Get())
        dragListener = drag->OnBeginDragAction.AddListener(this, [this] { OnBeginDrag(); });
}

void UIRankDetailPanel::Hide()
{
    if (engine::Button* b = btn.Get()) b->onClick.RemoveListener(closeListener);
    if (UIIntroductionDragView* drag = dragView.Get()) drag->OnBeginDragAction.RemoveListener(dragListener);
}

void UIRankDetailPanel::Dispose()
{
    DestroyCards();
}

void UIRankDetailPanel::ShowCollocationHeroInfo(int32_t heroId, engine::SceneObject& card)
{
    if (UICollocationHeroPanel* tips = tipsPanel.Get()) tips->ShowHero(heroId, card);
}

// Closes only the hero tips; the detail panel itself stays open.
void UIRankDetailPanel::OnClickClose()
{
    if (UICollocationHeroPanel* tips = tipsPanel.Get()) tips->Object().SetActive(false);
}

void UIRankDetailPanel::OnBeginDrag()
{
    if (UICollocationHeroPanel* tips = tipsPanel.Get()) tips->Object().SetActive(false);
}
