#pragma once
// A kit text creator with its three generators (name, shirt number, shorts
// number) on a root object of its own, for the tests of what dresses kits.
#include "match/kits/KitTextCreator.h"
#include "match/kits/RenderTextureGenerator.h"
#include "platform/scene/GameObject.h"

namespace testsupport {

inline KitTextCreator* MakeKitTextCreator(const std::string& name = "KitText") {
    GameObject* root = GameObject::Create(name);
    auto* creator = root->AddComponent<KitTextCreator>();
    creator->nameGenerator = GameObject::Create("Name", root->transform())->AddComponent<RenderTextureGenerator>();
    creator->numberGenerator = GameObject::Create("Number", root->transform())->AddComponent<RenderTextureGenerator>();
    creator->shortsNumberGenerator =
        GameObject::Create("ShortsNumber", root->transform())->AddComponent<RenderTextureGenerator>();
    return creator;
}

}  // namespace testsupport
