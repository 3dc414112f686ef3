/*
 * StartCoinPos resets and dresses the icons and makes the pile active, then ShowCoinbarPileEffect
 * starts the routine that launches them one by one. They must be called in that order, since the
 * icons keep the zero scale of their last flight until they are launched. The active flag doubles
 * as the busy mark: it is set at the start and cleared when the routine ends.
 */
#include "ui/coins/CoinbarPileEffect.h"

#include <algorithm>

#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSource.h"
#include "ui/coins/CoinbarEffect.h"

void CoinbarPileEffect::Deserialize(const engine::Properties& properties)
{
    properties.Read("coinLayer", coinLayer);
    properties.Read("coinSprite", coinSprite);
}

void CoinbarPileEffect::StartCoinPos(MoneyEnum moneyEnum)
{
    int sprite = 1;  // gold bars, also for any value outside the enum
    float tilt = 0.f;
    bool keep = false;
    if (moneyEnum == MoneyEnum::ZuanShi) sprite = 2;
    if (moneyEnum == MoneyEnum::LanXingFu) sprite = 3;
    if (moneyEnum == MoneyEnum::MianGuangQuan) {
        sprite = 4;
        tilt = 50.f;
    }
    if (moneyEnum == MoneyEnum::Exp || moneyEnum == MoneyEnum::GouWuKa) keep = true;
    // A sprite list that is too short gives an empty name, and the icons then keep their present
    // picture.
    const std::string name = sprite < static_cast<int>(coinSprite.size()) ? coinSprite[sprite] : std::string();
    if (!keep) dressed = name;
    for (const auto& icon : coinLayer) {
        engine::SceneObject* object = icon.Get();
        if (!object) continue;
        object->Rect().SetLocalScale({0, 0, 0});
        object->SetActive(true);
        object->Rect().SetLocalEulerAngles({0, 0, 0});
        // Experience and shopping cards leave the sprite as it was and are shown untilted.
        if (keep) continue;
        object->Rect().SetLocalEulerAngles({0, 0, tilt});
        engine::Handle<engine::Image> image = object->GetComponent<engine::Image>();
        if (image && !name.empty()) {
            // The sprite may be found later, so the callback holds a handle and does nothing if
            // the image is gone by then.
            engine::SpriteSource::Resolve(name, [image](engine::SpritePtr found) {
                if (engine::Image* target = image.Get()) target->SetSprite(found);
            });
        }
    }
    Object().Rect().SetAnchoredPosition(StartAnchor);
    Object().SetActive(true);
}

void CoinbarPileEffect::ShowCoinbarPileEffect(engine::Vector3 startPoint, engine::Handle<engine::SceneObject> targetTar)
{
    StartRoutine(BeginCoinbarMove(startPoint, targetTar));
}

engine::Routine CoinbarPileEffect::BeginCoinbarMove(engine::Vector3 startPoint,
                                                    engine::Handle<engine::SceneObject> targetTar)
{
    const int count = static_cast<int>(coinLayer.size());
    for (int i = 0; i < count; ++i) {
        if (engine::SceneObject* icon = coinLayer[i].Get()) {
            if (CoinbarEffect* effect = icon->GetComponent<CoinbarEffect>())
                effect->CoinbarEffectAni(startPoint, targetTar);
        }
        co_await engine::WaitSeconds(0.05);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect(AudioConst::Get_Coin);
    // Waits until about 1 s after the first launch, when that icon arrives. With 10 icons the
    // launches take 0.5 s and this wait the other 0.5 s; from 20 icons on it is 0.
    co_await engine::WaitSeconds(std::max(0.0, 1.0 - 0.05 * count));
    // Each pulse takes 0.1 s, so 10 icons give 5 pulses in 0.5 s, which also covers the icons
    // still in flight. An odd icon adds no pulse.
    for (int pulse = 0; pulse < count / 2; ++pulse) {
        engine::Tween::Scale(targetTar, 1.5f, 0.05f);
        co_await engine::WaitSeconds(0.05);
        engine::Tween::Scale(targetTar, 1.f, 0.05f);
        co_await engine::WaitSeconds(0.05);
    }
    Object().SetActive(false);
}
