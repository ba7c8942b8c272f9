#pragma once
// The skip registry: stretches of match time (after a goal, for example) that
// the viewers may vote to skip. The engine registers a period at each goal;
// in an online match the server sends each period to the clients, a user's
// vote goes to the server and back to both clients, and once enough votes
// are in each side jumps to the period's end. The scene and the server ask
// which period is current at a time. One registry per thread.
#include <memory>
#include <set>
#include <string>
#include <vector>

class TZLSkipEvent;

class SkipPeriod {
public:
    int ID = 0;
    float startTime = 0.0f;
    float endTime = 0.0f;
    std::set<std::string> voters;  // keys of the players who voted
    std::vector<std::string> ids;  // the same keys in vote order
    int skipValue = 0;             // vote count
    bool PerformedOnServer = false;
    // One vote is enough against a computer-managed away side, else two.
    bool awayIsComputerManaged = false;

    SkipPeriod(int id, float start, float end) : ID(id), startTime(start), endTime(end) {}

    // The time lies within [start, end], or forward checks are on and the
    // period starts less than 15 s after the time.
    bool CanWeSkip(float time, bool checkFwds) const;
    bool HasPlayerAlreadySkipped(const std::string& key) const { return voters.count(key) != 0; }
    bool HasBeenSkipped() const { return skipValue > (awayIsComputerManaged ? 0 : 1); }
    // Counts a key's first vote; a local user's vote is announced on the
    // match-day bus (TZLSkipInputEvent), for the client to send.
    void SkipInput(const std::string& key, bool isLocalUser);
    TZLSkipEvent ToSkipEvent() const;
    // The voters in vote order, each followed by "//".
    std::string GetWhoWantToSkip() const;
    // "start TO end PLAYERS SKIPPED n|voters".
    std::string ToString() const;
};

class TZLSkip {
public:
    static constexpr float FORWARD_WINDOW = 15.0f;
    // After a reconnection no period is offered up to this match time.
    static constexpr float RECONNECT_QUIET_TIME = 20.0f;

    std::vector<std::unique_ptr<SkipPeriod>> periods;  // in the order added
    int nextID = 0;
    bool checkFwds = false;              // a replay is playing
    bool awayIsComputerManaged = false;  // copied into each new period
    SkipPeriod* lastSkipped = nullptr;   // the last period that counted as skipped

    // The calling thread's registry, made on first use.
    static TZLSkip& Instance();
    // Drops the calling thread's registry (a new match starts with none).
    static void DestroyInstance();

    // A new, empty list with ids from 0 (the server's clear call).
    void OnNewMatch();
    // A new period under the next id, announced on the match-day bus
    // (TZLSkipEvent).
    SkipPeriod* AddSkip(float start, float end);
    // A period the server made, under its id; an id already known changes nothing.
    void AddSkipFromServer(int id, float start, float end);
    SkipPeriod* GetSkipByID(int id) const;
    // The latest period (searched from the end) that can be skipped at the
    // time; else, with forward checks on or asked for, the nearest period
    // starting less than 15 s later (ties: the earlier); else none. None at
    // all up to 20 s of match time after a reconnection.
    SkipPeriod* GetCurrentSkip(float time, bool checkFwdsOverride) const;
    bool CanWeSkipCurrentInput(float time, const std::string& playerID) const;
    // Counts a player's vote once; an unknown id is ignored.
    void OnSkipInput(const std::string& playerKey, int id, bool isLocalUser = false);

private:
    static thread_local std::unique_ptr<TZLSkip> instance_;
};
