#pragma once
// A kind button of the book panel: its label, its kind, and a normal and a selected look.
// Template properties: "mImageList" (UIImageList: 0 normal, 1 selected), "mButton" (Button),
// "mButtonName" (Text).
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "screens/lobby/book/UIBookData.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace UITools {
class UIImageList;
}

class UIBookButton : public engine::Component {
public:
    engine::Handle<UITools::UIImageList> mImageList;
    engine::Handle<engine::Button> mButton;
    engine::Handle<engine::Text> mButtonName;
    std::function<void()> mAction;
    EBookType mEBookType = EBookType::Hero;

    void SetData(const std::string& name, EBookType ebookType, std::function<void()> action);
    void RefreshImageStatus(EBookType ebookType);
    void OnClickButton();
    void Dispose();

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    int clickBinding = -1;
};
