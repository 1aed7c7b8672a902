#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AudioDevice.h"
#include "platform/core/GraphicsDevice.h"
#include "platform/core/Ref.h"
#include "platform/core/SequenceScheduler.h"
#include "platform/core/View.h"

class Clock;
class Input;
class KeyValueStore;
class Random;
class Resources;
class SceneManager;
class TweenManager;

struct EngineConfig {
    // Folder of the packaged data (resources/).
    std::string resourceDir;
    // Folder of the saves; empty keeps the store in memory only (tests).
    std::string dataDir;
    std::uint64_t seed = 0;
    // Null: nothing is drawn (logic tests).
    std::unique_ptr<GraphicsDevice> graphics;
    // Null: a recording device that plays nothing (headless runs and tests).
    std::unique_ptr<AudioDevice> audio;
};

// The one engine of the process: owns the view tree's roots and every engine
// service, and advances the game a frame at a time. Game code reaches it through
// Engine::current().
//
// One frame (step): queued input is dispatched; every live, enabled component is
// updated (start first for new ones); sequences waiting for time or the next
// frame resume; tweens advance; a requested scene change happens; the frame is
// drawn; end-of-frame sequences resume; destroyed views are freed.
class Engine {
  public:
    // Frames between two tries of the saves the store keeps waiting.
    static constexpr std::uint64_t kRetrySavesEvery = 60;
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();

    // The current scene's root views hang under sceneRoot; objects kept across scene
    // changes under keptRoot. Both fill the 1280 x 720 canvas.
    View& sceneRoot() { return *sceneRoot_; }
    View& keptRoot() { return *keptRoot_; }
    // Moves a root view of the scene under the kept objects.
    void keep(View& view);
    // A view by "/"-separated path starting at a root of the scene or a kept object.
    View* findView(const std::string& path) const;

    SequenceScheduler& sequences() { return *sequences_; }
    TweenManager& tweens() { return *tweens_; }
    Input& input() { return *input_; }
    Resources& resources() { return *resources_; }
    SceneManager& scenes() { return *scenes_; }
    KeyValueStore& store() { return *store_; }
    Clock& clock() { return *clock_; }
    Random& random() { return *random_; }
    AudioDevice& audio() { return *audio_; }
    GraphicsDevice* graphics() { return graphics_.get(); }

    // Game seconds since the engine started, and frames stepped.
    double time() const { return time_; }
    std::uint64_t frameCount() const { return frameCount_; }

    void step(float dt);
    // Draws the current tree without advancing time (the step does it too).
    void render();
    // Steps draw one frame in every `frames` (1, the default: every frame). Headless
    // runs, which nobody watches, draw seldom and render() for their screenshots.
    void setDrawEvery(int frames) { drawEvery_ = frames < 1 ? 1 : frames; }

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

  private:
    // Components to update this frame, taken before any runs so that what the updates
    // add waits for the next frame and what they destroy is skipped.
    void collectUpdates(View& view);
    void runUpdates(float dt);
    void destroyTree();

    std::unique_ptr<GraphicsDevice> graphics_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<SequenceScheduler> sequences_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<View> sceneRoot_;
    std::unique_ptr<View> keptRoot_;
    std::vector<Ref<Component>> updates_;
    double time_ = 0;
    std::uint64_t frameCount_ = 0;
    int drawEvery_ = 1;
    bool quitRequested_ = false;
};
