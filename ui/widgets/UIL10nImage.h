#pragma once
// A picture in the current language: the UIImageList on the same object holds one sprite per
// language (CN, CN_TW, JP, US), shown when made and at every language change.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/widgets/UIImageList.h"

class UIL10nImage : public engine::Component {
public:
    engine::Handle<UITools::UIImageList> imgList;
    void UpdateImage();

protected:
    void Awake() override;
};
