#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

// A console's account and parental-control services. A desktop has neither, so everything is allowed.
namespace airline::NintendoSwitch {

class Account : public engine::Component {
public:
    enum class Error { None, NetworkLost, LoginIsNotNetwork, UpdateAppRequired, Other };
    using ErrorAction = std::function<void(Error)>;

    static inline bool isLoginNetwork = true;

    static void Login() {}
    static void Login(const ErrorAction& /*_actionError*/, bool /*isSilent*/) {}
    static std::string GetNSAToken(const ErrorAction& /*_actionError*/, bool /*isSilent*/) { return ""; }
    static bool RequestInternetAccess(bool /*isSilent*/) { return true; }
    static bool IsNetworkConnected(bool /*isReconect*/) { return true; }
    static void ShowError(std::uint32_t /*category*/, std::uint32_t /*number*/) {}
};

struct ParentControl {
    static bool TryBeginFreeCommunication(bool /*isShowUi*/) { return true; }
    static void EndFreeCommunication() {}
    static bool IsFreeCommunicationAvailable() { return true; }
};

}  // namespace airline::NintendoSwitch
