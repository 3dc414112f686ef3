/*
 * Edits a working copy of the settings record. Show loads the copy and sets the sliders from it,
 * the slider handlers write each new value into it and apply it to the audio at once, and Hide
 * saves it. Show therefore has to come before Hide, or default settings would be saved.
 * ChangeAccount is a separate path that ends the session and closes the panel.
 */
#include "screens/account/UIMainOptionPanel.h"

#include "core/audio/AudioManager.h"
#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "core/shell/GameShell.h"
#include "engine/scene/Properties.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "net/NetManager.h"

void UIMainOptionPanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("btnChangeAccount", btnChangeAccount);
    properties.Read("adSlider", adSlider);
    properties.Read("effectSlider", effectSlider);
}

void UIMainOptionPanel::Init()
{
    if (engine::Button* account = btnChangeAccount.Get())
        accountListener = account->onClick.AddListener(this, [this] { ChangeAccount(); });
    if (engine::Slider* music = adSlider.Get())
        musicListener = music->onValueChanged.AddListener(this, [this](float value) {
            // Kept in the copy even when there is no AudioManager, so the value is still saved.
            gameSettingSaveData.volume = value;
            if (AudioManager* audio = AudioManager::Instance()) audio->SetSoundVolume(value);
        });
    if (engine::Slider* effect = effectSlider.Get())
        effectListener = effect->onValueChanged.AddListener(this, [this](float value) {
            gameSettingSaveData.effVolume = value;
            if (AudioManager* audio = AudioManager::Instance()) audio->SetEffectVolume(value);
        });
}

void UIMainOptionPanel::Dispose()
{
    if (engine::Button* account = btnChangeAccount.Get()) account->onClick.RemoveListener(accountListener);
    if (engine::Slider* music = adSlider.Get()) music->onValueChanged.RemoveListener(musicListener);
    if (engine::Slider* effect = effectSlider.Get()) effect->onValueChanged.RemoveListener(effectListener);
    // Comes after the listeners are gone, and leaves no values of the old record in the panel.
    gameSettingSaveData = GameSettingSaveData{};
}

void UIMainOptionPanel::Show(const engine::Args&)
{
    gameSettingSaveData = PlayerDataManager::Instance().GetGameSettingSaveData();
    // Copies first: a slider's handler writes the record while the other value is still to be set.
    const float volume = gameSettingSaveData.volume, effVolume = gameSettingSaveData.effVolume;
    if (engine::Slider* music = adSlider.Get()) music->SetValue(volume);
    if (engine::Slider* effect = effectSlider.Get()) effect->SetValue(effVolume);
}

void UIMainOptionPanel::Hide()
{
    // Writes the whole record, not just the two volumes, so a setting saved elsewhere while this
    // panel was open is replaced by the value loaded in Show.
    PlayerDataManager::Instance().SaveByJsonEx(PlayerDataConst::GameSettingSaveData, gameSettingSaveData);
}

void UIMainOptionPanel::ChangeAccount()
{
    RyxDebug::Log("退出登录");
    // The old token dies on the server, not only on this device.
    if (NetManager* net = NetManager::Instance()) net->LoginOut();
    if (GameShell* shell = GameShell::Current()) {
        // Set before the state changes, so that a login panel shown by that change already finds
        // the flag; its Show then skips the automatic login, which would otherwise sign the saved
        // account in again.
        shell->SetChangeAccount(true);
        shell->ChangeGameStatus(EGameState::Login);
    }
    CloseUI(true);
}
