/*
 * Keeps a label in step with the current language, once in Awake and again from the
 * language-change callback.
 */
#include "ui/widgets/UIL10nText.h"

#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/language/LanguageManager.h"

void UIL10nText::Deserialize(const engine::Properties& properties)
{
    properties.Read("id", id);
}

void UIL10nText::Awake()
{
    // Must come before UpdateText, which writes through this handle and does nothing while it is
    // empty.
    text = Object().GetComponent<engine::Text>();
    UpdateText();
    engine::Handle<UIL10nText> self(this);
    LanguageManager::Instance().AddChangeLanguageCallback(self, [self] {
        if (UIL10nText* label = self.Get()) label->UpdateText();
    });
}

void UIL10nText::UpdateText()
{
    if (id <= 0) return;
    if (engine::Text* label = text.Get()) label->SetText(LanguageManager::Instance().GetText(id));
}
