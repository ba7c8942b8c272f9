#pragma once
// Keeps the last 100 lines of the program's log (warnings left out) and
// writes them to "outputlog.txt" in the app's data folder when an error
// that is not filtered out occurs: at most five errors a run, an error
// repeated right after itself once. The server's error settings (the
// customer record's "ErrorSettings") add to the filter lists at the first
// handled error.
#include "platform/Debug.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <string>
#include <vector>

namespace GVX {

class RuntimeErrorHandler : public Component {
public:
    enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
    struct Log {
        LogType Type = LogType::Log;
        std::string Condition;
    };

    static constexpr const char* OutputLogFilename = "outputlog.txt";
    static constexpr int MaxAutomatedErrorsPerSession = 5;
    static constexpr int OutputLogLength = 100;

    static inline Handle<RuntimeErrorHandler> instance;
    static RuntimeErrorHandler* GetInstance() { return instance.get(); }

    // The app's data folder; the log file lies in it.
    std::string dataFolder = "userdata";
    std::string outputLogFilePath;
    bool LaunchErrorModalOnLoad = false;
    std::vector<std::string> errorsToIgnore = {
        "Cannot load image: download failed", "Screen position out of view frustum",
        "Unsupported GraphicsFormat(117) for GetPixel operations.", "MISSING TRANS KEYS invalid-value",
        "MISSING TRANS KEYS top50", "MISSING TRANS KEYS wonderkids", "MISSING TRANS KEYS pick-manager-style"};
    std::vector<std::string> errorsForSubmitBugModal;
    std::vector<std::string> errorsForSilentSubmissionOnly = {"SaveInfoTbl.GetLastSaveServerTimeTicks"};
    std::vector<std::string> errorsForSubmitBugModalOnLoad = {"Save Game Failed", "Load Game Failed"};
    bool hasSetupErrorConfigFromServer = false;
    int numAutomatedErrorsThisSession = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LogCallback(const std::string& condition, const std::string& stackTrace, LogType type);
    // Feeds a line of the runtime's log (the host's log sink calls it).
    static void OnDebugLine(Debug::Level level, std::string_view line);
    void ShowErrorModalOnLoadIfRequired();
    void CreateOutputLog() const;
    const std::array<Log, OutputLogLength>& outputLog() const { return outputLog_; }

    static const char* TypeName(LogType type);

private:
    void handleError();
    bool matches(const std::vector<std::string>& list) const;
    void setupErrorConfigFromServer();
    void writeLog();

    std::array<Log, OutputLogLength> outputLog_{};
    int outputLogIndex_ = 0;
    std::string lastErrorCondition_;
    std::string errorCondition_;
    std::string errorStackTrace_;
    bool isInstance_ = false;
};

}  // namespace GVX
