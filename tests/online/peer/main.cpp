/*
 * Runs the loopback cloud-save server until Enter is pressed, printing the settings for the game
 * and each code that would be mailed.
 */
#include <iostream>

#include "online/OnlineSettings.h"
#include "online/peer/CloudPeer.h"
#include "support/engine/TemporaryHome.h"

// The tests' server, started by hand to try the account window against.
int main() {
    const std::string settingsFile = airline::OnlineSettings::File();
    // Declared before the peer, so that it outlives it.
    const engine::TemporaryHome folder;
    const airline::CloudPeer peer(folder.Path(), [](const std::string& email, const std::string& code) {
        std::cout << "Code for " << email << ": " << code << std::endl;
    });
    std::cout << "Put this into " << settingsFile << ", then start the game:\n"
              << peer.Settings() << "\nPress Enter to stop." << std::endl;
    std::cin.get();
}
