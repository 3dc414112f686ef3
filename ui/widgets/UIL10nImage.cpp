/*
 * Keeps a picture in step with the current language by passing the language's number to the
 * UIImageList beside it.
 */
#include "ui/widgets/UIL10nImage.h"

#include "engine/scene/SceneObject.h"
#include "ui/language/LanguageManager.h"

void UIL10nImage::Awake()
{
    imgList = Object().GetComponent<UITools::UIImageList>();
    UpdateImage();
    engine::Handle<UIL10nImage> self(this);
    LanguageManager::Instance().AddChangeLanguageCallback(self, [self] {
        if (UIL10nImage* image = self.Get()) image->UpdateImage();
    });
}

void UIL10nImage::UpdateImage()
{
    // The language value is the list index, so the sprites must follow the language order.
    if (UITools::UIImageList* list = imgList.Get())
        list->SetData(static_cast<int>(LanguageManager::Instance().CurLang()), false);
}
