#pragma once
// The tutorial's message panel: a title and one page of a step's message at
// a time, with buttons to page on and back and to close the modal. One per
// match scene, found (inactive objects included) on first use.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class MatchTutorialMessage : public Component {
public:
    Handle<ui::Button> Close, NextMessage, PrevMessage;
    Handle<ui::Text> title, message, pageNumber;
    // In a template, the parts by their paths below the panel ("title",
    // "message", "pageNumber", "close", "next", "prev"), found when the copy
    // wakes.
    std::string titlePath, messagePath, pageNumberPath, closePath, nextPath, prevPath;
    void ReadFields(const nlohmann::json& fields);
    std::vector<std::string> currentMessages;
    int currentMessageIndex = 0;

    static MatchTutorialMessage* Instance();

    void DisplayMessages(std::vector<std::string> pages, const std::string& titleText);
    void RenderCurrentMessage();
    // The previous button unless on the first page, the next one unless on the last.
    void ButtonActiveCheck();
    void IncreaseIndex();
    void DecreaseIndex();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
