/*
 * Maintains the tree of objects: who owns whom, which are active, and who hears of a change.
 * Moving an object is a Detach followed by an Adopt, and both keep the parent pointer and the
 * parent's list in agreement before any handler is called. Activity is worked out from the top
 * down and stored in each object, so asking for it needs no walk. Destroying only marks an object
 * and hands it to the scheduler.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Object::~Object() {
    // Called here because the components and children still exist; in the base class's destructor
    // they would be gone.
    Expire();
}

void Object::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    RefreshActive();
    if (parent_) parent_->Notify(&Component::OnChildrenChanged);
}

// The whole subtree changes state before any handler runs, so a handler never sees it half switched.
void Object::RefreshActive() {
    std::vector<Component*> changed;
    PropagateActive(changed);
    for (Component* component : changed) component->RefreshRunning();
}

void Object::PropagateActive(std::vector<Component*>& changed) {
    const bool active = active_ && (!parent_ || parent_->activeInHierarchy_);
    // A child's state depends only on its own switch and this object's state, so an unchanged
    // object ends the descent. One that is itself switched off stays off when its parent comes on,
    // and its subtree is skipped.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) {
        // Done here for disabled components too: their routines go on while the object is active,
        // and RefreshRunning returns early for them.
        if (!active) component->StopRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : children_) child->PropagateActive(changed);
}

void Object::Destroy() {
    // A second call does nothing, so an object is handed to the scheduler only once.
    if (std::exchange(doomed_, true)) return;
    Engine::Current().GetScheduler().Doom(*this);
}

void Object::DestroyChildren() {
    for (const auto& child : children_) child->Destroy();
}

Object& Object::AddChild(std::string childName) {
    auto child = std::make_unique<Object>(std::move(childName));
    Object& added = *child;
    added.layer = layer;
    Adopt(std::move(child));
    return added;
}

void Object::SetParent(Object& parent) {
    // Checked before anything moves, since an object below itself would form a ring of owners cut
    // off from the tree. Passing the present parent is allowed and moves the object to the end.
    if (parent.IsWithin(*this)) throw std::logic_error("an object cannot be put inside itself");
    parent.Adopt(Detach());
    Notify(&Component::OnParentChanged);
}

void Object::Adopt(std::unique_ptr<Object> child) {
    Object& adopted = *children_.emplace_back(std::move(child));
    adopted.parent_ = this;
    // Needs the parent set above. A new object counts as active, so under an inactive parent this
    // switches it off.
    adopted.RefreshActive();
    Notify(&Component::OnChildrenChanged);
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    // Moved out before the erase, which would otherwise destroy the object. There must be a
    // parent.
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    std::exchange(parent_, nullptr)->Notify(&Component::OnChildrenChanged);
    return self;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
    return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    const auto from = parent_->children_.begin() + SiblingIndex();
    const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
    if (from == to) return;
    // Rotating moves one object and keeps the order of the rest. In a, b, c, d, moving a to index
    // 2 gives b, c, a, d, and moving d to index 1 gives a, d, b, c.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    parent_->Notify(&Component::OnChildrenChanged);
}

void Object::Attach(std::unique_ptr<Component> component) {
    // Set before Admit, because the component may wake at once and its handlers use the owner.
    component->owner_ = this;
    Engine::Current().GetScheduler().Admit(*components_.emplace_back(std::move(component)));
}

void Object::Notify(void (Component::*handler)()) {
    // NOLINTNEXTLINE(modernize-loop-convert): a handler may add components, which moves the list
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        // Components that have not had their Awake yet are passed over, so no handler comes before
        // it.
        if (component.awake_) Guarded([&] { (component.*handler)(); });
    }
}

}  // namespace engine
