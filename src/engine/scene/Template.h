#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/System.h"

namespace engine {

/// Fills a fresh object with components and children.
using Builder = std::function<void(Object&)>;

/// Makes a child of `parent` and runs `build` on it. Its components wake only afterwards, so they find
/// every field and sibling that the builder set.
Object& Build(Object& parent, std::string name, const Builder& build);

/// A recipe from which any number of like objects are made. Copies of a template are the same template.
class Template {
public:
    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return recipe_ != nullptr; }
    const std::string& Name() const { return Checked().name; }

    /// Without a parent the object goes into the scene that was loaded last.
    Object& Instantiate() const;
    Object& Instantiate(Object& parent) const;

    auto operator<=>(const Template&) const = default;

private:
    struct Recipe {
        std::string name;
        Builder build;
    };

    const Recipe& Checked() const;

    std::shared_ptr<const Recipe> recipe_;
};

/// The templates that are known by a resource path, such as "UI/CanvasFade".
class Resources : public System {
public:
    void Register(const std::string& path, Builder build);

    /// Throws for an unknown path.
    const Template& Load(const std::string& path) const;

private:
    std::map<std::string, Template> templates_;
};

}  // namespace engine
