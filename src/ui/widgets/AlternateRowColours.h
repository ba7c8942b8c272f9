#pragma once
// Gives the rows of a list alternating colours (and, when sprites are set,
// the last row its own sprite). A list showing its "no data" child
// ("NoPlayerInfo" or "NoStats") hides every other row from then on. Every
// enabled instance recolours when ApplyAlternativeRows is called.
#include "platform/Color.h"
#include "platform/scene/Component.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class GameObject;

class AlternateRowColours : public Component {
public:
    Color Colour1{1, 1, 1, 1};
    Color Colour2{0, 0, 0, 1};
    std::string OriginalImage;
    std::string LastImage;
    std::vector<GameObject*> children;
    bool NoStats = false;

    // Recolours every enabled instance.
    static void ApplyAlternativeRows();
    void ApplyAlternateColours();

protected:
    void Awake() override { ApplyAlternateColours(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::map<AlternateRowColours*, std::function<void()>>& Subscribed();
};
