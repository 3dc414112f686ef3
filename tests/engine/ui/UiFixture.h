#pragma once
// A fresh scene with the UI root, a 540 x 960 headless output (scale 0.5: a 1080 x 1920 canvas) and
// clean input state, plus helpers to build boxes and to press through the real input path.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

class UiFixture : public ::testing::Test {
protected:
    UiFixture()
    {
        engine::Log::SetEcho(false);
        logHook = engine::Log::AddHook([this](const std::string& message, const std::string&, engine::LogType type) {
            logged.push_back({type, message});
        });
        scene = std::make_unique<engine::Scene>();
        output = engine::CreateHeadlessRenderer(540, 960);
        engine::Screen::SetOutput(output.get());
        engine::EventSystem::Reset();
        engine::Input::Reset();
        root = engine::CreateUiRoot();
        layer = root->Find("0");
    }
    ~UiFixture() override
    {
        engine::EventSystem::Reset();
        engine::Input::Reset();
        scene.reset();
        engine::Screen::SetOutput(nullptr);
        output.reset();
        engine::Log::RemoveHook(logHook);
        engine::Log::SetEcho(true);
    }

    // A box centred at `pos` (reference units from the layer's centre) of `size`, with an Image.
    engine::SceneObject* Box(engine::SceneObject* parent, const std::string& name, engine::Vector2 pos,
                             engine::Vector2 size, engine::Color color = engine::Color::White())
    {
        engine::SceneObject* obj = engine::SceneObject::Create(name, parent);
        obj->Rect().SetAnchoredPosition(pos);
        obj->Rect().SetSizeDelta(size);
        obj->AddComponent<engine::Image>()->SetColor(color);
        return obj;
    }

    // Screen point (y up) of a reference point relative to the canvas centre.
    static engine::Vector2 ScreenOf(engine::Vector2 ref) { return {270 + ref.x * 0.5f, 480 + ref.y * 0.5f}; }
    // Output pixel (y down) colour at a reference point.
    std::uint32_t PixelAt(engine::Vector2 ref)
    {
        engine::Vector2 s = ScreenOf(ref);
        return output->ReadPixel(static_cast<int>(s.x), 960 - 1 - static_cast<int>(s.y));
    }
    void Render() { engine::UiSystem::RenderFrame(*output); }

    void Send(engine::InputEvent::Kind kind, engine::Vector2 ref)
    {
        engine::InputEvent e;
        e.kind = kind;
        e.position = ScreenOf(ref);
        engine::Input::Inject(e);
        engine::Input::ProcessFrame();
    }
    void Down(engine::Vector2 ref) { Send(engine::InputEvent::Kind::PointerDown, ref); }
    void Move(engine::Vector2 ref) { Send(engine::InputEvent::Kind::PointerMove, ref); }
    void Up(engine::Vector2 ref) { Send(engine::InputEvent::Kind::PointerUp, ref); }

    struct Logged {
        engine::LogType type;
        std::string message;
    };
    std::vector<Logged> logged;
    int logHook = 0;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Renderer> output;
    engine::SceneObject* root = nullptr;
    engine::SceneObject* layer = nullptr;
};
