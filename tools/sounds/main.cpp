// casino_sounds OUTPUT_FOLDER: writes every sound cue and the looping music of the
// game as NAME.wav into the folder.
#include <cstdio>
#include <filesystem>
#include <string>

#include "CueLibrary.h"
#include "WavFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const std::string& name : CueLibrary::names()) {
        SoundBuffer clip = CueLibrary::make(name);
        std::filesystem::path file = folder / (name + ".wav");
        if (!WavFile::write(file, clip.pcm(), SoundBuffer::kSampleRate)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%-16s %6.2f s\n", name.c_str(), clip.seconds());
    }
    return 0;
}
