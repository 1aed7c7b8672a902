#pragma once

#include <optional>
#include <string>

class Resources;
class View;

// Scene changes. Game code asks for a scene by name at any time; the engine carries
// the change out at its fixed point in the frame (after tweens, before drawing): the
// current scene's root views are destroyed, then "Scenes/<name>" is built under the
// scene root. Kept objects are untouched. When several changes are asked for in one
// frame the last one wins; one asked for while a scene is being built waits for the
// next frame. A missing or malformed scene file is logged and leaves an empty scene.
class SceneManager {
  public:
    SceneManager(Resources& resources, View& sceneRoot);

    void loadScene(const std::string& name);
    // The scene shown now (empty before the first load).
    const std::string& currentScene() const { return current_; }
    // The change asked for and not yet carried out, if any.
    const std::optional<std::string>& pendingScene() const { return pending_; }

    // Carries out the change asked for, if any; the engine calls it once a frame.
    void applyPending();
    // Replaces the scene at once (start-up, tools and tests).
    void loadNow(const std::string& name);

    static std::string scenePath(const std::string& name) { return "Scenes/" + name; }

  private:
    void clearScene();

    Resources& resources_;
    View& sceneRoot_;
    std::string current_;
    std::optional<std::string> pending_;
};
