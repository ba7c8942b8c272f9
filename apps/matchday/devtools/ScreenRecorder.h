#pragma once
// The developer frame recorder: while recording, the picture the window
// shows is copied at the recording's frame rate (30 a second; a slow frame
// is queued as often as capture ticks have passed, so the files keep the
// rate) and a worker thread writes the queued frames as numbered BMP files
// ("frame0.bmp", "frame1.bmp", ...) to the recording's folder. Frames up to
// `maxFrames` are captured; past it the recording ends and the worker stops
// once the queue is written.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace game::dev {

class ScreenRecorder {
public:
    static ScreenRecorder& Instance();
    ~ScreenRecorder();

    int maxFrames = 0;
    int frameRate = 30;
    std::atomic<bool> IsRecording{false};

    // Starts a recording of pictures of the given size into `path` (made
    // when missing); a worker still writing an earlier one is stopped first.
    void StartRecording(const std::string& path, int screenWidth, int screenHeight, double now);
    // Ends the capture; the worker writes what is queued, then stops.
    void StopRecording();
    // One picture shown at `now`: `readRgb` fills 3 bytes a pixel, rows
    // bottom-up, called only when a frame is to be captured. False (and the
    // recording ends) when the picture's size is not the recording's.
    bool OnRenderImage(int width, int height, double now, const std::function<void(std::vector<std::uint8_t>&)>& readRgb);
    // Waits until the worker has stopped.
    void Wait();

    int frameNumber() const { return frameNumber_; }
    int savingFrameNumber() const { return savingFrameNumber_.load(); }
    bool threadIsProcessing() const { return threadIsProcessing_.load(); }
    const std::string& lastError() const { return lastError_; }

private:
    ScreenRecorder() = default;
    void EncodeAndSave();
    void stopWorker();

    std::thread encoderThread_;
    double captureFrameTime_ = 1.0 / 30;
    double lastFrameTime_ = 0;
    int frameNumber_ = 0;
    std::atomic<int> savingFrameNumber_{0};
    std::mutex queueLock_;
    std::deque<std::vector<std::uint8_t>> frameQueue_;
    std::string persistentDataPath_;
    int screenWidth_ = 0, screenHeight_ = 0;
    std::atomic<bool> threadIsProcessing_{false};
    std::atomic<bool> terminateThreadWhenDone_{false};
    std::string lastError_;
};

}  // namespace game::dev
