/*
 * Separates asking for a scene from building it: loadScene only stores a name, and applyPending
 * later passes it to loadNow, which empties the scene root and builds there.
 */
#include "platform/core/SceneManager.h"

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/TemplateLoader.h"
#include "platform/core/View.h"
#include "platform/services/Log.h"

SceneManager::SceneManager(Resources& resources, View& sceneRoot)
    : resources_(resources), sceneRoot_(sceneRoot) {}

void SceneManager::loadScene(const std::string& name) {
    pending_ = name;
}

void SceneManager::applyPending() {
    if (!pending_)
        return;
    std::string name = std::move(*pending_);
    // Emptied before loading, so that a request made during the build is kept for the next call
    // and not wiped afterwards.
    pending_.reset();
    loadNow(name);
}

void SceneManager::loadNow(const std::string& name) {
    clearScene();
    // Set before the build and kept even if it fails.
    current_ = name;
    Log::info("loading scene {}", name);
    if (!TemplateLoader(resources_).buildScene(scenePath(name), sceneRoot_))
        Log::error("scene {} could not be built from {}; the scene is empty", name,
                   scenePath(name));
}

void SceneManager::clearScene() {
    // Taken first: destroy callbacks may add or remove roots while this runs.
    std::vector<Ref<View>> roots;
    for (const auto& root : sceneRoot_.children())
        roots.emplace_back(root.get());
    for (const auto& root : roots) {
        // A root destroyed by an earlier root's callback reads null here and is skipped.
        if (root)
            root->destroy();
    }
}
