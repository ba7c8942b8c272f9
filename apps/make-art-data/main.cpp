// Writes the data files of the placeholder art made by generators: the
// figures' animation clips (idle, jog, run, kick, dive) as JSON clip files
// under animation/, and under audio/ the sounds (the whistle, the ball and
// the crowd of a match, the menu music, the interface sounds and the
// effects, each a WAV file named by its clip's name) of a data folder, by
// default the project's data/, the image placeholders at its top and the
// division crests and the placeholder sprite sheets in its asset catalogue
// folder (addressables/).
#include "app/images/DivisionCrests.h"
#include "app/images/PlaceholderPictures.h"
#include "app/images/PlaceholderSheets.h"
#include "app/launch/EffectSounds.h"
#include "app/launch/InterfaceSounds.h"
#include "app/launch/MenuMusic.h"
#include "match/art/BallKickSound.h"
#include "match/art/CrowdSounds.h"
#include "match/art/FigureClipJson.h"
#include "match/art/MatchCutSceneArt.h"
#include "match/art/WhistleSound.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

int main(int argc, char** argv) {
    CLI::App app{"Writes the placeholder art's generated data files (animation clips, cut-scenes, sounds, image placeholders, division crests, sprite sheets)."};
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
    for (const std::string& cutScene : art::MatchCutScenePaths()) {
        const std::filesystem::path path = std::filesystem::path(data) / (cutScene + ".json");
        std::filesystem::create_directories(path.parent_path(), ec);
        std::ofstream out(path);
        out << art::MatchCutSceneForm(cutScene).dump(1) << '\n';
        if (!out) {
            std::fprintf(stderr, "make-art-data: cannot write %s\n", path.string().c_str());
            return 1;
        }
        std::printf("%s\n", path.string().c_str());
    }
    std::vector<audio::AudioClip> sounds = {art::WhistleClip(), art::BallKickClip()};
    for (auto* made : {&art::CrowdSoundClips, &GVX::MenuMusicClips, &GVX::InterfaceSoundClips, &GVX::EffectSoundClips})
        for (audio::AudioClip& clip : (*made)()) sounds.push_back(std::move(clip));
    for (const audio::AudioClip& clip : sounds) {
        const std::filesystem::path path = std::filesystem::path(data) / "audio" / (clip.name + ".wav");
        std::filesystem::create_directories(path.parent_path(), ec);
        if (!audio::SaveWav(clip, path.string())) {
            std::fprintf(stderr, "make-art-data: cannot write %s\n", path.string().c_str());
            return 1;
        }
        std::printf("%s\n", path.string().c_str());
    }
    for (const std::string& name : PlaceholderPictures::Names()) {
        const std::string path = (std::filesystem::path(data) / (name + ".png")).string();
        if (!PlaceholderPictures::Make(name)->WritePNG(path)) {
            std::fprintf(stderr, "make-art-data: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    for (int crest = 1; crest <= DivisionCrests::Count; ++crest) {
        const std::filesystem::path path = std::filesystem::path(data) / "addressables" / DivisionCrests::File(crest);
        std::filesystem::create_directories(path.parent_path(), ec);
        if (!DivisionCrests::Make(crest)->WritePNG(path.string())) {
            std::fprintf(stderr, "make-art-data: cannot write %s\n", path.string().c_str());
            return 1;
        }
        std::printf("%s\n", path.string().c_str());
    }
    for (const std::string& sheet : PlaceholderSheets::Names()) {
        const std::filesystem::path path = std::filesystem::path(data) / "addressables" / PlaceholderSheets::File(sheet);
        if (!PlaceholderSheets::Make(sheet)->WritePNG(path.string())) {
            std::fprintf(stderr, "make-art-data: cannot write %s\n", path.string().c_str());
            return 1;
        }
        std::printf("%s\n", path.string().c_str());
    }
    return 0;
}
