#pragma once
// The seven render-quality assets the scene controller chooses from, as the
// game installs them: the data file "RenderPipelineAssets.json" of the data
// folder, one object per asset under the scene controller's field name
// ("menuQuality", "managerSelectQuality", "facilitiesQuality",
// "stadiumScreenQuality", "matchQuality", "screenShotQuality",
// "lowestQuality"), each holding what the renderer can honour:
//   { "name": "Match", "maxDirectionalLights": 4 }
// "name" is a text (the asset's own name, shown in the log when it is
// applied); "maxDirectionalLights" a whole number 0 to 4. The form is
// described in docs/app-core.md. An asset that is missing or of the wrong
// form stays none (the renderer's built-in settings), with an error logged.
#include "platform/render/RenderPipeline.h"

#include <string_view>

namespace GVX {

struct RenderPipelineAssets {
    render::PipelineAssetPtr menuQuality, managerSelectQuality, facilitiesQuality, stadiumScreenQuality, matchQuality,
        screenShotQuality, lowestQuality;

    static inline constexpr std::string_view ResourceName = "RenderPipelineAssets";

    // The assets of a text in the form above.
    static RenderPipelineAssets Read(std::string_view text);
    // The installed file's assets; all none when it is missing.
    static RenderPipelineAssets Load();
};

}  // namespace GVX
