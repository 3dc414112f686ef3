/*
 * Fills the tip's two texts and places it next to the target object.
 */
#include "screens/run/popups/UICollocationHeroPanel.h"

#include "engine/scene/Properties.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"

void UICollocationHeroPanel::Deserialize(const engine::Properties& p)
{
    p.Read("title", title);
    p.Read("des", des);
}

void UICollocationHeroPanel::RankInit(const std::string& titleText, const std::string& desText, int,
                                      engine::SceneObject& target)
{
    if (engine::Text* t = title.Get()) t->SetText(titleText);
    if (engine::Text* t = des.Get()) t->SetText(desText);
    // Over the card first, then beside it on the wider side of the screen.
    engine::SetWorldPosition(Object(), engine::WorldPosition(target));
    const engine::Vector2 at = Object().Rect().AnchoredPosition();
    // Half of both widths plus a gap of 10 keeps the two apart. With widths 300 and 100 that is
    // 150 + 50 + 10 = 210, so a card at x 200 puts the tip at -10, and one at -200 puts it at 10.
    const float half = engine::RectSize(Object()).x / 2 + engine::RectSize(target).x / 2 + 10;
    Object().Rect().SetAnchoredPosition({at.x > 0 ? at.x - half : at.x + half, at.y});
}
