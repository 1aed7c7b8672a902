/*
 * Checks the packaged resources and gathers one line of text for each problem. The constructor
 * lists the whole resource tree into a sorted list, and the checks called by run() look names up
 * there, opening a file only where its contents matter. The names come from the lists made when
 * the build is configured, from the view files in the tree and from constants of the game's
 * classes. Findings go through problem() into one shared list, so reporting a problem does not
 * stop the checks that follow.
 */
#include "ResourceCheck.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <system_error>

#include <nlohmann/json.hpp>

#include "economy/IAPManager.h"
#include "economy/ShopModel.h"
#include "minigames/WheelLuckyModel.h"
#include "platform/core/Engine.h"
#include "platform/core/GraphicsDevice.h"
#include "platform/core/Resources.h"
#include "platform/core/TemplateLoader.h"
#include "platform/services/PngDimensions.h"
#include "poker/tournament/TournamentConfigs.h"
#include "shell/frame/GameData.h"
#include "slots/rules/SlotConfig.h"
#include "slots/rules/SlotConfigCheck.h"
#include "slots/rules/SlotConfigError.h"
#include "slots/rules/SlotMachineInfo.h"
#include "table/SceneContanst.h"

namespace {

// The resource paths and sound cues the game's sources name, gathered from them when
// the build is configured (see app/CMakeLists.txt).
const std::vector<std::string> kNamedPaths = {
#include "NamedResources.inc"
};
const std::vector<std::string> kPlayedSounds = {
#include "PlayedSounds.inc"
};

constexpr const char* kWheelConfigs = "Configs/WheelLucky/WheelConfigs";
// The closing slash is part of each entry, so "Games/Poker" counts as a resource path and
// "GamesList" does not.
constexpr std::array<const char*, 6> kResourceFolders = {"GUI/",    "Games/", "Users/",
                                                         "Sounds/", "Fonts/", "Scenes/"};

bool startsWithResourceFolder(const std::string& text) {
    return std::any_of(kResourceFolders.begin(), kResourceFolders.end(),
                       [&text](const char* folder) { return text.rfind(folder, 0) == 0; });
}

// Gives fewer bytes than asked when the file is shorter, and none when it cannot be opened,
// because the string is cut to what the read counted.
std::string firstBytes(const std::filesystem::path& file, size_t count) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

bool isFont(const std::filesystem::path& file) {
    const std::string head = firstBytes(file, 4);
    // The length is given because the text begins with a zero byte: without it the string would
    // end there and be empty.
    return head == std::string("\0\1\0\0", 4) || head == "true" || head == "OTTO";
}

bool isSound(const std::filesystem::path& file) {
    const std::string head = firstBytes(file, 12);
    // A WAV file has four bytes between the two marks, so "WAVE" is looked for at byte 8. The
    // length test comes first because substr(8) throws on a string shorter than that.
    return (head.size() == 12 && head.rfind("RIFF", 0) == 0 && head.substr(8) == "WAVE") ||
           head.rfind("OggS", 0) == 0;
}

}  // namespace

ResourceCheck::ResourceCheck(Engine& engine) : engine_(engine), root_(engine.resources().root()) {
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root_, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // Names are relative to the root and use forward slashes, so they compare directly with
        // the paths the checks look up. A folder gets a closing slash, which keeps it from passing
        // for a file of the same name.
        files_.push_back(std::filesystem::relative(it->path(), root_).generic_string() +
                         (it->is_directory() ? "/" : ""));
    }
    std::sort(files_.begin(), files_.end());
}

std::vector<std::string> ResourceCheck::run() {
    // Emptied first so that a second run does not repeat the findings of the first. The file list
    // is not read again: it stays as it was at construction.
    problems_.clear();
    templates();
    namedResources();
    scenes();
    pictures();
    templateSprites();
    sounds();
    shop();
    wheel();
    slotMachines();
    for (std::string& found : TournamentConfigs::problems(engine_.resources()))
        problem(std::move(found));
    return problems_;
}

void ResourceCheck::problem(const std::string& text) {
    problems_.push_back(text);
}

bool ResourceCheck::namesSomething(const std::string& path) const {
    // The code completes a path that ends in "_" ("shop_pack_" + number).
    const bool prefix = !path.empty() && path.back() == '_';
    // In sorted order all names that begin with the path stand together from lower_bound on, so
    // the walk ends at the first that does not. For "Sounds/win" the rest ".wav" is a match, while
    // "ner.wav" and ".old.wav" are not: the rest must be a single extension, with no further dot
    // or slash.
    for (auto it = std::lower_bound(files_.begin(), files_.end(), path);
         it != files_.end() && it->rfind(path, 0) == 0; ++it) {
        const std::string rest = it->substr(path.size());
        if (prefix || rest.empty() || rest == "/" ||
            (rest[0] == '.' && rest.find_first_of("/.", 1) == std::string::npos))
            return true;
    }
    return false;
}

