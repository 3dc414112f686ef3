/*
 * Draws one dot in two stages. SetData fixes everything that depends on position and unlock state,
 * then calls RefreshUI, which only shows or hides the selection marker. The owning view calls
 * RefreshUI alone when the selection changes.
 */
#include "screens/lobby/stages/UIProcessItem.h"

#include "battle/run/DifficultyManager.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UIImageList.h"

namespace {

// A template part that is not set is skipped, here and in Pick.
void Show(const engine::Handle<engine::SceneObject>& object, bool on)
{
    if (engine::SceneObject* o = object.Get()) o->SetActive(on);
}

void Pick(const engine::Handle<UITools::UIImageList>& list, int index)
{
    if (UITools::UIImageList* l = list.Get()) l->SetData(index, true);
}

}  // namespace

void UIProcessItem::Deserialize(const engine::Properties& p)
{
    p.Read("difficutltyBg", difficutltyBg);
    p.Read("line", line);
    p.Read("point", point);
    p.Read("completeLine", completeLine);
    p.Read("difficultyLb", difficultyLb);
    p.Read("imageList", imageList);
    p.Read("pointImgList", pointImgList);
    p.Read("curPointImgList", curPointImgList);
}

void UIProcessItem::SetData(int difficultyId, int processStatus, engine::Vector2 position)
{
    const DifficultyManager& difficulties = DifficultyManager::Instance();
    mDifficultyId = difficultyId;
    if (engine::Text* label = difficultyLb.Get()) label->SetText(difficulties.GetColorDiff(difficultyId));
    Pick(imageList, processStatus);
    // The last dot has no next one, so neither its connector nor the completed overlay is shown.
    Show(line, processStatus != 1);
    Object().Rect().SetAnchoredPosition(position);
    const bool unlocked = difficulties.CanChallenge(difficultyId);
    Show(completeLine, processStatus != 1 && unlocked);
    // Index 0 is the unlocked picture and 1 the locked one, in both lists.
    Pick(pointImgList, unlocked ? 0 : 1);
    Pick(curPointImgList, unlocked ? 0 : 1);
    RefreshUI();
}

void UIProcessItem::RefreshUI()
{
    // Compares against the current selection on each call, so refreshing all dots also clears the
    // marker of the previous one.
    const bool selected = mDifficultyId == DifficultyManager::Instance().CurDifficulty();
    Show(difficutltyBg, selected);
    Show(point, selected);
}
