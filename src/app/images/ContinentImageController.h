#pragma once
// Continent pictures by continent number: every built-in picture of the
// folder "Continents", numbered by the two digits its name starts with (the
// first picture of a number stands for it), and "defaultcountry" for a
// number without one.
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <map>
#include <optional>

class ContinentImageController : public Component {
public:
    static inline Handle<ContinentImageController> instance;
    static ContinentImageController* GetInstance() { return instance; }

    std::map<std::int32_t, render::Sprite> continents;
    std::optional<render::Sprite> missingCountryFlag;

    std::optional<render::Sprite> GetContinentImage(std::int32_t continent) const;
    void Clear() { continents = {}; }
    // Builds the table; std::invalid_argument for a picture whose name does
    // not begin with two digits.
    void LoadContinents();

protected:
    void Awake() override;
    void Start() override { LoadContinents(); }
};
