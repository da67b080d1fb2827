#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Tarvo {

class SceneObject;

/// A recipe for a tree of scene objects. Copies are cheap and compare equal.
class Template {
public:
    /// Fills a fresh root object. No creation hook runs until it has returned.
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder builder);

    /// Makes the template known under a resource path; it is named after the path's last piece.
    static Template Register(const std::string& path, Builder builder);

    /// The template registered under `path`, or an empty one.
    static Template Find(std::string_view path);

    const std::string& name() const;

    /// Builds the tree, named after the template, with its local placement as the builder left it.
    /// Throws `std::logic_error` when the template is empty.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

    /// As above; `prepare` can adjust the finished tree before any creation hook runs.
    SceneObject& Instantiate(SceneObject* parent, const Builder& prepare) const;

    explicit operator bool() const { return recipe_ != nullptr; }
    friend bool operator==(const Template&, const Template&) = default;

private:
    struct Recipe {
        std::string name;
        Builder build;
    };

    const Recipe& recipe() const;

    std::shared_ptr<const Recipe> recipe_;
};

}  // namespace Tarvo
