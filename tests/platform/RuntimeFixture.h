#pragma once
// A fresh runtime for each test: no objects, a manual clock at 0, no fixed
// steps (a test that wants them sets the fixed step), and a component that writes every lifecycle call it gets into a shared log.
#include "platform/Debug.h"
#include "platform/FrameLoop.h"
#include "platform/Time.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<ManualClock>();
        FrameLoop::Instance().Reset(clock);
        Time::SetFixedDeltaTime(1000.0f);
        Debug::SetSink([this](Debug::Level level, std::string_view line) {
            if (level == Debug::Level::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        FrameLoop::Instance().Reset();
        Debug::SetSink(nullptr);
    }
    // Advances the clock and runs one frame.
    void Frame(double seconds = 0.1) {
        clock->Advance(seconds);
        FrameLoop::Instance().RunFrame();
    }

    // The lifecycle log of the test's recorders, emptied by take.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    std::shared_ptr<ManualClock> clock;
    std::vector<std::string> errors;
    std::vector<std::string> log;
};

// Logs "<object>.<tag>:<Hook>" for each hook; optional actions run inside
// Update and Start.
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>* log, std::string tag = "R") : log_(log), tag_(std::move(tag)) {}

    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onAwake;

protected:
    void Awake() override {
        note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { note("OnEnable"); }
    void Start() override {
        note("Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override { note("FixedUpdate"); }
    void Update() override {
        note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

private:
    void note(const char* hook) { log_->push_back(name() + "." + tag_ + ":" + hook); }
    std::vector<std::string>* log_;
    std::string tag_;
};
