/*
 * Lets a panel close itself by its id and switch its own object on or off.
 */
#include "ui/panels/UIBase.h"

#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/UIManager.h"

void UIBase::CloseUI(bool playSound)
{
    // The panel may be destroyed by this call, so nothing after it touches a member.
    UIManager::Instance().Close(uiID);
    if (!playSound) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect(AudioConst::Button_Close);
}

void UIBase::SetVisible(bool b)
{
    Object().SetActive(b);
}
