#pragma once
// How a match server process was asked to run, from its command line:
// "--IS_LOCAL" (exactly, case-sensitive) serves on port 1600 at once without
// a hosting service; "--RUN_WITHOUT_USERS" plays one match against the
// computer for the user named by the first argument containing "--uid"
// (the text after its first "="). Options of our own name the configuration
// file (the only place for keys and addresses) and, under a fleet, the
// fleet's address and this server's id.
#include <string>
#include <vector>

namespace net::hosting {

struct ServerFlags {
    bool isLocal = false;
    bool runWithoutUsers = false;
    std::string fakeUid;  // with runWithoutUsers; empty: the configured developer user
    std::string configFile;
    std::string fleetAddress;
    std::string serverId;
    std::string dataFolder = ".";
    int lifespanSeconds = 600;  // ten minutes by default

    static ServerFlags Parse(const std::vector<std::string>& args);
};

// The arguments as a JSON array for the start-up log line, every value of
// an identifying or secret option (uid, session, token, key, secret,
// password) replaced by "[redacted]".
std::string LoggableArguments(const std::vector<std::string>& args);

}  // namespace net::hosting
