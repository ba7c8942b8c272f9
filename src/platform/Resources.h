#pragma once
// Resources installed with the program, loaded by name: texts (the files
// "<name>.json" of the installation data folder) and templates of scene
// objects (the files "<path>.json", a path of plain names such as
// "UI/MatchOverlay_GVX", in the template form of scene/TemplateReader.h).
// The folder is given by the host (the app at start-up, a runner from its
// options, a test) and is "data" under the working folder until then.
#include "platform/AsyncOperation.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class GameObject;

class Resources {
public:
    static void SetDataFolder(std::filesystem::path folder);
    static std::filesystem::path DataFolder();

    // The resource's text; none when it is not installed or cannot be read.
    // A name is a key, never a path: one holding a path separator, or
    // starting with a dot, names no resource.
    static std::optional<std::string> LoadText(std::string_view name);

    // The whole text of a file; none when it cannot be opened or read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);

    // Whether a resource or asset name can be looked up as a file name.
    static bool IsPlainName(std::string_view name);
    // Plain names joined by "/": no empty part, none starting with a dot,
    // no backslash.
    static bool IsResourcePath(std::string_view path);

    // The template at the path, read once and kept; copy it with
    // Object::Instantiate. Null, with an error logged, when the path is not
    // a resource path, the file is missing, or its form is wrong. A runtime
    // reset drops kept templates; the next Load reads the file again.
    static GameObject* Load(std::string_view path);
    // Completes in the next frame. Templates and assets still referenced
    // stay; assets whose count fell to zero were released already, so the
    // operation only marks the point that callers wait for.
    static AsyncOperation UnloadUnusedAssets();
    // Told at each request above, as it is made (a profiler's or a test's
    // view of when the app lets go of its assets); none by default.
    static void SetUnloadListener(std::function<void()> listener);
};
