#pragma once
// A label whose text is a translation key: it shows the key's text in the
// current language (upper-cased when asked) each time it is shown and on
// every translation update while shown, so a language change relabels every
// label on screen and a hidden one catches up when it is shown again. A
// label made in code from several texts (a key with a field filled in, a
// translated name) gives the routine that makes it instead of a key.
#include "app/events/AppEvents.h"
#include "platform/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace ui {
class Text;
}  // namespace ui

namespace GVX {

class LocalisedText : public Component {
public:
    std::string key;
    bool upper = false;

    // Takes a new key and shows its text at once.
    void SetKey(std::string k, bool upperCase);
    // Takes the routine that makes the text and shows its text at once.
    void SetComposer(std::function<std::string()> make);
    // Shows the key's (or the routine's) text now.
    void Refresh();
    // The label of a text object made in code, kept in the language in use.
    static void Follow(ui::Text* text, std::function<std::string()> make);
    void ReadFields(const nlohmann::json& f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void onTranslations(const UpdateTranslations&);
    std::function<std::string()> compose_;
    bool listening_ = false;
};

}  // namespace GVX
