#pragma once
// Owns every running tween and advances them once a frame with the frame clock.
// Tweens made during the update (in a callback) first move in the next frame.
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class TweenCore;

class TweenManager {
public:
    static TweenManager& Instance();
    // Adds the tween phase to the frame loop (once): game time, and real time for the tweens that
    // ignore the time scale. The first tween made installs it too.
    static void Install();

    void Add(std::shared_ptr<TweenCore> tween);
    // A tween put into a sequence is owned by the sequence from then on.
    void Adopt(const TweenCore* tween);

    // Scaled delta for ordinary tweens, unscaled for those that ignore the time scale.
    void Update(float deltaTime, float unscaledDeltaTime);

    int Kill(std::string_view id, bool complete = false);
    int Kill(int id, bool complete = false);
    int KillTarget(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    // Drops every tween without callbacks (test reset).
    void Clear();

    int ActiveCount() const;

private:
    template <class Pred>
    int KillWhere(Pred pred, bool complete);
    // Logs a tween whose step threw, naming its ids and owner, and kills it.
    void Fail(TweenCore& tween, const char* message);

    std::vector<std::shared_ptr<TweenCore>> tweens;
    std::vector<std::shared_ptr<TweenCore>> pending;
    bool updating = false;
};

}  // namespace engine
