#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/AudioClip.h"
#include "platform/core/Sprite.h"
#include "platform/services/TextTable.h"

class AudioDevice;
class GraphicsDevice;
class NullGraphicsDevice;
class View;

// The packaged data under the resource folder, by "/"-separated path without an
// extension ("Configs/Missions/Missions", "Games/Cards/Cards"). Each kind looks for
// these files, first found wins:
//   text      PATH.txt, PATH.tsv, PATH.json   (a leading UTF-8 byte order mark is dropped)
//   json      PATH.json, PATH.txt
//   table     PATH.tsv, PATH.txt              (tab-separated, see TextTable)
//   sprite    PATH.png
//   sprites   the folder PATH: every *.png in it, sorted by file name, each named by its
//             file name without extension
//   audio     PATH.wav, PATH.ogg
//   templates and scenes are JSON (see TemplateLoader)
// Everything loaded is cached by path. A missing or unreadable resource is "none" (an
// empty optional, a null pointer or an empty list) and logs an error naming the path
// and what failed. Paths that are absolute or climb with ".." are refused the same way.
class Resources {
  public:
    // graphics may be null: sprites then get size-only textures (logic tests).
    Resources(std::filesystem::path root, GraphicsDevice* graphics, AudioDevice* audio);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const std::filesystem::path& root() const { return root_; }

    std::optional<std::string> text(const std::string& path);
    std::shared_ptr<const nlohmann::json> json(const std::string& path);
    std::shared_ptr<const TextTable> table(const std::string& path);
    std::shared_ptr<Sprite> sprite(const std::string& path);
    std::vector<std::shared_ptr<Sprite>> sprites(const std::string& path);
    std::shared_ptr<AudioClip> audioClip(const std::string& path);
    // Builds the view template at path under parent (see TemplateLoader); null when it
    // cannot be built.
    View* instantiate(const std::string& path, View& parent);

    // Whether some kind of resource exists at path, without logging anything.
    bool exists(const std::string& path) const;
    // Forgets everything cached (the files changed on disk).
    void clearCache();

    // Relative, without "..", "." or empty segments, no backslashes.
    static bool isSafePath(std::string_view path);

  private:
    struct Lookup {
        std::optional<std::filesystem::path> file;
        std::string failure;
    };
    Lookup find(const std::string& path, std::initializer_list<const char*> extensions) const;
    std::optional<std::string> readText(const std::string& path,
                                        std::initializer_list<const char*> extensions);
    GraphicsDevice& textureLoader();

    std::filesystem::path root_;
    GraphicsDevice* graphics_;
    AudioDevice* audio_;
    std::unique_ptr<NullGraphicsDevice> sizeOnlyGraphics_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> jsons_;
    std::map<std::string, std::shared_ptr<const TextTable>, std::less<>> tables_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
    std::map<std::string, std::vector<std::shared_ptr<Sprite>>, std::less<>> spriteSets_;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
};
