#pragma once
// The skip registry: stretches of match time (after a goal, for example) that
// the viewers may vote to skip. The engine registers a period at each goal;
// the scene and the server ask which period is current at a time.
#include <memory>
#include <set>
#include <string>
#include <vector>

class SkipPeriod {
public:
    int ID = 0;
    float startTime = 0.0f;
    float endTime = 0.0f;
    std::set<std::string> voters;  // keys of the players who voted
    int skipValue = 0;             // vote count
    // One vote is enough against a computer-managed away side, else two.
    bool awayIsComputerManaged = false;

    SkipPeriod(int id, float start, float end) : ID(id), startTime(start), endTime(end) {}

    // The time lies within [start, end], or forward checks are on and the
    // period starts less than 15 s after the time.
    bool CanWeSkip(float time, bool checkFwds) const;
    bool HasPlayerAlreadySkipped(const std::string& key) const { return voters.count(key) != 0; }
    bool HasBeenSkipped() const { return skipValue > (awayIsComputerManaged ? 0 : 1); }
};

class TZLSkip {
public:
    static constexpr float FORWARD_WINDOW = 15.0f;

    std::vector<std::unique_ptr<SkipPeriod>> periods;  // in the order added
    int nextID = 0;
    bool checkFwds = false;
    bool awayIsComputerManaged = false;  // copied into each new period

    // The calling thread's registry, made on first use.
    static TZLSkip& Instance();
    // Drops the calling thread's registry (a new match starts with none).
    static void DestroyInstance();

    SkipPeriod* AddSkip(float start, float end);
    // The latest period (searched from the end) that can be skipped at the
    // time; else, with forward checks on or asked for, the nearest period
    // starting less than 15 s later; else none.
    SkipPeriod* GetCurrentSkip(float time, bool checkFwdsOverride) const;
    // Counts a player's vote once.
    void OnSkipInput(const std::string& playerKey, int id);

private:
    static thread_local std::unique_ptr<TZLSkip> instance_;
};
