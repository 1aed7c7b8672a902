#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class Engine;

// What `casino --check-resources` checks: that the packaged resources hold everything
// the game opens and that the values it reads are ones it can use. Each problem is
// one line naming the file and what is wrong.
//
// - every scene and template builds with the game's components and binds;
// - every resource the code names (scenes, templates, tables, fonts, sprite sets) and
//   every scene the game loads exists;
// - every sprite a template names, and every picture under resources/, is a readable
//   PNG of a size the game decodes;
// - every sound cue the code plays has a sound file;
// - each slot machine's reel, line and reward files read and fit together;
// - the coin shop sells no negative amounts, the lucky wheel's draw can land on a
//   prize and every tournament's minimum bet is one of the stakes.
class ResourceCheck {
  public:
    explicit ResourceCheck(Engine& engine);

    std::vector<std::string> run();

  private:
    void templates();
    void namedResources();
    void scenes();
    void pictures();
    void templateSprites();
    void spritesIn(const std::string& file, const nlohmann::json& node);
    void audiosIn(const std::string& file, const nlohmann::json& audios);
    void sounds();
    void shop();
    void wheel();
    void slotMachines();
    // Whether the path names something under the resources: a file, the file with an
    // extension, a folder, or for a prefix the code completes ("shop_pack_"), a file it
    // starts.
    bool namesSomething(const std::string& path) const;
    void problem(const std::string& text);

    Engine& engine_;
    std::filesystem::path root_;
    std::vector<std::string> files_;
    std::vector<std::string> problems_;
};
