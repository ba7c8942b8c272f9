#pragma once
// A label whose text is a translation key: it shows the key's text in the
// current language (upper-cased when asked) each time it is shown and on
// every translation update while shown, so a language change relabels every
// label on screen and a hidden one catches up when it is shown again.
#include "app/events/AppEvents.h"
#include "platform/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <string>

namespace GVX {

class LocalisedText : public Component {
public:
    std::string key;
    bool upper = false;

    // Takes a new key and shows its text at once.
    void SetKey(std::string k, bool upperCase);
    // Shows the key's text now.
    void Refresh();
    void ReadFields(const nlohmann::json& f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void onTranslations(const UpdateTranslations&);
    bool listening_ = false;
};

}  // namespace GVX
