/*
 * Fills one challenger row from an attempt record; the row keeps no copy of it, so each change
 * needs a new call of RefreshSeedBattlePeople.
 */
#include "screens/lobby/seeds/SeedBattlePeople.h"

#include <string>

#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/lobby/common/AvatarImage.h"

void SeedBattlePeople::Deserialize(const engine::Properties& properties)
{
    properties.Read("numberTxt", numberTxt);
    properties.Read("headFraneImg", headFraneImg);
    properties.Read("nameTxt", nameTxt);
    properties.Read("levelTxt", levelTxt);
    properties.Read("winObj", winObj);
    properties.Read("loseObj", loseObj);
    properties.Read("battleingObj", battleingObj);
}

void SeedBattlePeople::RefreshSeedBattlePeople(const PkChlgs& attempt, int index)
{
    // All three marks go off first, because a reused row may still show the outcome of another
    // challenger.
    for (engine::SceneObject* mark : {winObj.Get(), loseObj.Get(), battleingObj.Get()})
        if (mark) mark->SetActive(false);
    // The index counts from zero and the place from one, so index 0 shows "1".
    if (engine::Text* t = numberTxt.Get()) t->SetText(std::to_string(index + 1));
    AvatarImage::Show(headFraneImg, attempt.chlger.avatar, this, true);
    if (engine::Text* t = nameTxt.Get()) {
        t->SetRichText(false);
        t->SetText(attempt.chlger.name);
    }
    if (engine::Text* t = levelTxt.Get()) t->SetText(std::to_string(attempt.stage));
    // Status 2 is lost and 1 is won. Any other value counts as still playing, including the 0 that
    // a missing status is read as.
    engine::SceneObject* shown = attempt.status == 2   ? loseObj.Get()
                                 : attempt.status == 1 ? winObj.Get()
                                                       : battleingObj.Get();
    if (shown) shown->SetActive(true);
    Object().SetActive(true);
}
