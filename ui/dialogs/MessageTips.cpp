/*
 * Each message starts a fade whose end hands the toast back to the panel manager for reuse.
 * SetMessage leaves the alpha alone, so a reused toast, faded to 0, needs SetAlpha first to be
 * seen.
 */
#include "ui/dialogs/MessageTips.h"

#include "engine/scene/Properties.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/CanvasGroup.h"
#include "ui/panels/UIManager.h"

void MessageTips::Deserialize(const engine::Properties& properties)
{
    properties.Read("text", text);
    properties.Read("canvasGroup", canvasGroup);
}

void MessageTips::SetMessage(const std::string& message)
{
    if (engine::Text* label = text.Get()) label->SetText(message);
    // Stops the fade of an earlier message, which could otherwise send the toast to the pool too
    // early.
    fade.Kill();
    engine::Handle<MessageTips> self(this);
    engine::Sequence sequence = engine::Sequence::Create();
    if (canvasGroup) sequence.Append(engine::Tween::Fade(canvasGroup, 0.f, FadeSeconds));
    // Placed at a fixed 2 s, so a toast without a canvas group still goes back.
    sequence.InsertCallback(FadeSeconds, [self] {
        if (MessageTips* tips = self.Get()) UIManager::Instance().AddMessageTipsToPool(tips);
    });
    sequence.LinkTo(self);
    fade = sequence;
}

void MessageTips::SetAlpha(float alpha)
{
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

float MessageTips::Alpha() const
{
    const engine::CanvasGroup* group = canvasGroup.Get();
    return group ? group->Alpha() : 1.f;
}

std::string MessageTips::Message() const
{
    const engine::Text* label = text.Get();
    return label ? label->GetText() : std::string();
}

void MessageTips::OnDestroy()
{
    fade.Kill();
}
