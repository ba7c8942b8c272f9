/*
 * Reads the command line in two independent ways: Parse turns it into settings, and
 * LoggableArguments into text for the log. Parse passes over arguments it does not know. When an
 * option with a value is repeated the last one counts, except for the uid, where the first
 * argument wins.
 */
#include "net/hosting/ServerFlags.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace net::hosting {
namespace {

// Takes both spellings, "--data=x" and "--data x". In the second, i moves onto the value, so that
// the caller's loop does not read it as an option. An empty value after "=" is accepted.
std::string valueAfter(const std::vector<std::string>& args, std::size_t& i) {
    const std::string& arg = args[i];
    const auto eq = arg.find('=');
    if (eq != std::string::npos) return arg.substr(eq + 1);
    if (i + 1 >= args.size()) throw std::invalid_argument(arg + " needs a value");
    return args[++i];
}

bool names(const std::string& arg, const std::string& option) {
    // The "=" in the prefix test keeps "--database" from passing as "--data".
    return arg == option || arg.rfind(option + "=", 0) == 0;
}

bool sensitive(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"uid", "session", "token", "key", "secret", "password"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

ServerFlags ServerFlags::Parse(const std::vector<std::string>& args) {
    ServerFlags flags;
    bool uidTaken = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--IS_LOCAL") flags.isLocal = true;
        else if (arg == "--RUN_WITHOUT_USERS") flags.runWithoutUsers = true;
        else if (names(arg, "--config")) flags.configFile = valueAfter(args, i);
        else if (names(arg, "--fleet")) flags.fleetAddress = valueAfter(args, i);
        else if (names(arg, "--server-id")) flags.serverId = valueAfter(args, i);
        else if (names(arg, "--data")) flags.dataFolder = valueAfter(args, i);
        else if (names(arg, "--lifespan-seconds")) {
            const std::string text = valueAfter(args, i);
            std::size_t used = 0;
            int value = 0;
            try {
                value = std::stoi(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // Comparing used with the length rejects trailing text: "10m" gives the value 10 but
            // uses 2 of 3 characters. Where stoi throws, on no digits or on overflow, value is
            // still 0 and fails the range test.
            if (used != text.size() || value < 1 || value > 24 * 3600)
                throw std::invalid_argument("--lifespan-seconds must be a whole number of seconds from 1 to 86400");
            flags.lifespanSeconds = value;
        } else if (!uidTaken && arg.find("--uid") != std::string::npos) {
            const auto eq = arg.find('=');
            if (eq != std::string::npos) flags.fakeUid = arg.substr(eq + 1);
            uidTaken = true;
        }
    }
    return flags;
}

std::string LoggableArguments(const std::vector<std::string>& args) {
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        if (arg.rfind("--", 0) == 0 && sensitive(name)) {
            if (eq != std::string::npos) {
                list.push_back(name + "=[redacted]");
            } else {
                list.push_back(arg);
                // A following argument that starts with "--" counts as the next option and is
                // judged by itself; anything else is this option's value, replaced and skipped.
                if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                    list.push_back("[redacted]");
                    ++i;
                }
            }
        } else {
            list.push_back(arg);
        }
    }
    return list.dump();
}

}  // namespace net::hosting
