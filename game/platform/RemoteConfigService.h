#pragma once
// Remote configuration: in-app defaults, a fetch of the remote document and
// the values activated from it. The document is a JSON object of key ->
// value (string, number or boolean; each kept in its string form), served
// over HTTP. Any other document is a failed fetch:
//   - no address configured, no answer within the timeout, a status other
//     than 2xx, or a body longer than kMaxDocumentBytes;
//   - a body that is not JSON, or whose top level is not an object;
//   - a value that is null, an array or an object.
// Every step completes on the main loop on a later frame.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "game/platform/HttpWorker.h"
#include "game/platform/LifeToken.h"

namespace game {

class RemoteConfigService {
public:
    static constexpr size_t kMaxDocumentBytes = 64 * 1024;

    enum class FetchStatus { NoFetchYet, Pending, Success, Failure };
    using Value = std::variant<bool, int>;
    using Defaults = std::vector<std::pair<std::string, Value>>;
    using Callback = std::function<void()>;

    struct Source {
        std::string url;  // empty: every fetch fails
        double timeoutSeconds = 5;
    };

    explicit RemoteConfigService(Source source);

    void SetDefaultsAsync(Defaults defaults, Callback done);
    // There is no cache: every fetch asks the server.
    void FetchAsync(Callback done);
    FetchStatus LastFetchStatus() const { return lastFetchStatus_; }
    // Makes the last fetched document the active one.
    void ActivateAsync(Callback done);

    // The active remote value, else the registered default, else "".
    std::string GetString(const std::string& key) const;

    // The document's values in their string forms, or nothing with the reason.
    static std::optional<std::map<std::string, std::string>> ParseDocument(std::string_view body,
                                                                           std::string* error);

private:
    void Later(Callback done);
    void OnAnswer(const HttpResponse& response, const Callback& done);

    Source source_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    FetchStatus lastFetchStatus_ = FetchStatus::NoFetchYet;
    HttpWorker worker_;
    LifeToken life_;
};

}  // namespace game
