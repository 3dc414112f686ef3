#pragma once
// A fresh scene with the UI root and the widget layer installed, driven by the UI test driver
// (headless 540 x 960, canvas scale 0.5, fixed 1/60 s frames), silent audio and no tweens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/UiDriver.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Widgets.h"

class WidgetFixture : public ::testing::Test {
protected:
    WidgetFixture()
    {
        engine::Log::SetEcho(false);
        logHook = engine::Log::AddHook([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception) errors.push_back(message);
        });
        scene = std::make_unique<engine::Scene>();
        driver = std::make_unique<engine::UiDriver>();
        engine::EventSystem::Reset();
        engine::Input::Reset();
        engine::TweenManager::Instance().Clear();
        engine::Audio::Instance().Init(engine::AudioMode::Silent);
        engine::InstallWidgets();
        // Clones (dropdown lists) copy only components of registered types.
        if (!engine::IsComponentRegistered("Image")) engine::RegisterComponent<engine::Image>("Image");
        if (!engine::IsComponentRegistered("Text")) engine::RegisterComponent<engine::Text>("Text");
        root = engine::CreateUiRoot();
        layer = root->Find("0");
    }
    // The scene goes before the fixtures' members: widgets destroyed with it may still call their
    // listeners (a focused input field ends its edit).
    void TearDown() override { scene.reset(); }
    ~WidgetFixture() override
    {
        engine::TweenManager::Instance().Clear();
        engine::EventSystem::Reset();
        engine::Input::Reset();
        scene.reset();
        driver.reset();
        engine::Log::RemoveHook(logHook);
        engine::Log::SetEcho(true);
    }

    // An object centred at `pos` (reference units from its parent's centre) of `size`, with an Image.
    engine::SceneObject* Box(engine::SceneObject* parent, const std::string& name, engine::Vector2 pos,
                             engine::Vector2 size, engine::Color color = engine::Color::White())
    {
        engine::SceneObject* obj = engine::SceneObject::Create(name, parent);
        obj->Rect().SetAnchoredPosition(pos);
        obj->Rect().SetSizeDelta(size);
        obj->AddComponent<engine::Image>()->SetColor(color);
        return obj;
    }
    // A plain object (no graphic).
    engine::SceneObject* Node(engine::SceneObject* parent, const std::string& name, engine::Vector2 pos,
                              engine::Vector2 size)
    {
        engine::SceneObject* obj = engine::SceneObject::Create(name, parent);
        obj->Rect().SetAnchoredPosition(pos);
        obj->Rect().SetSizeDelta(size);
        return obj;
    }
    engine::Text* Label(engine::SceneObject* parent, const std::string& name, const std::string& text)
    {
        engine::SceneObject* obj = engine::SceneObject::Create(name, parent);
        obj->Rect().SetAnchorMin({0.f, 0.f});
        obj->Rect().SetAnchorMax({1.f, 1.f});
        obj->Rect().SetSizeDelta({0.f, 0.f});
        auto* t = obj->AddComponent<engine::Text>();
        t->SetText(text);
        t->SetFontSize(40.f);
        return t;
    }

    std::vector<std::string> errors;
    int logHook = 0;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::UiDriver> driver;
    engine::SceneObject* root = nullptr;
    engine::SceneObject* layer = nullptr;
};
