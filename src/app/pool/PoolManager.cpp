/*
 * Makes copies of templates in advance and hands them out again and again. One map holds the
 * copies of each template, the other those handed out, oldest first. A request takes the first
 * inactive copy; if there is none, the pool's setting decides whether it grows or takes back the
 * oldest copy in use. Pools must be created before they are asked for, since a template without an
 * entry gives null.
 */
#include "app/pool/PoolManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace airline::Kestrow::PoolManager {

void PoolManager::InitalizePools(std::vector<PoolStruct> pools, bool isAsync) {
    m_Pools = std::move(pools);
    ClearOlderPools();
    CreatePools(isAsync);
}

void PoolManager::CreatePools(bool isAsync) {
    StartRoutine(_CreatePool(isAsync));
}

void PoolManager::ClearOlderPools() {
    m_PoolsObjects.clear();
    m_PoolsActiveObjects.clear();
    isReady_ = false;
}

engine::Routine PoolManager::_CreatePool(bool isAsync) {
    // Walks a copy of the list, because the routine pauses between pools and `m_Pools` may be
    // replaced meanwhile.
    for (const PoolStruct& pool : std::vector(m_Pools)) {
        if (!IsValidPoolStruct(pool)) continue;
        if (!m_PoolsObjects.try_emplace(pool.m_Prefab).second) {
            throw std::logic_error(fmt::format("the template {} has two pools", pool.m_Prefab.Name()));
        }
        // Gives the template its empty list now, since UseObjectFromPool looks it up with `at`,
        // which throws on a missing key.
        m_PoolsActiveObjects.try_emplace(pool.m_Prefab);
        GrowPool(pool);
        if (isAsync) co_await engine::EndOfFrame();
    }
    isReady_ = true;
    co_await engine::EndOfFrame();
}

engine::Object* PoolManager::UseObjectFromPool(const engine::Template& prefab, engine::Vec3 position,
                                               engine::Quat rotation, bool active) {
    engine::Object* object = GetObjectFromPool(prefab);
    if (!object) return nullptr;
    // The copy is placed before it is activated, so it does not appear where its last user left
    // it.
    object->transform.SetPosition(position);
    object->transform.SetRotation(rotation);
    object->SetActive(active);
    m_PoolsActiveObjects.at(prefab).emplace_back(object);
    return object;
}

engine::Object* PoolManager::GetObjectFromPool(const engine::Template& prefab) {
    if (!m_PoolsObjects.contains(prefab)) return nullptr;
    engine::Object* object = FirstFree(prefab);
    return object ? object : NotEnoughPooledObject(prefab);
}

// Being inactive is the only sign that a copy is free; those destroyed by others are passed over.
engine::Object* PoolManager::FirstFree(const engine::Template& prefab) const {
    for (const auto& copy : m_PoolsObjects.at(prefab)) {
        if (copy && !copy->IsActiveInHierarchy()) return copy.Get();
    }
    return nullptr;
}

engine::Object* PoolManager::NotEnoughPooledObject(const engine::Template& prefab) {
    // An unknown template gives a default PoolStruct, whose empty template fails the check.
    const PoolStruct pool = GetPoolStruct(prefab);
    if (!IsValidPoolStruct(pool)) return nullptr;
    return pool.m_LimitReachUseActiveObject ? UseFirstActivePooledObject(pool) : DynamicGrowPool(pool);
}

// A pool of size 5 gains five more copies and hands out the first of them. With size 0 nothing is
// made, and the result is null.
engine::Object* PoolManager::DynamicGrowPool(const PoolStruct& pool) {
    GrowPool(pool);
    return FirstFree(pool.m_Prefab);
}

engine::Object* PoolManager::UseFirstActivePooledObject(const PoolStruct& pool) {
    auto& handedOut = m_PoolsActiveObjects.at(pool.m_Prefab);
    engine::EraseDead(handedOut);
    if (handedOut.empty()) return nullptr;
    engine::Object* oldest = handedOut.front().Get();
    // UseObjectFromPool adds the copy again at the end: with A, B and C in use, A is handed out
    // and the order becomes B, C, A.
    handedOut.erase(handedOut.begin());
    return oldest;
}

// Only takes the object off the list of those in use; a template without a pool is ignored.
void PoolManager::ReturnedPooledObject(const PooledObject& object, const engine::Template& prefab) {
    const auto handedOut = m_PoolsActiveObjects.find(prefab);
    if (handedOut != m_PoolsActiveObjects.end()) std::erase(handedOut->second, &object.Owner());
}

PoolManager::PoolStruct PoolManager::GetPoolStruct(const engine::Template& prefab) const {
    const auto found = std::ranges::find(m_Pools, prefab, &PoolStruct::m_Prefab);
    return found == m_Pools.end() ? PoolStruct() : *found;
}

void PoolManager::CreatePooledObject(const engine::Template& prefab) {
    auto& copies = m_PoolsObjects.at(prefab);
    engine::Object& copy = prefab.Instantiate();
    // A copy without a PooledObject is destroyed and never enters the pool, so such a template
    // ends up with an empty pool.
    auto* pooled = copy.Find<PooledObject>();
    if (!pooled) {
        engine::log::Error(
            "Invalid Prefab for PoolManager: The prefab {} should be derived from PooledObject!",
            prefab.Name());
        return copy.Destroy();
    }
    pooled->InitPooledObject(prefab);
    copy.SetActive(false);
    copies.emplace_back(copy);
}

void PoolManager::GrowPool(const PoolStruct& pool) {
    for (int i = 0; i < pool.m_Size; ++i) CreatePooledObject(pool.m_Prefab);
}

}  // namespace airline::Kestrow::PoolManager
