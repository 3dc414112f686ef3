#pragma once
// A toast: shows its text and fades out over 2 s, then goes back to the panel manager's idle stack.
// Template properties: "text" (the Text), "canvasGroup" (the group that fades).
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

class MessageTips : public engine::Component {
public:
    static constexpr float FadeSeconds = 2.f;

    engine::Handle<engine::Text> text;
    engine::Handle<engine::CanvasGroup> canvasGroup;

    void SetMessage(const std::string& message);
    void SetAlpha(float alpha);
    float Alpha() const;
    std::string Message() const;

protected:
    void Deserialize(const engine::Properties& properties) override;
    void OnDestroy() override;

private:
    engine::TweenHandle fade;
};
