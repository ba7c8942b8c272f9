// Writes the placeholder figures' animation clips (idle, jog, run, kick,
// dive) as JSON clip files into a folder, by default the project's
// data/animation/, from their procedural definitions.
#include "match/art/FigureClipJson.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    CLI::App app{"Writes the placeholder figures' animation clips as JSON clip files."};
    std::string folder = MATCHDAY_DATA_FOLDER "/animation";
    app.add_option("--out", folder, "the folder to write into (made if missing)");
    CLI11_PARSE(app, argc, argv);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const art::FigureClip clip : {art::FigureClip::Idle, art::FigureClip::Jog, art::FigureClip::Run,
                                       art::FigureClip::Kick, art::FigureClip::Dive}) {
        const std::filesystem::path path = std::filesystem::path(folder) / art::ClipFileName(clip);
        std::ofstream out(path);
        out << art::ClipToJson(clip).dump(1) << '\n';
        if (!out) {
            std::fprintf(stderr, "figure-clips: cannot write %s\n", path.string().c_str());
            return 1;
        }
        std::printf("%s\n", path.string().c_str());
    }
    return 0;
}