void ResourceCheck::templates() {
    for (std::string& found : TemplateLoader(engine_.resources()).validateAll())
        problem(std::move(found));
}

void ResourceCheck::namedResources() {
    for (const std::string& path : kNamedPaths) {
        if (!namesSomething(path))
            problem(path + ": named by the game, but there is no such resource");
    }
}

void ResourceCheck::scenes() {
    for (const char* scene : {SceneContanst::LOADING, SceneContanst::HOME,
                              SceneContanst::SLOT_FRUIT, SceneContanst::SLOT_OCEAN,
                              SceneContanst::GAME_POKER, SceneContanst::GAME_POKER_TOURNAMENT,
                              SceneContanst::GAME_BLACKJACK, SceneContanst::GAME_BACCARAT}) {
        // An exact look-up with the extension, so a folder or another type of file with the
        // scene's name does not count.
        const std::string file = std::string("Scenes/") + scene + ".json";
        if (!std::binary_search(files_.begin(), files_.end(), file))
            problem(file + ": the game loads this scene, but the file is missing");
    }
}

void ResourceCheck::pictures() {
    GraphicsDevice* graphics = engine_.graphics();
    for (const std::string& file : files_) {
        if (file.size() < 4 || file.compare(file.size() - 4, 4, ".png") != 0)
            continue;
        const std::filesystem::path path = root_ / file;
        const std::optional<PngDimensions> size = PngDimensions::read(path);
        // The size is read first, so a picture too large for memory is reported and not handed to
        // the decoder. Without a graphics device the decoding step is left out.
        if (!size)
            problem(file + ": not a PNG picture");
        else if (!size->fitsInMemory())
            problem(file + ": " + std::to_string(size->width) + " x " +
                    std::to_string(size->height) + " pixels is more than the game decodes");
        else if (graphics && !graphics->loadTexture(path.string()))
            problem(file + ": the picture cannot be decoded");
    }
}

void ResourceCheck::templateSprites() {
    for (const std::string& file : files_) {
        if (file.size() < 5 || file.compare(file.size() - 5, 5, ".json") != 0)
            continue;
        if (file.rfind("Scenes/", 0) != 0 && file.rfind("GUI/", 0) != 0 &&
            file.rfind("Games/", 0) != 0)
            continue;
        // The path is asked for without its extension: "GUI/Shop.json" becomes "GUI/Shop". JSON
        // that is not a view file is passed over.
        const std::string path = file.substr(0, file.size() - 5);
        if (auto json = engine_.resources().json(path); json && TemplateLoader::isViewFile(*json))
            spritesIn(file, *json);
    }
}

// Fields of a view file that name a resource (others may hold paths of views, which
// look the same): sprites, templates, items and the like.
static bool namesAResource(const std::string& field) {
    // Besides these exact names, a field counts if it starts with "spr", or has something before a
    // final "Template": "rowTemplate" counts, "Template" alone does not.
    static const std::array<const char*, 6> fields = {"sprite", "template", "item",
                                                      "city",   "arg",      "rankItem"};
    return std::find(fields.begin(), fields.end(), field) != fields.end() ||
           field.rfind("spr", 0) == 0 ||
           (field.size() > 8 && field.compare(field.size() - 8, 8, "Template") == 0);
}

// Every resource a view file names must be there.
void ResourceCheck::spritesIn(const std::string& file, const nlohmann::json& node) {
    if (node.is_object()) {
        for (const auto& [field, value] : node.items()) {
            if (field == "audios" && value.is_array()) {
                audiosIn(file, value);
            } else if (value.is_string() && namesAResource(field)) {
                const std::string& text = value.get_ref<const std::string&>();
                // Only a text that starts with a resource folder is held to be a path; another
                // value in such a field is left alone.
                if (startsWithResourceFolder(text) && !namesSomething(text))
                    problem(file + ": its " + field + " " + text + " is not among the resources");
            } else {
                spritesIn(file, value);
            }
        }
    } else if (node.is_array()) {
        for (const auto& child : node)
            spritesIn(file, child);
    }
}

// A sound list names "KEY" (the clip Sounds/KEY) or "KEY=Path/Of/Clip".
void ResourceCheck::audiosIn(const std::string& file, const nlohmann::json& audios) {
    for (const auto& entry : audios) {
        if (!entry.is_string())
            continue;
        const std::string& text = entry.get_ref<const std::string&>();
        const size_t equals = text.find('=');
        // "CLICK" stands for Sounds/CLICK, and "CLICK=Games/Slot/Tap" for Games/Slot/Tap. The
        // split is at the first equals sign.
        const std::string clip =
            equals == std::string::npos ? "Sounds/" + text : text.substr(equals + 1);
        if (!namesSomething(clip))
            problem(file + ": the sound " + text + " has no clip");
    }
}

