/*
 * Keeps templates by path and turns them into object trees. Copies of a template share one recipe,
 * so registering a path again leaves copies handed out earlier with the old one. Instantiate holds
 * the root under construction until both the builder and the prepare step are done.
 */
#include "engine/scene/template.h"

#include <map>
#include <stdexcept>

#include "engine/scene/scene_object.h"

namespace Tarvo {
namespace {

std::map<std::string, Template, std::less<>> templatesByPath;

}  // namespace

Template::Template(std::string name, Builder builder)
    : recipe_(std::make_shared<Recipe>(Recipe{std::move(name), std::move(builder)})) {}

Template Template::Register(const std::string& path, Builder builder) {
    // "Scenes/Menu" gives the name "Menu"; without a slash, npos + 1 wraps to 0 and the whole path
    // is the name.
    return templatesByPath[path] = Template(path.substr(path.rfind('/') + 1), std::move(builder));
}

Template Template::Find(std::string_view path) {
    const auto found = templatesByPath.find(path);
    return found == templatesByPath.end() ? Template() : found->second;
}

const std::string& Template::name() const {
    return recipe().name;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return Instantiate(parent, nullptr);
}

SceneObject& Template::Instantiate(SceneObject* parent, const Builder& prepare) const {
    SceneObject& root = SceneObject::Create(name(), parent);
    root.source_ = *this;
    root.SetUnderConstruction(true);
    try {
        recipe().build(root);
        if (prepare) prepare(root);
    } catch (...) {
        // A half-built tree must not stay in the scene, so it is ended before the exception goes
        // on.
        root.DestroyNow();
        throw;
    }
    root.SetUnderConstruction(false);
    return root;
}

const Template::Recipe& Template::recipe() const {
    if (!recipe_) throw std::logic_error("An empty template was used");
    return *recipe_;
}

}  // namespace Tarvo
