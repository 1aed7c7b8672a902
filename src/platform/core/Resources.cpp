/*
 * Maps extensionless paths to files under the root folder and keeps the loaded results in one
 * cache per kind. Text, JSON and tables share readText, which resolves the path through find and
 * reads the file, while sprites and audio clips call find directly and pass the file to a device.
 * Failures are logged and not cached, so a later request for the same path tries again. Returned
 * objects are shared with the cache, apart from text, which is copied out.
 */
#include "platform/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/AudioDevice.h"
#include "platform/core/GraphicsDevice.h"
#include "platform/core/NullGraphicsDevice.h"
#include "platform/core/TemplateLoader.h"
#include "platform/services/JsonText.h"
#include "platform/services/Log.h"

namespace fs = std::filesystem;

namespace {

std::string triedList(const std::string& path, std::initializer_list<const char*> extensions) {
    std::string tried;
    for (const char* extension : extensions) {
        if (!tried.empty())
            tried += ", ";
        tried += path + extension;
    }
    return tried;
}

std::optional<std::string> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    // An empty file sets the fail bit on content, not on in, so it comes back as an empty string
    // and not as a failure.
    content << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    std::string text = std::move(content).str();
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    return text;
}

bool isPng(const fs::directory_entry& entry) {
    std::string extension = entry.path().extension().string();
    // tolower needs a non-negative value, hence the unsigned char parameter for bytes above 127.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return entry.is_regular_file() && extension == ".png";
}

}  // namespace

// The devices are borrowed, not owned, and must outlive this object. An empty root means the
// folder "resources" relative to the working directory.
Resources::Resources(fs::path root, GraphicsDevice* graphics, AudioDevice* audio)
    : root_(root.empty() ? fs::path("resources") : std::move(root)),
      graphics_(graphics),
      audio_(audio) {}

// Defined here because the header only forward-declares NullGraphicsDevice, and the unique_ptr
// needs the complete type to delete it.
Resources::~Resources() = default;

bool Resources::isSafePath(std::string_view path) {
    // Refusing a colon also rules out Windows drive prefixes such as "C:". A NUL is refused
    // because system calls would end the path there.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        // An empty segment comes from a doubled slash: "a//b" leaves "/b" after the first round,
        // whose first segment is empty.
        if (segment.empty() || segment == "." || segment == "..")
            return false;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // For "a/" the remainder is empty after "a", so without this check the loop would end and
        // accept the path.
        if (slash != std::string_view::npos && path.empty())
            return false;  // a trailing slash
    }
    return true;
}

Resources::Lookup Resources::find(const std::string& path,
                                  std::initializer_list<const char*> extensions) const {
    if (!isSafePath(path))
        return {std::nullopt, "refused: not a relative path inside the resource folder"};
    // The order of the list is the priority: with {".json", ".txt"} and both files present, the
    // .json file wins.
    for (const char* extension : extensions) {
        fs::path file = root_ / (path + extension);
        std::error_code error;
        // The error_code overload does not throw; a file whose status cannot be read counts as
        // absent and the next extension is tried.
        if (fs::is_regular_file(file, error))
            return {file, {}};
    }
    return {std::nullopt, "not found (tried " + triedList(path, extensions) + ")"};
}

std::optional<std::string> Resources::readText(const std::string& path,
                                               std::initializer_list<const char*> extensions) {
    Lookup lookup = find(path, extensions);
    if (!lookup.file) {
        Log::error("resource {}: {}", path, lookup.failure);
        return std::nullopt;
    }
    // The key is the resolved file, not the requested path, because one path can lead to different
    // files: with A.txt and A.json present, text("A") reads the first and json("A") the second.
    std::string key = lookup.file->string();
    if (auto cached = texts_.find(key); cached != texts_.end())
        return cached->second;
    auto content = readFile(*lookup.file);
    if (!content) {
        Log::error("resource {}: cannot read {}", path, key);
        return std::nullopt;
    }
    return texts_.emplace(key, std::move(*content)).first->second;
}

std::optional<std::string> Resources::text(const std::string& path) {
    return readText(path, {".txt", ".tsv", ".json"});
}

std::shared_ptr<const nlohmann::json> Resources::json(const std::string& path) {
    // Keyed by the requested path, so a hit skips the file lookup altogether; readText, by
    // contrast, looks for the file even when its text is cached.
    if (auto cached = jsons_.find(path); cached != jsons_.end())
        return cached->second;
    auto content = readText(path, {".json", ".txt"});
    if (!content)
        return nullptr;
    std::string why;
    std::optional<nlohmann::json> document = JsonText::parse(*content, why);
    if (!document) {
        Log::error("resource {}: malformed JSON: {}", path, why);
        return nullptr;
    }
    auto parsed = std::make_shared<const nlohmann::json>(std::move(*document));
    jsons_.emplace(path, parsed);
    return parsed;
}

