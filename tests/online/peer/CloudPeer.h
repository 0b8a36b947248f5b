#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace airline {

/// A real HTTPS cloud-save server on loopback, which keeps its accounts and archives in memory.
class CloudPeer {
public:
    /// A request as it came over the wire.
    struct Seen {
        std::string method;
        std::string target;
        std::string key;
        std::string body;
    };

    /// What to answer in place of the proper reply.
    struct Fault {
        enum class Kind { Reply, Stall, CutOff, Redirect };

        Kind kind = Kind::Reply;
        std::string body;  ///< For a redirect, the address.
        int status = 200;
    };

    /// Its certificate is made in `folder`. `onMail` gets each code that would be sent by e-mail.
    explicit CloudPeer(const std::filesystem::path& folder,
                       std::function<void(const std::string& email, const std::string& code)> onMail = {});
    ~CloudPeer();

    /// The content of an online.json that leads the game here.
    std::string Settings() const;
    std::string Origin() const;

    /// Makes a confirmed account that holds `archive`, and gives its token.
    std::string AddAccount(const std::string& email, const std::string& password, const std::string& playTime,
                           const std::string& archive);
    std::string CodeOf(const std::string& email) const;
    std::string ArchiveOf(const std::string& email) const;
    std::vector<Seen> Requests() const;

    /// From now on, for every path that contains `pathPart`.
    void Misbehave(const std::string& pathPart, Fault fault);

private:
    struct Server;
    std::unique_ptr<Server> server_;
};

}  // namespace airline