void ResourceCheck::sounds() {
    for (const std::string& cue : kPlayedSounds) {
        bool found = false;
        // Both extensions are tried even after one is found, so each file of a cue has its
        // contents checked. The cue is missing only when neither exists.
        for (const char* extension : {".wav", ".ogg"}) {
            const std::string file = "Sounds/" + cue + extension;
            if (!std::binary_search(files_.begin(), files_.end(), file))
                continue;
            found = true;
            if (!isSound(root_ / file))
                problem(file + ": not a WAV or OGG sound");
        }
        if (!found)
            problem("Sounds/" + cue + ": the game plays this cue, but there is no sound file");
    }
    // Fonts are taken from the file list, not from the names the game uses, so a font under Fonts/
    // is checked even if nothing names it.
    for (const std::string& file : files_) {
        const bool fontFile = file.size() > 4 && (file.compare(file.size() - 4, 4, ".ttf") == 0 ||
                                                  file.compare(file.size() - 4, 4, ".otf") == 0);
        if (file.rfind("Fonts/", 0) == 0 && fontFile && !isFont(root_ / file))
            problem(file + ": not a TrueType or OpenType font");
    }
}

void ResourceCheck::shop() {
    const std::vector<ShopModel> rows = GameData::LoadDatas<ShopModel>(IAPManager::kShopConfigs);
    if (rows.empty())
        problem(std::string(IAPManager::kShopConfigs) + ": the coin shop has nothing for sale");
    for (const ShopModel& row : rows) {
        // Zero coins are reported, while a cost, bonus or price of zero is accepted. A product
        // that breaks several of these rules still gets one line.
        if (row.id.empty() || !(row.chip > 0) || row.cost < 0 || row.free < 0 || row.money < 0)
            problem(std::string(IAPManager::kShopConfigs) + ": the product \"" + row.id +
                    "\" needs an id and positive coins, and no negative cost, bonus or price");
    }
}

// The draw picks a percentage in [0, 100) and pays the prize whose [min, max) holds it.
void ResourceCheck::wheel() {
    std::vector<WheelLuckyModel> prizes = GameData::LoadDatas<WheelLuckyModel>(kWheelConfigs);
    std::sort(prizes.begin(), prizes.end(),
              [](const WheelLuckyModel& a, const WheelLuckyModel& b) { return a.min < b.min; });
    // The end of the stretch covered so far, where the next prize must start exactly. Ranges 0 to
    // 30 and 30 to 100 move it to 30 and then 100; with 0 to 30 and 40 to 100 the second prize is
    // reported for the gap.
    float covered = 0;
    for (const WheelLuckyModel& prize : prizes) {
        if (prize.gold <= 0)
            problem(std::string(kWheelConfigs) + ": prize " + std::to_string(prize.index) +
                    " pays no coins");
        if (prize.min != covered || !(prize.max > prize.min))
            problem(std::string(kWheelConfigs) + ": prize " + std::to_string(prize.index) +
                    " does not take up where the one before ends");
        // A prize lying inside the earlier ones must not pull the end back, hence the larger of
        // the two.
        covered = std::max(covered, prize.max);
    }
    if (covered != 100)
        problem(std::string(kWheelConfigs) +
                ": the prizes' ranges must cover the draw from 0 to 100 without gaps");
}

// A machine's reel, line and reward files read and fit together (each file as the
// machine loads it, by its name without extension).
void ResourceCheck::slotMachines() {
    for (const SlotMachineInfo* machine : {&SlotMachineInfo::Fruit(), &SlotMachineInfo::Ocean()}) {
        const std::string folder = machine->PATH_CONFIGS;
        std::optional<std::string> texts[3];
        const char* names[3] = {"reel", "line", "reward"};
        bool present = true;
        // All three files are asked for before any is parsed, so one run names each missing file.
        // The order of names must match the parse calls below. The folder is joined as plain text,
        // so PATH_CONFIGS must end with a slash.
        for (int i = 0; i < 3; ++i) {
            texts[i] = engine_.resources().text(folder + names[i]);
            if (!texts[i]) {
                problem(folder + names[i] + ".json: the " + machine->name +
                        " machine needs this file, but it is missing");
                present = false;
            }
        }
        if (!present)
            continue;
        // The try stands inside the loop, so a file that does not parse ends the checks of this
        // machine only. The machine's remaining files and the check of how they fit together are
        // then skipped.
        try {
            const Reel reels = SlotConfig::ParseReel(*texts[0]);
            const Line lines = SlotConfig::ParseLine(*texts[1]);
            const SymbolReward rewards = SlotConfig::ParseReward(*texts[2]);
            for (const std::string& found :
                 SlotConfigCheck::Problems(reels, lines, rewards, machine->MAX_LINE))
                problem(folder + found);
        } catch (const SlotConfigError& error) {
            problem(folder + ": " + error.what());
        }
    }
}
