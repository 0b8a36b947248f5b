#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

/// A set of the 32 layers, one bit each.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// A node of a scene: it owns its components and its children. Made with AddChild or from a Template.
class Object final : public Tracked {
public:
    explicit Object(std::string objectName) : name(std::move(objectName)) {}
    ~Object() override;

    std::string name;
    std::string tag;
    int layer = 0;
    Transform transform{*this};

    /// The object's own switch; it is active in the hierarchy when all its ancestors' are on as well.
    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// Takes effect at the end of the frame; until then handles still reach the object.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const { return doomed_; }

    Object* Parent() const { return parent_; }
    Object& AddChild(std::string childName = {});
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object& Child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }

    /// Makes it the last child of `parent`. Its local transform stays as it is.
    void SetParent(Object& parent);

    /// True for `ancestor` itself too.
    bool IsWithin(const Object& ancestor) const;

    int SiblingIndex() const;

    /// An index beyond the siblings makes it the last.
    void SetSiblingIndex(int index);

    /// While a scene or a template is being built the component wakes when that is done, otherwise at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// The same, but it throws when there is none.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) throw std::runtime_error("the object \"" + name + "\" lacks a component that it needs");
        return *found;
    }

    /// Looks on this object first, then upwards.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !parent_ ? found : parent_->FindInParents<T>();
    }

    /// Calls `visit` with every `T` on this object and below it, active or not, in drawing order.
    template <class T, class Visit>
    void ForEach(const Visit& visit) const {
        // By index: the visitor may add components and children.
        // NOLINTBEGIN(modernize-loop-convert)
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (auto* found = dynamic_cast<T*>(components_[i].get())) visit(*found);
        }
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEach<T>(visit);
        // NOLINTEND(modernize-loop-convert)
    }

private:
    friend class Scheduler;

    void Attach(std::unique_ptr<Component> component);
    void Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& changed);
    void Notify(void (Component::*handler)());

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool doomed_ = false;
};

}  // namespace engine
