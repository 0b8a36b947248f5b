/*
 * Hands a pooled object back under the template it was given when it is disabled, provided there
 * is a manager.
 */
#include "app/pool/PooledObject.h"

#include "app/pool/PoolManager.h"

namespace airline::Kestrow::PoolManager {

void PooledObject::InitPooledObject(const engine::Template& prefab) {
    // Set first, because deactivating leads to OnDisable, which passes this template on.
    m_PoolOwner = prefab;
    Owner().SetActive(false);
}

void PooledObject::OnDisable() {
    if (PoolManager::Instance) PoolManager::Instance->ReturnedPooledObject(*this, m_PoolOwner);
}

}  // namespace airline::Kestrow::PoolManager
