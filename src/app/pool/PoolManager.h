#pragma once

#include <map>
#include <vector>

#include "app/pool/PooledObject.h"

namespace airline::Kestrow::PoolManager {

/// Keeps inactive copies of templates ready, so that objects that come and go often are made only once.
/// Whatever hands out an object gives null when the template has no pool, or the pool cannot grow.
class PoolManager : public engine::Component {
public:
    struct PoolStruct {
        engine::Template m_Prefab;
        /// The copies made at the start, and again each time the pool runs dry.
        int m_Size = 0;
        /// Takes the oldest copy away from its user instead of growing.
        bool m_LimitReachUseActiveObject = false;
    };
    using Copies = std::map<engine::Template, std::vector<engine::Handle<engine::Object>>>;

    static inline engine::Handle<PoolManager> Instance;

    std::vector<PoolStruct> m_Pools;
    Copies m_PoolsObjects;
    /// The copies handed out, oldest first.
    Copies m_PoolsActiveObjects;

    /// With `isAsync` it fills one pool in each frame.
    void InitalizePools(std::vector<PoolStruct> pools, bool isAsync);
    void CreatePools(bool isAsync);
    void ClearOlderPools();
    /// Whether all the pools have been filled.
    bool IsReady() const { return isReady_; }

    engine::Object* UseObjectFromPool(const engine::Template& prefab, engine::Vec3 position,
                                      engine::Quat rotation, bool active = true);

    template <class T>
    T* UseObjectFromPool(const engine::Template& prefab, engine::Vec3 position, engine::Quat rotation) {
        const engine::Object* object = UseObjectFromPool(prefab, position, rotation);
        return object ? object->Find<T>() : nullptr;
    }

    engine::Object* GetObjectFromPool(const engine::Template& prefab);
    engine::Object* NotEnoughPooledObject(const engine::Template& prefab);
    engine::Object* DynamicGrowPool(const PoolStruct& pool);
    engine::Object* UseFirstActivePooledObject(const PoolStruct& pool);
    void ReturnedPooledObject(const PooledObject& object, const engine::Template& prefab);

    PoolStruct GetPoolStruct(const engine::Template& prefab) const;
    static bool IsValidPoolStruct(const PoolStruct& pool) { return static_cast<bool>(pool.m_Prefab); }
    void CreatePooledObject(const engine::Template& prefab);
    void GrowPool(const PoolStruct& pool);

protected:
    void Awake() override { Instance = this; }

private:
    engine::Routine _CreatePool(bool isAsync);
    engine::Object* FirstFree(const engine::Template& prefab) const;

    bool isReady_ = false;
};

}  // namespace airline::Kestrow::PoolManager

namespace airline {
using Kestrow::PoolManager::PoolManager;
}  // namespace airline
