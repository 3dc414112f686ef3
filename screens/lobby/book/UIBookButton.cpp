/*
 * A tab button of the book that runs the action it was given and shows whether its kind is the
 * selected one.
 */
#include "screens/lobby/book/UIBookButton.h"

#include <utility>

#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/widgets/UIImageList.h"

void UIBookButton::Deserialize(const engine::Properties& p)
{
    p.Read("mImageList", mImageList);
    p.Read("mButton", mButton);
    p.Read("mButtonName", mButtonName);
}

void UIBookButton::SetData(const std::string& name, EBookType ebookType, std::function<void()> action)
{
    // Each call adds a listener and remembers only the newest number, so a reused button needs
    // Dispose before the next SetData.
    if (engine::Button* b = mButton.Get()) clickBinding = b->onClick.AddListener(this, [this] { OnClickButton(); });
    if (engine::Text* label = mButtonName.Get()) label->SetText(name);
    mEBookType = ebookType;
    mAction = std::move(action);
    if (UITools::UIImageList* looks = mImageList.Get()) looks->SetData(0, false);
}

void UIBookButton::RefreshImageStatus(EBookType ebookType)
{
    UITools::UIImageList* looks = mImageList.Get();
    if (!looks) return;
    // Entry 0 is set for every button and entry 1 only for the matching kind, so passing one type
    // to all buttons marks just that one.
    looks->SetData(0, false);
    if (ebookType == mEBookType) looks->SetData(1, false);
}

void UIBookButton::OnClickButton()
{
    if (mAction) mAction();
}

void UIBookButton::Dispose()
{
    if (engine::Button* b = mButton.Get(); b && clickBinding >= 0) b->onClick.RemoveListener(clickBinding);
    // With -1 a second Dispose removes nothing.
    clickBinding = -1;
}
