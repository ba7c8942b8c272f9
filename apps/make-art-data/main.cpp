// Writes the data files of the placeholder art made by generators: the
// figures' animation clips (idle, jog, run, kick, dive) as JSON clip files
// under animation/ and the whistle under audio/ of a data folder, by
// default the project's data/, and the image placeholders at its top.
#include "app/images/PlaceholderPictures.h"
#include "match/art/FigureClipJson.h"
#include "match/art/WhistleSound.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    CLI::App app{"Writes the placeholder art's generated data files (animation clips, the whistle, image placeholders)."};
    std::string data = MATCHDAY_DATA_FOLDER;
    app.add_option("--out", data, "the data folder to write into (folders made if missing)");
    CLI11_PARSE(app, argc, argv);
    std::error_code ec;
    const std::string folder = (std::filesystem::path(data) / "animation").string();
    std::filesystem::create_directories(folder, ec);
    std::filesystem::create_directories(std::filesystem::path(data) / "audio", ec);
    for (const art::FigureClip clip : {art::FigureClip::Idle, art::FigureClip::Jog, art::FigureClip::Run,
                                       art::FigureClip::Kick, art::FigureClip::Dive}) {
        const std::filesystem::path path = std::filesystem::path(folder) / art::ClipFileName(clip);
        std::ofstream out(path);
        out << art::ClipToJson(clip).dump(1) << '\n';
        if (!out) {
            std::fprintf(stderr, "make-art-data: cannot write %s\n", path.string().c_str());
            return 1;
        }
        std::printf("%s\n", path.string().c_str());
    }
    const std::string whistle = (std::filesystem::path(data) / "audio" / "whistle.wav").string();
    if (!audio::SaveWav(art::WhistleClip(), whistle)) {
        std::fprintf(stderr, "make-art-data: cannot write %s\n", whistle.c_str());
        return 1;
    }
    std::printf("%s\n", whistle.c_str());
    for (const std::string& name : PlaceholderPictures::Names()) {
        const std::string path = (std::filesystem::path(data) / (name + ".png")).string();
        if (!PlaceholderPictures::Make(name)->WritePNG(path)) {
            std::fprintf(stderr, "make-art-data: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
