#pragma once
// App-bus requests to animate a part of the menus: a named state to play, a
// boolean parameter to flip, a screen or modal appearing, and a screen group
// swiped to one of its members. The animation controller plays the first
// two; nothing listens to the screen and modal records.
#include "app/events/EventBase.h"
#include "app/records/UIConstants.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Handle.h"

#include <string>

namespace GVX {

class AnimationEvent : public EventBase {
public:
    Handle<Animator> animator;

protected:
    explicit AnimationEvent(Animator* a) : animator(a) {}
};

class StandardAnimation : public AnimationEvent {
public:
    std::string AnimationName;
    StandardAnimation(Animator* a, std::string name) : AnimationEvent(a), AnimationName(std::move(name)) {}

protected:
    void DescribeFields(FieldList& f) const override { f("AnimationName", AnimationName); }
};

class ScreenAnimation : public AnimationEvent {
public:
    UIConstants::Screen ScreenID;
    ScreenAnimation(UIConstants::Screen id, Animator* a) : AnimationEvent(a), ScreenID(id) {}

protected:
    void DescribeFields(FieldList& f) const override { f("ScreenID", static_cast<std::int32_t>(ScreenID)); }
};

class ModalAnimation : public AnimationEvent {
public:
    UIConstants::Modal ModalID;
    ModalAnimation(UIConstants::Modal id, Animator* a) : AnimationEvent(a), ModalID(id) {}

protected:
    void DescribeFields(FieldList& f) const override { f("ModalID", static_cast<std::int32_t>(ModalID)); }
};

class AnimateOnBoolFlag : public EventBase {
public:
    std::string AnimationName;
    Handle<Animator> animator;
    AnimateOnBoolFlag(std::string name, Animator* a) : AnimationName(std::move(name)), animator(a) {}

protected:
    void DescribeFields(FieldList& f) const override { f("AnimationName", AnimationName); }
};

class AnimatateOnScreenSwipe : public EventBase {
public:
    UIConstants::Screen ScreenID;
    explicit AnimatateOnScreenSwipe(UIConstants::Screen id) : ScreenID(id) {}

protected:
    void DescribeFields(FieldList& f) const override { f("ScreenID", static_cast<std::int32_t>(ScreenID)); }
};

}  // namespace GVX
