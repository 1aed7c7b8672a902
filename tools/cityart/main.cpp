// Draws the tournament cities under a resource root at twice their size on screen:
//   casino_cityart RESOURCES [--check]
// --check writes nothing under RESOURCES and fails when a committed picture differs from
// what the generator draws now.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "CityArt.h"

namespace {

// A file that cannot be opened gives an empty string, not an error, so callers must check that it
// exists.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool deliver(const sdfart::SdfRaster& raster, const std::filesystem::path& file, bool check) {
    if (!check) {
        std::filesystem::create_directories(file.parent_path());
        if (!raster.savePng(file)) {
            std::fprintf(stderr, "casino_cityart: cannot write %s\n", file.string().c_str());
            return false;
        }
        std::printf("%s\n", file.string().c_str());
        return true;
    }
    // Check mode compares file bytes, so the picture is first saved to a scratch file. The process
    // id in its name keeps runs at the same time apart.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() /
        ("casino_cityart_" + std::to_string(getpid()) + "_" + file.filename().string());
    // The order matters: contents are read after the save has worked and the committed file is
    // known to exist, so two empty strings from missing files cannot pass as equal.
    const bool same = raster.savePng(scratch) && std::filesystem::exists(file) &&
                      contents(scratch) == contents(file);
    std::filesystem::remove(scratch);
    if (!same)
        std::fprintf(stderr, "casino_cityart: %s differs from what is drawn now or is missing\n",
                     file.string().c_str());
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::string(argv[2]) == "--check";
    if (argc < 2 || argc > 3 || (argc == 3 && !check)) {
        std::fprintf(stderr, "usage: casino_cityart RESOURCES [--check]\n");
        return 2;
    }
    const std::filesystem::path folder =
        std::filesystem::path(argv[1]) / "Games" / "Tournament" / "Cities";
    bool ok = true;
    // deliver() stands before && ok, so one failure does not stop the remaining cities from being
    // drawn and reported.
    for (const cityart::City& city : cityart::cities())
        ok = deliver(city.draw(), folder / (city.name + ".png"), check) && ok;
    return ok ? 0 : 1;
}
