#pragma once
// What a tab system's button is made from: its name, which is also the
// caption of a settings option's button.
#include <string>
#include <utility>

struct ButtonContent {
    std::string ButtonName;

    ButtonContent() = default;
    explicit ButtonContent(std::string name) : ButtonName(std::move(name)) {}
    virtual ~ButtonContent() = default;
};
