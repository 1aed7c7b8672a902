/*
 * Builds the services and the two view roots, then drives them one frame at a time. The
 * constructor creates each service after those it is handed, and the destructor empties the tree
 * before the members go. Within a step, updates run from a list gathered beforehand, and drawing
 * comes after updates, tweens and scene changes, so the picture shows their results. A static
 * pointer lets other code reach the running engine.
 */
#include "platform/core/Engine.h"

#include <exception>
#include <stdexcept>

#include "platform/core/Input.h"
#include "platform/core/RecordingAudioDevice.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TreeRenderer.h"
#include "platform/core/TweenManager.h"
#include "platform/services/Clock.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

namespace {

Engine* gCurrent = nullptr;

std::unique_ptr<View> makeRoot(const char* name) {
    auto root = std::make_unique<View>(name);
    root->setSize({GraphicsDevice::kCanvasWidth, GraphicsDevice::kCanvasHeight});
    root->setLive(true);
    return root;
}

}  // namespace

Engine::Engine(EngineConfig config) {
    // Current from the start: services and the first views may already ask for it.
    gCurrent = this;
    Log::connectRuleLog();
    graphics_ = std::move(config.graphics);
    audio_ = config.audio ? std::move(config.audio) : std::make_unique<RecordingAudioDevice>();
    store_ = std::make_unique<KeyValueStore>();
    // Either branch is true on failure; the engine is still built after the error is logged.
    if (config.dataDir.empty() ? !store_->openInMemory() : !store_->open(config.dataDir))
        Log::error("the key-value store could not be opened; nothing will be saved");
    clock_ = std::make_unique<Clock>();
    random_ = std::make_unique<Random>(config.seed);
    resources_ = std::make_unique<Resources>(config.resourceDir, graphics_.get(), audio_.get());
    sequences_ = std::make_unique<SequenceScheduler>();
    tweens_ = std::make_unique<TweenManager>();
    // The roots must exist before Input and SceneManager, which are given references to them.
    sceneRoot_ = makeRoot("Scene");
    keptRoot_ = makeRoot("Kept");
    input_ = std::make_unique<Input>(*sceneRoot_, *keptRoot_);
    scenes_ = std::make_unique<SceneManager>(*resources_, *sceneRoot_);
}

Engine::~Engine() {
    destroyTree();
    if (gCurrent == this)
        gCurrent = nullptr;
}

void Engine::destroyTree() {
    // Every component sees its disable and destroy calls while the services it may
    // use are still here.
    tweens_->killAll();
    sceneRoot_->destroy();
    keptRoot_->destroy();
    View::releaseDestroyed();
}

Engine& Engine::current() {
    // Throws rather than returning null; hasCurrent() lets a caller ask first.
    if (!gCurrent)
        throw std::logic_error("no engine is running");
    return *gCurrent;
}

bool Engine::hasCurrent() {
    return gCurrent != nullptr;
}

void Engine::keep(View& view) {
    if (view.parent() != keptRoot_.get())
        view.setParent(keptRoot_.get());
}

View* Engine::findView(const std::string& path) const {
    // An empty path gives null without asking either root; for a path found under both, the scene
    // wins.
    if (path.empty())
        return nullptr;
    if (View* found = sceneRoot_->find(path))
        return found;
    return keptRoot_->find(path);
}

void Engine::step(float dt) {
    // Counted before use, so the first step is frame 1: with drawEvery_ at 3, frames 3, 6 and 9
    // are drawn.
    ++frameCount_;
    time_ += dt;
    sequences_->beginFrame(time_);
    input_->dispatch();
    runUpdates(dt);
    sequences_->resumeTimed();
    tweens_->advance(dt);
    scenes_->applyPending();
    if (frameCount_ % static_cast<std::uint64_t>(drawEvery_) == 0)
        render();
    sequences_->resumeEndOfFrame();
    View::releaseDestroyed();
    // Saves the store could not make (a locked or full file) are tried again once a
    // second or so, never by making a frame wait.
    if (store_->hasPending() && frameCount_ % kRetrySavesEvery == 0)
        store_->retryPending();
}

void Engine::collectUpdates(View& view) {
    // An inactive view ends the descent, leaving out its whole subtree.
    if (!view.activeSelf())
        return;
    for (const auto& component : view.components()) {
        if (component->isActiveAndEnabled())
            updates_.emplace_back(component.get());
    }
    for (const auto& child : view.children())
        collectUpdates(*child);
}

void Engine::runUpdates(float dt) {
    updates_.clear();
    collectUpdates(*sceneRoot_);
    collectUpdates(*keptRoot_);
    // An earlier update may have destroyed a later component; its Ref then tests false and is
    // passed over.
    for (const auto& component : updates_) {
        if (component)
            component->runUpdate(dt);
    }
}

void Engine::render() {
    // With no graphics device this does nothing, and the rest of the step still runs.
    if (graphics_)
        renderTree(*this, *graphics_);
}
