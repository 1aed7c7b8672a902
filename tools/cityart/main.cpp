// Draws the tournament cities under a resource root at twice their size on screen:
//   casino_cityart RESOURCES
#include <cstdio>
#include <filesystem>

#include "CityArt.h"

namespace {

// Makes the parent folder before writing, since it may not exist yet. Finished paths go to
// standard output and failures to standard error.
bool save(const sdfart::SdfRaster& raster, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    if (!raster.savePng(file)) {
        std::fprintf(stderr, "casino_cityart: cannot write %s\n", file.string().c_str());
        return false;
    }
    std::printf("%s\n", file.string().c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: casino_cityart RESOURCES\n");
        return 2;
    }
    const std::filesystem::path folder =
        std::filesystem::path(argv[1]) / "Games" / "Tournament" / "Cities";
    bool ok = true;
    // save stands before `&& ok`, so a picture that fails does not stop the later ones; ok then
    // stays false and the exit code is 1.
    for (const cityart::City& city : cityart::cities())
        ok = save(city.draw(), folder / (city.name + ".png")) && ok;
    return ok ? 0 : 1;
}
