#pragma once
// The prologue (2): three picture-and-caption pairs slide in one after another (each picture moves
// right and its caption left by the same amount), and 5 s after the showing the first-game screen opens.
// Template properties: "rtf1", "rtf2", "rtf3", "txtRtf1", "txtRtf2", "txtRtf3".
#include <array>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/UIBase.h"

class UIProloguePanel : public UIBase {
public:
    static constexpr uint32_t FirstGameDelayMs = 5000;

    engine::Handle<engine::SceneObject> rtf1, rtf2, rtf3, txtRtf1, txtRtf2, txtRtf3;
    float time1 = 0, time2 = 0, time3 = 0;

    void Init() override {}
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override {}

protected:
    void Deserialize(const engine::Properties& properties) override;
    void Update() override;
};
