// The hash proof of ./dev (the same seeds played by different builds must
// give the same trace hashes) on runners of its own: scripts that print the
// runner's seed lines with hashes chosen here. A planted difference makes
// the proof fail, and what it prints names the first seed that differs and
// both hashes; the same hashes pass.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A build folder whose runner prints the given seed lines.
fs::path fakeBuild(const fs::path& root, const std::string& name, const std::string& lines) {
    const fs::path dir = root / name;
    fs::create_directories(dir / "apps");
    const fs::path runner = dir / "apps" / "me-match";
    std::ofstream(runner) << "#!/bin/sh\ncat <<'END'\n" << lines << "END\n";
    fs::permissions(runner, fs::perms::owner_all);
    return dir;
}

struct ProofRun {
    int status = -1;
    std::string output;
};

// ./dev hash-proof on the folders (run from the project folder, where
// the tests start), with the output of both streams.
ProofRun compareHashes(const std::string& folders) {
    ProofRun r;
    FILE* p = ::popen(("./dev hash-proof " + folders + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), p)) r.output += buffer.data();
    const int status = ::pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace

TEST(DevHashProof, APlantedDifferenceFailsAndNamesTheSeedAndBothHashes) {
    const fs::path root = fs::temp_directory_path() / ("matchday_hash_proof_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const std::string same = "seed 1  0-0  shots 0-1  states 398  hash fb34fb1cabe0e3d0  final whistle\n"
                             "seed 2  1-0  shots 1-0  states 351  hash d4f2ed46ac2b1c50  final whistle\n"
                             "seed 3  0-2  shots 2-3  states 377  hash 00000000000000aa  final whistle\n";
    std::string planted = same;
    planted.replace(planted.find("d4f2ed46ac2b1c50"), 16, "d4f2ed46ac2b1c51");
    const fs::path a = fakeBuild(root, "a", same);
    const fs::path b = fakeBuild(root, "b", same);
    const fs::path c = fakeBuild(root, "c", planted);

    const ProofRun equal = compareHashes(a.string() + " " + b.string());
    EXPECT_EQ(equal.status, 0) << equal.output;
    EXPECT_NE(equal.output.find("3 seeds"), std::string::npos) << equal.output;

    const ProofRun differs = compareHashes(a.string() + " " + b.string() + " " + c.string());
    EXPECT_EQ(differs.status, 1) << differs.output;
    EXPECT_NE(differs.output.find("differs from " + a.string() + ", first at seed 2"), std::string::npos)
        << differs.output;
    EXPECT_NE(differs.output.find("2 d4f2ed46ac2b1c50"), std::string::npos) << differs.output;
    EXPECT_NE(differs.output.find("2 d4f2ed46ac2b1c51"), std::string::npos) << differs.output;

    // A runner that prints no hashes fails too, and says so.
    const fs::path none = fakeBuild(root, "none", "no seed lines\n");
    const ProofRun empty = compareHashes(none.string() + " " + a.string());
    EXPECT_EQ(empty.status, 1) << empty.output;
    EXPECT_NE(empty.output.find("printed no hashes"), std::string::npos) << empty.output;
    fs::remove_all(root);
}
