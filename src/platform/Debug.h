#pragma once
// Error and console logging of the runtime. Lines go to stderr; a test or a
// host process can install a sink to capture them instead.
#include <functional>
#include <string>
#include <string_view>

class Debug {
public:
    enum class Level { Log, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // Installs a sink for the calling thread (an empty sink restores stderr).
    // Per thread, so that matches run on several threads keep their logs apart.
    static void SetSink(Sink sink);

    // Error lines written on this thread so far; lets callers and tests tell
    // whether anything went wrong without parsing output.
    static long ErrorCount();

private:
    static void Write(Level level, std::string_view message);
};
