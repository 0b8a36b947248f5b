#pragma once

#include "app/pool/PoolManager.h"

namespace airline::Kestrow::PoolManager {

/// Fills the pools of a scene a few frames after it starts, out of the way of its other start-up work.
class PoolDataSender : public engine::Component {
public:
    std::vector<PoolManager::PoolStruct> m_PoolData;

protected:
    void Start() override { StartRoutine(_Send()); }

private:
    static constexpr int kFramesToWait = 6;

    engine::Routine _Send() {
        for (int frame = 0; frame < kFramesToWait; ++frame) co_await engine::EndOfFrame();
        PoolManager::Instance->InitalizePools(m_PoolData, true);
    }
};

}  // namespace airline::Kestrow::PoolManager

namespace airline {
using Kestrow::PoolManager::PoolDataSender;
}  // namespace airline
