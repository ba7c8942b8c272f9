#pragma once
// The tuning of the defending back line and of the marking choice. The values
// are compiled in; the object itself only registers once per thread so that a
// scene that places more than one keeps the first and lets the others go.
namespace ME {

class FormationParameters {
public:
    // Defending back line by the backline instruction: deep (1), normal, high (3).
    static constexpr float def_back_start_deep = 30.0f;
    static constexpr float def_back_scale_deep = 10.0f;
    static constexpr float def_back_start = 22.0f;
    static constexpr float def_back_scale = 2.5f;
    static constexpr float def_back_start_high = 15.0f;
    static constexpr float def_back_scale_high = -5.0f;
    static constexpr float def_back_pow = 1.2f;
    // Smoothing of the line: retreating, advancing, and with the ball behind it.
    static constexpr float def_back_smooth_base = 2.5f;
    static constexpr float def_back_smooth_relative = 3.0f;
    static constexpr float def_back_smooth_base_push = 10.0f;
    static constexpr float def_back_smooth_relative_push = 3.0f;
    static constexpr float def_back_behind_dist = 4.0f;
    static constexpr float def_back_behind_smooth = 0.1f;
    // Weights of the distances a marker is chosen by.
    static constexpr float marking_dist_start = 0.3f;
    static constexpr float marking_dist_formation = 0.15f;
    static constexpr float marking_dist_run = 0.5f;

    // The registered object of this thread, or none.
    static thread_local FormationParameters* instance;

    FormationParameters() = default;
    ~FormationParameters();
    FormationParameters(const FormationParameters&) = delete;
    FormationParameters& operator=(const FormationParameters&) = delete;

    // Registers this object when none is registered yet. False means another
    // one already is, and the owner should let this one go.
    bool Start();
};

}  // namespace ME
