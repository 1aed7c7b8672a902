#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class Engine;

// What every fuzz target of the engine and the game needs: an engine without a window
// over a private resource folder, with the store in memory, a fixed seed and the
// clock frozen at kNow, so that one input always takes the same path. Inputs are
// written into the folder as files and loaded through the real loaders.
class FuzzWorkspace {
  public:
    // 2025-06-01 08:00:00 UTC as a file time.
    static constexpr std::int64_t kNow = 116'444'736'000'000'000 + 1'748'764'800LL * 10'000'000;

    struct Options {
        // Link the packaged resource folders into the workspace, so that inputs may
        // refer to the real templates and tables.
        bool packagedResources = false;
        // Draw each frame on a device that only counts, so drawing code runs too.
        bool drawing = false;
    };

    explicit FuzzWorkspace(Options options);
    ~FuzzWorkspace();
    FuzzWorkspace(const FuzzWorkspace&) = delete;
    FuzzWorkspace& operator=(const FuzzWorkspace&) = delete;

    Engine& engine() { return *engine_; }
    const std::filesystem::path& resourceDir() const { return resourceDir_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Writes a file under the resource folder and forgets every cached resource, so
    // the next load reads it.
    void writeResource(const std::string& relative, std::string_view content);
    // Writes a file under the data folder.
    void writeData(const std::string& relative, std::string_view content);

  private:
    std::filesystem::path folder_;
    std::filesystem::path resourceDir_;
    std::filesystem::path dataDir_;
    std::unique_ptr<Engine> engine_;
};
