/*
 * Collects log lines in a ring buffer and decides for each error whether the buffer goes to disk.
 * OnDebugLine passes the runtime's lines to LogCallback, which stores them and sends errors on to
 * handleError for filtering. Most of the state is per instance, and Awake keeps a single instance
 * alive across scenes. Two error kinds are held back: they set a flag, and the file is written
 * when ShowErrorModalOnLoadIfRequired is called.
 */
#include "app/launch/RuntimeErrorHandler.h"

#include "app/account/CustomerDataController.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace GVX {

void RuntimeErrorHandler::Awake() {
    // The first instance wins; a later one destroys its own object and leaves isInstance_ false.
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    isInstance_ = true;
    DontDestroyOnLoad(gameObject());
}

void RuntimeErrorHandler::Start() { outputLogFilePath = dataFolder + "/" + OutputLogFilename; }

void RuntimeErrorHandler::OnDestroy() {
    // A rejected duplicate is destroyed too, and must not clear the handle to the surviving
    // instance.
    if (isInstance_) instance = nullptr;
}

const char* RuntimeErrorHandler::TypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void RuntimeErrorHandler::OnDebugLine(Debug::Level level, std::string_view line) {
    RuntimeErrorHandler* handler = GetInstance();
    if (!handler || !handler->isActiveAndEnabled()) return;
    // Only three types can arise here; Assert and Exception reach LogCallback from direct callers
    // alone.
    const LogType type = level == Debug::Level::Error     ? LogType::Error
                         : level == Debug::Level::Warning ? LogType::Warning
                                                          : LogType::Log;
    handler->LogCallback(std::string(line), "", type);
}

void RuntimeErrorHandler::LogCallback(const std::string& condition, const std::string& stackTrace, LogType type) {
    if (type == LogType::Warning) return;
    // The index is the next slot to write. Once the ring is full that slot holds the oldest line,
    // which is overwritten.
    outputLog_[static_cast<std::size_t>(outputLogIndex_)] = {type, condition};
    outputLogIndex_ = (outputLogIndex_ + 1) % OutputLogLength;
    if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception) {
        errorCondition_ = condition;
        errorStackTrace_ = stackTrace;
        handleError();
        // Set after handleError, which compares against the previous error. Filtered errors are
        // remembered too, so A, A, B, A passes the repeat test for the first A, B and the last A.
        lastErrorCondition_ = condition;
    }
}

bool RuntimeErrorHandler::matches(const std::vector<std::string>& list) const {
    // The joined text lets one entry span both parts: an entry "Load failed,at Boot" matches the
    // condition "Load failed" with a trace starting "at Boot". An empty entry would match every
    // error.
    const std::string both = errorCondition_ + "," + errorStackTrace_;
    return std::any_of(list.begin(), list.end(), [&](const std::string& entry) {
        return errorCondition_.find(entry) != std::string::npos || errorStackTrace_.find(entry) != std::string::npos ||
               both.find(entry) != std::string::npos;
    });
}

void RuntimeErrorHandler::setupErrorConfigFromServer() {
    hasSetupErrorConfigFromServer = true;
    const auto& holder = CustomerDataController::Instance().CustomerDataHolder;
    if (!holder) return;
    auto add = [](std::vector<std::string>& to, const std::vector<std::string>& from) {
        // Server entries extend the built-in lists, and one already present is not added twice.
        for (const auto& e : from)
            if (std::find(to.begin(), to.end(), e) == to.end()) to.push_back(e);
    };
    add(errorsToIgnore, holder->Metadata.ErrorSettings.ErrorIgnoreList);
    add(errorsForSubmitBugModal, holder->Metadata.ErrorSettings.ErrorsReportBugModalToggleList);
}

void RuntimeErrorHandler::handleError() {
    // Before the customer record is there the server's lists are not known:
    // they are read at the first error after it.
    if (!hasSetupErrorConfigFromServer && CustomerDataController::Instance().CustomerDataHolder)
        setupErrorConfigFromServer();
    // The counter passes with 0 to 4, which allows five errors. Ignored and repeated errors return
    // before it is raised and use up none of the five.
    if (matches(errorsToIgnore) || numAutomatedErrorsThisSession > MaxAutomatedErrorsPerSession - 1 ||
        errorCondition_ == lastErrorCondition_)
        return;
    if (matches(errorsForSilentSubmissionOnly)) writeLog();
    else if (matches(errorsForSubmitBugModalOnLoad)) LaunchErrorModalOnLoad = true;
    else writeLog();
    ++numAutomatedErrorsThisSession;
}

void RuntimeErrorHandler::writeLog() {
    // An exception from writing the file must not travel back into the code that logged the error.
    try {
        CreateOutputLog();
    } catch (...) {
    }
}

void RuntimeErrorHandler::ShowErrorModalOnLoadIfRequired() {
    if (!LaunchErrorModalOnLoad) return;
    writeLog();
    LaunchErrorModalOnLoad = false;
}

void RuntimeErrorHandler::CreateOutputLog() const {
    // An error can arrive before Start has set the path, so the same path is built here.
    const std::string path = outputLogFilePath.empty() ? dataFolder + "/" + OutputLogFilename : outputLogFilePath;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Each write replaces the previous file. If the directory or the file cannot be created,
    // nothing is thrown and the output is lost.
    std::ofstream out(path, std::ios::trunc | std::ios::binary);
    for (int i = 0; i < OutputLogLength; ++i) {
        // Starting at the next slot to write gives the oldest line first: after 130 lines the
        // index is 30, and the walk runs from slot 30 to 99 and then 0 to 29. Unfilled slots have
        // an empty condition and are skipped.
        const Log& entry = outputLog_[static_cast<std::size_t>((outputLogIndex_ + i) % OutputLogLength)];
        if (entry.Condition.empty()) continue;
        out << TypeName(entry.Type) << " - " << entry.Condition << "\n";
    }
}

}  // namespace GVX
