#pragma once
// Country flags for player cards, pickers and clan screens: the built-in
// picture "COUNTRYFLAGS/flag<key>" per country key (the country record's
// CountryID text), loaded on the first request and kept for the run. A key
// without a flag is remembered as having none, so it is not looked for again.
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <map>
#include <optional>
#include <string>

class CountryFlagImageController : public Component {
public:
    static inline Handle<CountryFlagImageController> instance;
    static CountryFlagImageController* GetInstance() { return instance; }

    std::map<std::string, std::optional<render::Sprite>> countryFlags;

    std::optional<render::Sprite> GetFlagImage(const std::string& countryKey);
    void SetFlagImage(const std::string& countryKey);

protected:
    void Awake() override;
};
