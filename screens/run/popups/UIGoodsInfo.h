#pragma once
// Panel 7: the name, picture and description of any run item by kind and id. Arguments: the kind and
// the id. The backdrop closes it.
#include <string>

#include "content/shop/EItemType.h"
#include "engine/scene/Handle.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIGoodsInfo : public UIBase {
public:
    engine::Handle<engine::Image> goodsImg;
    engine::Handle<engine::Text> nameTxt, desTxt;
    engine::Handle<engine::Button> closeBg;

    void Init() override;
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override;

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    void ShowText(const std::string& name, const std::string& description);
    void ShowAtlasPicture(EItemType kind, const std::string& sprite);
    void ShowPortrait(const std::string& picture);
    void ClearPicture();
    int closeListener = 0;
    int showRequest = 0;
};
