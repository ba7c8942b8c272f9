/*
 * Turns a JSON description into a template object tree. Parse reads the text and hands the result
 * to Read, which creates the root and lets the recursive build fill in each object, its components
 * and its children. Malformed input surfaces as an exception inside build; Read turns it into the
 * error text and destroys the partial tree.
 */
#include "platform/scene/TemplateReader.h"

#include "platform/scene/ComponentTypes.h"

#include <stdexcept>

namespace TemplateReader {

namespace {

// A missing key gives the fallback, but a key that is present with the wrong shape is refused: [1,
// 2] or null throws instead of falling back.
Vector3 vec(const nlohmann::json& o, const char* key, Vector3 fallback, const std::string& where) {
    if (!o.contains(key)) return fallback;
    const nlohmann::json& v = o[key];
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
        throw std::runtime_error(where + ": \"" + key + "\" must be three numbers");
    }
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// `where` is the path of names down to this object, such as "Card/Icon", and starts each message
// thrown here. The caller has already set the name.
void build(GameObject* go, const nlohmann::json& o, const std::string& where) {
    if (!o.is_object()) throw std::runtime_error(where + ": an object must be a JSON object");
    if (o.contains("active")) go->SetActive(o["active"].get<bool>());
    if (o.contains("layer")) {
        int layer = o["layer"].get<int>();
        if (layer < 0 || layer > 31) throw std::runtime_error(where + ": the layer must be 0 to 31");
        go->layer = layer;
    }
    if (o.contains("tag")) go->tag = o["tag"].get<std::string>();
    Transform* t = go->transform();
    t->SetLocalPosition(vec(o, "position", Vector3::zero(), where));
    Vector3 e = vec(o, "rotation", Vector3::zero(), where);
    t->SetLocalRotation(Quaternion::Euler(e.x, e.y, e.z));
    t->SetLocalScale(vec(o, "scale", Vector3::one(), where));
    if (o.contains("components")) {
        for (const nlohmann::json& c : o["components"]) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                throw std::runtime_error(where + ": a component needs a \"type\"");
            }
            const std::string type = c["type"].get<std::string>();
            // Add gets the component's whole JSON object, "type" included.
            if (!ComponentTypes::Add(*go, type, c)) {
                throw std::runtime_error(where + ": no component type is named \"" + type + "\"");
            }
        }
    }
    if (o.contains("children")) {
        for (const nlohmann::json& child : o["children"]) {
            std::string name = "GameObject";
            if (child.is_object() && child.contains("name")) name = child["name"].get<std::string>();
            // The child hangs under its parent before it is filled, so a throw further down leaves
            // it inside the tree that Read destroys.
            GameObject* c = GameObject::Create(name, t);
            build(c, child, where + "/" + name);
        }
    }
}

}  // namespace

GameObject* Read(const nlohmann::json& form, std::string& error) {
    GameObject* root = GameObject::CreateTemplate("GameObject");
    ComponentTypes::BeginTemplate();
    // Set just before EndTemplate, so a throw from EndTemplate itself does not lead to
    // DropTemplate as well.
    bool ended = false;
    try {
        if (form.is_object() && form.contains("name")) root->name = form["name"].get<std::string>();
        build(root, form, root->name);
        // References between the template's objects, now that all stand.
        ended = true;
        ComponentTypes::EndTemplate();
    } catch (const std::exception& e) {
        if (!ended) ComponentTypes::DropTemplate();
        error = e.what();
        GameObject::DestroyTemplate(root);
        return nullptr;
    }
    return root;
}

GameObject* Parse(std::string_view text, std::string& error) {
    // With exceptions turned off, a syntax error comes back as a discarded value.
    nlohmann::json form = nlohmann::json::parse(text, nullptr, false);
    if (form.is_discarded()) {
        error = "not JSON";
        return nullptr;
    }
    return Read(form, error);
}

}  // namespace TemplateReader
