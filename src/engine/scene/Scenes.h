#pragma once

#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Template.h"

namespace engine {

enum class LoadMode {
    Single,  ///< Replaces every loaded scene.
    Beside,
};

/// A scene load under way.
struct SceneLoad {
    /// The progress at which the scene is ready and waits only for `allowActivation`.
    static constexpr float kReady = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// The scenes that can be loaded and those that are. Loads and unloads take effect in the order they were
/// asked for, at the start of a frame.
class Scenes : public System {
public:
    /// Does a scene's slow work (files, parsing) off the main thread, and gives the builder that uses it.
    using Preparer = std::function<Builder()>;

    void Register(const std::string& name, Builder build);
    void RegisterPrepared(const std::string& name, Preparer prepare);

    /// The scene is there in the next frame. Both throw for an unknown name.
    void Load(const std::string& name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name, LoadMode mode = LoadMode::Single);

    /// Stops and joins the scene's workers before anything is destroyed.
    void Unload(const std::string& name);

    bool IsLoaded(const std::string& name) const;

    /// The root of the scene that was loaded last; with none, the engine's root.
    Object& ActiveRoot() const;

    /// Takes an object out of its scene, so that it survives every change of scene.
    static void KeepAcrossScenes(Object& object);

    Signal<const std::string&> sceneLoaded;
    Signal<const std::string&> sceneUnloaded;

private:
    friend class Engine;

    struct Change : SceneLoad {
        std::string name;
        bool unload = false;
        LoadMode mode = LoadMode::Single;
        Builder build;
        std::exception_ptr error;
    };

    const Preparer& PreparerOf(const std::string& name) const;
    std::shared_ptr<Change> Queue(const std::string& name, LoadMode mode);
    static Routine Prepare(std::shared_ptr<Change> change, Preparer prepare);
    void ApplyChanges();
    void Activate(const Change& change);
    void UnloadNow(const std::string& name);

    std::map<std::string, Preparer> known_;
    std::deque<std::shared_ptr<Change>> changes_;
    std::vector<Handle<Object>> loaded_;
};

}  // namespace engine
