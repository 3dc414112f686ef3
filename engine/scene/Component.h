#pragma once
// A behaviour attached to a scene object, with lifecycle hooks the scene calls.
//
// Hook order for one component: Awake (once, inside AddComponent or instantiation, as soon as the
// object is active in the hierarchy), OnEnable (each time it becomes enabled and active), Start (once,
// in the update phase, before its first Update), Update, LateUpdate, OnDisable, OnDestroy (inside the
// Destroy call, after OnDisable; Awake must have run). A component whose object was never active gets
// neither Awake nor OnDestroy. Every hook runs inside engine::Guard.
//
// Routines hosted here stop when the component is destroyed or its object goes inactive in the
// hierarchy; disabling only the component leaves them running.
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace engine {

class SceneObject;
class Properties;
class CloneMap;
namespace detail {
struct ComponentSource;
}

class Component : public Trackable {
public:
    Component() = default;
    ~Component() override;

    SceneObject& Object() const { return *owner; }
    // The registered type name (see ComponentRegistry.h); empty for unregistered types.
    std::string_view TypeName() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    // Enabled, and the object is active in the hierarchy: the component is receiving updates.
    bool IsActiveAndEnabled() const;

    // Runs the routine to its first wait now. Refused (logged, empty handle) when the object is inactive.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Reads the properties a template gives this component; runs before Awake.
    virtual void Deserialize(const Properties& /*properties*/) {}
    // When a live object is cloned (Instantiate(const SceneObject&)), the copy gets its template
    // properties through Deserialize first, then this call with the original, so a component can copy
    // the state it was given by code. Map references through `map` so those inside the clone point into
    // it. Runtime listeners and other callbacks are better left uncopied. Runs before Awake.
    virtual void CopyFrom(const Component& /*original*/, const CloneMap& /*map*/) {}

private:
    friend class SceneObject;
    friend class Scene;
    friend struct SceneAccess;

    SceneObject* owner = nullptr;
    std::shared_ptr<const detail::ComponentSource> source;  // the template data it was made from, for clones
    bool enabled = true;
    bool awoken = false;
    bool enableSent = false;  // OnEnable ran and OnDisable has not yet
    bool started = false;
    bool destroyed = false;
    bool syncing = false;  // its hooks are being brought in line with its state
};

}  // namespace engine
