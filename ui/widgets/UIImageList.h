#pragma once
// A sprite chosen by index (one per language for UIL10nImage). Template property: "sprites" (names).
// An index outside the list is logged and changes nothing.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
}

namespace UITools {

class UIImageList : public engine::Component {
public:
    std::vector<std::string> sprites;
    engine::Handle<engine::Image> image;

    void SetData(int idx, bool isSetNative);

protected:
    void Deserialize(const engine::Properties& properties) override;
};

}  // namespace UITools
