/*
 * Builds and removes the private folder and the engine that a fuzz target works with. The
 * constructor makes the folder, fills its resources and only then starts the engine on them; the
 * destructor goes the opposite way. In between, writing a resource also clears the engine's cache,
 * while writing a data file just replaces it on disk.
 */
#include "FuzzWorkspace.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/core/Engine.h"
#include "platform/core/NullGraphicsDevice.h"
#include "platform/core/Resources.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"

namespace {

std::filesystem::path makeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "casino-fuzz-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so pattern holds the real folder name
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no temporary folder for the fuzz workspace");
    return pattern;
}

void writeFile(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

}  // namespace

// Undefined behaviour ends the run like a crash, with the input saved, instead of a
// line in the log that nobody reads.
extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1";
}

// The two subfolder paths are built from folder_, so it must stay declared before them.
FuzzWorkspace::FuzzWorkspace(Options options)
    : folder_(makeTempFolder()), resourceDir_(folder_ / "resources"), dataDir_(folder_ / "data") {
    // Millions of inputs each log their complaints; only errors are worth the time.
    Log::setConsoleLevel(Log::Level::Error);
    std::filesystem::create_directories(resourceDir_);
    std::filesystem::create_directories(dataDir_);
    if (options.packagedResources) {
        // Links each entry separately, so the resource folder itself stays a real directory of
        // this workspace.
        for (const auto& entry : std::filesystem::directory_iterator(CASINO_RESOURCE_DIR))
            std::filesystem::create_directory_symlink(entry.path(),
                                                      resourceDir_ / entry.path().filename());
    }
    EngineConfig config;
    config.resourceDir = resourceDir_.string();
    config.seed = 7;
    if (options.drawing)
        config.graphics = std::make_unique<NullGraphicsDevice>();
    engine_ = std::make_unique<Engine>(std::move(config));
    engine_->clock().setNow(kNow);
}

FuzzWorkspace::~FuzzWorkspace() {
    engine_.reset();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void FuzzWorkspace::writeResource(const std::string& relative, std::string_view content) {
    writeFile(resourceDir_ / relative, content);
    // Otherwise a later input under the same path could be served from the previous one's cached
    // copy.
    engine_->resources().clearCache();
}

void FuzzWorkspace::writeData(const std::string& relative, std::string_view content) {
    writeFile(dataDir_ / relative, content);
}
