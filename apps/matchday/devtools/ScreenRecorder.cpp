/*
 * Copies shown pictures into a queue on the caller's side and writes them to numbered files on a
 * worker thread. StartRecording resets the counters and starts the worker, OnRenderImage fills the
 * queue, and EncodeAndSave empties it. Two flags end the worker: clearing threadIsProcessing_
 * stops it after the frame in hand, while terminateThreadWhenDone_ lets it finish the queue first.
 */
#include "devtools/ScreenRecorder.h"

#include "devtools/BitmapEncoder.h"

#include "platform/Debug.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace game::dev {

ScreenRecorder& ScreenRecorder::Instance() {
    static ScreenRecorder recorder;
    return recorder;
}

// A std::thread destroyed while joinable ends the program, so the worker is asked to finish and
// then joined.
ScreenRecorder::~ScreenRecorder() {
    terminateThreadWhenDone_ = true;
    Wait();
}

void ScreenRecorder::stopWorker() {
    threadIsProcessing_ = false;
    if (encoderThread_.joinable()) encoderThread_.join();
}

void ScreenRecorder::StartRecording(const std::string& path, int screenWidth, int screenHeight, double now) {
    persistentDataPath_ = path;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    {
        std::lock_guard guard(queueLock_);
        frameQueue_.clear();
    }
    frameNumber_ = 0;
    savingFrameNumber_ = 0;
    captureFrameTime_ = 1.0 / (frameRate > 0 ? frameRate : 30);
    lastFrameTime_ = now;
    lastError_.clear();
    // The old worker is joined before the flags are set, because it clears both on its way out.
    // threadIsProcessing_ must be true before the new thread starts, or its loop would end at
    // once.
    stopWorker();
    terminateThreadWhenDone_ = false;
    threadIsProcessing_ = true;
    encoderThread_ = std::thread([this] { EncodeAndSave(); });
    IsRecording = true;
}

void ScreenRecorder::StopRecording() {
    terminateThreadWhenDone_ = true;
    IsRecording = false;
}

// Blocks until the worker leaves its loop, so the capture has to be ended first; returns at once
// when there is no thread to join.
void ScreenRecorder::Wait() {
    if (encoderThread_.joinable()) encoderThread_.join();
}

bool ScreenRecorder::OnRenderImage(int width, int height, double now,
                                   const std::function<void(std::vector<std::uint8_t>&)>& readRgb) {
    if (!IsRecording) return true;
    if (frameNumber_ > maxFrames) {
        terminateThreadWhenDone_ = true;
        IsRecording = false;
        return true;
    }
    if (width != screenWidth_ || height != screenHeight_) {
        // Clearing this flag, unlike a normal stop, leaves the frames still queued unwritten.
        threadIsProcessing_ = false;
        IsRecording = false;
        lastError_ = "ScreenRecorder render target size has changed!";
        Debug::LogError(lastError_);
        return false;
    }
    // Counts the capture ticks crossed since the last picture. At 30 a second, going from 0.05 s
    // (tick 1) to 0.12 s (tick 3) queues the picture twice; within one tick the count is 0 and
    // nothing is read back.
    const long long count = static_cast<long long>(std::floor(now / captureFrameTime_)) -
                            static_cast<long long>(std::floor(lastFrameTime_ / captureFrameTime_));
    if (count > 0) {
        std::vector<std::uint8_t> frame;
        readRgb(frame);
        for (long long i = 0; i < count && frameNumber_ <= maxFrames; ++i) {
            {
                std::lock_guard guard(queueLock_);
                frameQueue_.push_back(frame);
            }
            ++frameNumber_;
        }
    }
    lastFrameTime_ = now;
    return true;
}

void ScreenRecorder::EncodeAndSave() {
    while (threadIsProcessing_) {
        std::vector<std::uint8_t> frame;
        bool have = false;
        {
            // The lock covers only taking the frame out, so capture never waits for a file to be
            // written.
            std::lock_guard guard(queueLock_);
            if (!frameQueue_.empty()) {
                frame = std::move(frameQueue_.front());
                frameQueue_.pop_front();
                have = true;
            }
        }
        if (!have) {
            // Looked at only once the queue is found empty, which is how a normal stop still
            // writes what was captured.
            if (terminateThreadWhenDone_) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        const std::string file = persistentDataPath_ + "/frame" + std::to_string(savingFrameNumber_.load()) + ".bmp";
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        BitmapEncoder::WriteBitmap(out, screenWidth_, screenHeight_, frame);
        ++savingFrameNumber_;
    }
    threadIsProcessing_ = false;
    terminateThreadWhenDone_ = false;
}

}  // namespace game::dev
