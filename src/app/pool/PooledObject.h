#pragma once

#include "engine/scene/Template.h"

namespace airline::Kestrow::PoolManager {

/// Base of the component that every pooled object carries. Deactivating the object hands it back.
class PooledObject : public engine::Component {
public:
    const engine::Template& PoolOwner() const { return m_PoolOwner; }

    virtual void InitPooledObject(const engine::Template& prefab);

protected:
    /// An override has to call this one too.
    void OnDisable() override;

    engine::Template m_PoolOwner;
};

}  // namespace airline::Kestrow::PoolManager

namespace airline {
using Kestrow::PoolManager::PooledObject;
}  // namespace airline
