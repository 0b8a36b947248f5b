#include "engine/net/Http.h"

#include <memory>
#include <mutex>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/threads/Worker.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kPollMilliseconds = 1000;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>;

/// One request with everything that libcurl borrows for it.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) : request_(request) {
        SetConnection();
        SetHeaders();
        SetBody();
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
    }

    HttpResponse Run() {
        const CURLcode code = Perform();
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &response_.status);
        if (code != CURLE_OK) {
            if (response_.error.empty()) response_.error = curl_easy_strerror(code);
            response_.body.clear();
        } else if (response_.status / 100 == 2) {
            response_.result = HttpResponse::Result::Success;
        } else {
            response_.result = HttpResponse::Result::OtherError;
            response_.error = fmt::format("HTTP status {}", response_.status);
        }
        return std::move(response_);
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

    void SetConnection() {
        Set(CURLOPT_URL, request_.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        Set(CURLOPT_FOLLOWLOCATION, request_.headers.empty() ? 1L : 0L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        if (!request_.caFile.empty()) Set(CURLOPT_CAINFO, request_.caFile.c_str());
        Set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(request_.patience.count()));
        Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request_.patience.count()));
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        // A cancelled request must not wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    void SetHeaders() {
        for (const auto& [name, value] : request_.headers) {
            headers_.reset(curl_slist_append(headers_.release(), fmt::format("{}: {}", name, value).c_str()));
        }
        Set(CURLOPT_HTTPHEADER, headers_.get());
    }

    void SetBody() {
        for (const auto& [name, value] : request_.form) {
            form_ +=
                fmt::format("{}{}={}", form_.empty() ? "" : "&", PercentEncoded(name), PercentEncoded(value));
        }
        if (!form_.empty()) Set(CURLOPT_POSTFIELDS, form_.c_str());
        if (request_.parts.empty()) return;

        parts_.reset(curl_mime_init(easy_.get()));
        for (const HttpRequest::Part& part : request_.parts) {
            curl_mimepart* added = curl_mime_addpart(parts_.get());
            curl_mime_name(added, part.name.c_str());
            curl_mime_data(added, part.content.data(), part.content.size());
            if (!part.fileName.empty()) curl_mime_filename(added, part.fileName.c_str());
            if (!part.contentType.empty()) curl_mime_type(added, part.contentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, parts_.get());
    }

    static std::size_t Receive(char* bytes, std::size_t /*itemSize*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        std::string& body = transfer.response_.body;
        if (body.size() + count > transfer.request_.maxReplyBytes) {
            transfer.response_.error = "The reply is too large";
            return 0;
        }
        body.append(bytes, count);

        curl_off_t total = 0;
        curl_easy_getinfo(transfer.easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        if (total > 0 && transfer.request_.onProgress) {
            transfer.request_.onProgress(static_cast<float>(body.size()) / static_cast<float>(total));
        }
        return count;
    }

    // The multi interface, because only it can be woken from another thread.
    CURLcode Perform() {
        const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        const std::stop_callback wake(StopToken(), [&multi] { curl_multi_wakeup(multi.get()); });
        curl_multi_add_handle(multi.get(), easy_.get());
        int running = 1;
        while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !StopRequested()) {
            curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        int left = 0;
        const CURLMsg* done = curl_multi_info_read(multi.get(), &left);
        const CURLcode code = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy_.get());
        return code;
    }

    const HttpRequest& request_;
    HttpResponse response_;
    std::string form_;
    Owned<curl_slist, curl_slist_free_all> headers_;
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
    Owned<curl_mime, curl_mime_free> parts_;
};

}  // namespace

HttpResponse Send(const HttpRequest& request) {
    static std::once_flag initialised;
    std::call_once(initialised, curl_global_init, CURL_GLOBAL_DEFAULT);
    return Transfer(request).Run();
}

std::string PercentEncoded(std::string_view text) {
    if (text.empty()) return {};
    const Owned<char, curl_free> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return encoded ? encoded.get() : "";
}

}  // namespace engine