std::shared_ptr<const TextTable> Resources::table(const std::string& path) {
    if (auto cached = tables_.find(path); cached != tables_.end())
        return cached->second;
    auto content = readText(path, {".tsv", ".txt"});
    if (!content)
        return nullptr;
    auto parsed = std::make_shared<const TextTable>(TextTable::parse(*content));
    tables_.emplace(path, parsed);
    return parsed;
}

GraphicsDevice& Resources::textureLoader() {
    if (graphics_)
        return *graphics_;
    // Created on first need and then reused; clearCache leaves it in place.
    if (!sizeOnlyGraphics_)
        sizeOnlyGraphics_ = std::make_unique<NullGraphicsDevice>();
    return *sizeOnlyGraphics_;
}

std::shared_ptr<Sprite> Resources::sprite(const std::string& path) {
    if (auto cached = sprites_.find(path); cached != sprites_.end())
        return cached->second;
    Lookup lookup = find(path, {".png"});
    if (!lookup.file) {
        Log::error("sprite {}: {}", path, lookup.failure);
        return nullptr;
    }
    auto texture = textureLoader().loadTexture(lookup.file->string());
    if (!texture) {
        Log::error("sprite {}: cannot load {}", path, lookup.file->string());
        return nullptr;
    }
    // The sprite is named after the file alone: "Games/Cards/Cards" gives "Cards". Later requests
    // for this path get the same Sprite object.
    auto loaded = std::make_shared<Sprite>(Sprite{lookup.file->stem().string(), texture});
    sprites_.emplace(path, loaded);
    return loaded;
}

std::vector<std::shared_ptr<Sprite>> Resources::sprites(const std::string& path) {
    if (auto cached = spriteSets_.find(path); cached != spriteSets_.end())
        return cached->second;
    std::error_code error;
    fs::path folder = root_ / path;
    if (!isSafePath(path) || !fs::is_directory(folder, error)) {
        Log::error("sprites {}: {}", path,
                   isSafePath(path) ? "no such folder"
                                    : "refused: not a relative path inside the resource folder");
        return {};
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (isPng(entry))
            names.push_back(entry.path().stem().string());
    }
    // Directory iteration has no defined order. The sort compares plain strings, so "card10" comes
    // before "card2".
    std::sort(names.begin(), names.end());
    std::vector<std::shared_ptr<Sprite>> set;
    for (const auto& name : names) {
        // Going through sprite() also caches each image under its own path. One that fails to load
        // is left out, which moves the later ones up an index.
        if (auto loaded = sprite(path + "/" + name))
            set.push_back(std::move(loaded));
    }
    spriteSets_.emplace(path, set);
    return set;
}

std::shared_ptr<AudioClip> Resources::audioClip(const std::string& path) {
    if (auto cached = clips_.find(path); cached != clips_.end())
        return cached->second;
    Lookup lookup = find(path, {".wav", ".ogg"});
    if (!lookup.file) {
        Log::error("audio clip {}: {}", path, lookup.failure);
        return nullptr;
    }
    // Without an audio device every clip that is not cached ends in the error below, even when its
    // file exists.
    auto clip =
        audio_ ? audio_->loadClip(lookup.file->string(), lookup.file->stem().string()) : nullptr;
    if (!clip) {
        Log::error("audio clip {}: cannot load {}", path, lookup.file->string());
        return nullptr;
    }
    clips_.emplace(path, clip);
    return clip;
}

View* Resources::instantiate(const std::string& path, View& parent) {
    return TemplateLoader(*this).instantiate(path, parent);
}

bool Resources::exists(const std::string& path) const {
    if (!isSafePath(path))
        return false;
    // find reports failure in its result and does not log, which keeps this query silent. The file
    // is not opened, so true does not promise that it will load.
    if (find(path, {".txt", ".tsv", ".json", ".png", ".wav", ".ogg"}).file)
        return true;
    std::error_code error;
    return fs::is_directory(root_ / path, error);
}

// Objects already handed out stay valid through their shared pointers, but the next request builds
// a new one, so old and new pointers to the same path differ.
void Resources::clearCache() {
    texts_.clear();
    jsons_.clear();
    tables_.clear();
    sprites_.clear();
    spriteSets_.clear();
    clips_.clear();
}
