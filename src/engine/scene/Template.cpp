/*
 * Makes objects by adding a named child and filling it inside a scheduler build; templates and
 * resources merely store the builders for this.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Object& Build(Object& parent, std::string name, const Builder& build) {
    Object& object = parent.AddChild(std::move(name));
    // When called from another builder, this joins the outer build, and the new components wait
    // for that one to finish.
    Engine::Current().GetScheduler().Build([&] { build(object); });
    return object;
}

Template::Template(std::string name, Builder build)
    : recipe_(std::make_shared<const Recipe>(Recipe{std::move(name), std::move(build)})) {}

Object& Template::Instantiate() const {
    return Instantiate(Use<Scenes>().ActiveRoot());
}

Object& Template::Instantiate(Object& parent) const {
    return Build(parent, Checked().name, Checked().build);
}

const Template::Recipe& Template::Checked() const {
    // A default-constructed template has no recipe.
    if (!recipe_) throw std::runtime_error("use of an empty template");
    return *recipe_;
}

void Resources::Register(const std::string& path, Builder build) {
    // Replacing a path does not disturb copies of the old template, which keep sharing their own
    // recipe.
    templates_.insert_or_assign(path, Template(path, std::move(build)));
}

const Template& Resources::Load(const std::string& path) const {
    const auto found = templates_.find(path);
    if (found == templates_.end()) throw std::runtime_error("there is no resource \"" + path + "\"");
    return found->second;
}

}  // namespace engine
