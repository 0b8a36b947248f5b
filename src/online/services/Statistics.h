#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "online/OnlineSettings.h"

namespace airline {

/// A statistics reporter that outlives scenes. It notes the device's identifier once, and sends nothing.
class Statistics : public engine::Component {
public:
    static inline engine::Handle<Statistics> instance;

    static const std::string& domain() { return OnlineSettings::Current().statisticsUrl; }
    static const std::string& app_id() { return OnlineSettings::Current().statisticsAppId; }
    static const std::string& key_api() { return OnlineSettings::Current().statisticsKey; }

    static void Set(std::string data);
    static bool IsNetworkConnected(bool /*isReconect*/) { return true; }
    static bool RequestInternetAccess(bool /*isSilent*/) { return true; }

private:
    void Awake() override;
    static engine::Routine _Set(std::string data);
};

}  // namespace airline
