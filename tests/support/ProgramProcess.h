#pragma once
// One of the project's programs as a test needs it: started as a process of
// its own with the given arguments, its standard output and error in a file,
// killed when the test process dies, and stopped (SIGTERM, then SIGKILL) by
// the destructor. Programs are found in <build>/apps/ above the test; a
// path with a "/" (an installed program such as /usr/sbin/nats-server) is
// taken as it is.
//
//   ProgramProcess fleet("matchday-fleet", {"--server-program", ...}, folder);
//   fleet.waitFor(std::regex("listening on http://[^:]+:([0-9]+)/"));
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

class ProgramProcess {
public:
    ProgramProcess(const std::string& program, std::vector<std::string> args, const std::filesystem::path& outputFile)
        : output_(outputFile) {
        const std::filesystem::path path = program.find('/') != std::string::npos ? std::filesystem::path(program) : find(program);
        args.insert(args.begin(), path.string());
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("ProgramProcess: cannot fork");
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(1);
            const int fd = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            std::vector<char*> argv;
            for (auto& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }
    ~ProgramProcess() { stop(); }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    pid_t pid() const { return pid_; }
    std::string output() const {
        std::ifstream in(output_, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The first match of the pattern in the output, waited for; throws with the output on time-out.
    std::smatch waitFor(const std::regex& pattern, std::chrono::seconds limit = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            text_ = output();
            std::smatch found;
            if (std::regex_search(text_, found, pattern)) return found;
            if (!running()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        throw std::runtime_error("ProgramProcess: the expected output did not come; it wrote:\n" + output());
    }
    bool running() {
        if (pid_ <= 0) return false;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            exitStatus_ = status;
            pid_ = -1;
            return false;
        }
        return true;
    }
    // The exit status (as waitpid gives it) once it ended within the limit, else -1.
    int waitForExit(std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return running() ? -1 : exitStatus_;
    }
    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::kill(pid_, SIGCONT);
        if (waitForExit(std::chrono::seconds(10)) == -1 && pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &exitStatus_, 0);
            pid_ = -1;
        }
    }

    static std::filesystem::path find(const std::string& program) {
        std::filesystem::path dir = std::filesystem::canonical("/proc/self/exe").parent_path();
        for (; !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
            if (std::filesystem::exists(dir / "apps" / program)) return dir / "apps" / program;
        throw std::runtime_error("ProgramProcess: no apps/" + program + " in the build folders above the test");
    }

private:
    std::filesystem::path output_;
    std::string text_;
    pid_t pid_ = -1;
    int exitStatus_ = -1;
};
