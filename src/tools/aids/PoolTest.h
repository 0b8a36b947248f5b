#pragma once

#include "app/pool/PoolManager.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"

namespace airline::Kestrow::PoolManager::Test {

/// A pooled object that can hand itself back after a while.
class PooledPrefabObjectTest : public PooledObject {
public:
    bool m_AutoDisable = false;
    float m_LifeTime = -1;
    float m_CurrentLifeTime = 0;

protected:
    void OnEnable() override { m_CurrentLifeTime = m_LifeTime; }

    void Update() override {
        if (!m_AutoDisable) return;
        m_CurrentLifeTime -= engine::Time::Delta();
        if (m_CurrentLifeTime <= 0) Owner().SetActive(false);
    }
};

/// Scatters pooled objects around the origin, for watching the pool at work.
class TestPoolManagerCalls : public engine::Component {
public:
    static constexpr float kRadius = 5;

    std::vector<engine::Template> m_Prefabs;

    void UsePoolObject(int index) const {
        const engine::Vec3 position(engine::Random::InsideUnitCircle() * kRadius, 0);
        PoolManager::Instance->UseObjectFromPool(m_Prefabs.at(index), position, engine::kNoRotation);
    }
};

}  // namespace airline::Kestrow::PoolManager::Test
