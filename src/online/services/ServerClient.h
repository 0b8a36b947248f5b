#pragma once

#include <functional>
#include <string>

#include "engine/net/Http.h"
#include "engine/scene/Object.h"

namespace airline::Server {

/// A client of a JSON data server, which keeps texts by name. It outlives scenes.
class ServerClient : public engine::Component {
public:
    struct Web {};
    using ReplyAction = std::function<void(const std::string&)>;

    static inline engine::Handle<ServerClient> instance;

    void CreateInstance();
    /// Registers the client of the active scene, when there is one and none is registered.
    static void GetInstance();

    static void UploadFile(const std::string& name, const std::string& file);
    /// `_action` gets any reply that comes, also one with an error status.
    static void DownloadFile(const std::string& name, ReplyAction _action);

private:
    void Awake() override;
    static void Send(const std::string& query, engine::HttpRequest::Fields form, ReplyAction onReply);
    engine::Routine _Send(engine::HttpRequest request, ReplyAction onReply);
};

}  // namespace airline::Server
