/*
 * Show cuts the line of dialogue into characters, and Update appends them to the text one by one
 * until index reaches the end and isGo goes false.
 */
#include "screens/account/UIFirstGamePanel.h"

#include "engine/Time.h"
#include "engine/Utf8.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

void UIFirstGamePanel::Deserialize(const engine::Properties& properties)
{
    properties.Read("btnStart", btnStart);
    properties.Read("txtDialog", txtDialog);
}

void UIFirstGamePanel::Show(const engine::Args&)
{
    arr.clear();
    // Cuts at UTF-8 character boundaries, since a cut by bytes would split the three-byte Chinese
    // characters.
    for (size_t at = 0; at < s.size();) {
        const engine::Utf8::Char c = engine::Utf8::Decode(s, at);
        arr.push_back(s.substr(at, c.length));
        at += c.length;
    }
    if (engine::Button* start = btnStart.Get())
        startListener = start->onClick.AddListener(this, [this] {
            UIManager::Instance().Show(UIID::UIMainPanel, {}, nullptr, true);
            CloseUI(true);
        });
}

void UIFirstGamePanel::Hide()
{
    if (engine::Button* start = btnStart.Get()) start->onClick.RemoveListener(startListener);
}

void UIFirstGamePanel::Update()
{
    if (!isGo) return;
    lastTime += static_cast<float>(engine::Time::DeltaTime());
    if (lastTime <= LetterSeconds) return;
    // The excess is dropped, not carried over: with frames of 0.09 s a letter falls due at 0.27 s,
    // and counting restarts from 0.
    lastTime = 0;
    if (index < arr.size())
        if (engine::Text* dialog = txtDialog.Get()) dialog->SetText(dialog->GetText() + arr[index]);
    ++index;
    if (index >= arr.size()) isGo = false;
}
