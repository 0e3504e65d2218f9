/*
 * Turns events, user properties and attribution events into JSON text and records them as rows
 * with a time, a kind and a name. Events and attribution events also go out on the event stream
 * first, while user properties are only recorded. Record is the common end of these paths: it
 * stores the row and then wakes the uploader.
 */
#include "game/platform/LocalAnalyticsBackend.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/app/EventStream.h"
#include "engine/core/MainQueue.h"
#include "engine/core/WallClock.h"

namespace game {
namespace {

// The stream's lines have sorted keys; the stored rows keep the order given,
// for the collector.
template <class Json>
Json ParamsJson(const std::vector<AnalyticsParameter>& parameters) {
    // Starts as an object so that an empty list gives {} and not null. A level of "3" becomes
    // {"level":{"type":"string","value":"3"}}; a repeated name keeps the last value.
    Json params = Json::object();
    for (const auto& p : parameters) {
        if (const auto* text = std::get_if<std::string>(&p.value))
            params[p.name] = {{"type", "string"}, {"value", *text}};
        else
            params[p.name] = {{"type", "double"}, {"value", std::get<double>(p.value)}};
    }
    return params;
}

std::string Dump(const nlohmann::ordered_json& json) {
    // Event names and values come from players' text too (the feedback
    // field): invalid UTF-8 is replaced rather than thrown on.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

// The uploader is handed store_, so store_ must stay declared before it in the class.
LocalAnalyticsBackend::LocalAnalyticsBackend(Options options)
    : store_(std::move(options.storePath)),
      uploader_(store_, std::move(options.uploadUrl), options.uploadTimeoutSeconds) {}

void LocalAnalyticsBackend::CheckDependencies(StatusCallback done) {
    auto deliver = life_.Guard(std::move(done));
    eng::MainQueue::Post([deliver] { deliver(DependencyStatus::Available); });
}

void LocalAnalyticsBackend::SetAnalyticsCollectionEnabled(bool enabled) {
    // Only the uploader is told: with collection off, events are still stored and streamed.
    uploader_.SetEnabled(enabled);
}

void LocalAnalyticsBackend::SetUserProperty(const std::string& name, const std::string& value) {
    Record("user_property", name, Dump({{"value", value}}));
}

void LocalAnalyticsBackend::LogEvent(const std::string& name,
                                     const std::vector<AnalyticsParameter>& parameters) {
    eng::EventStream::Emit("analytics", {{"name", name}, {"params", ParamsJson<nlohmann::json>(parameters)}});
    Record("analytics", name, Dump(ParamsJson<nlohmann::ordered_json>(parameters)));
}

void LocalAnalyticsBackend::SendAttributionEvent(const std::string& name,
                                                 const std::map<std::string, std::string>& values) {
    eng::EventStream::Emit("attribution", {{"name", name}, {"values", nlohmann::json(values)}});
    Record("attribution", name, Dump(nlohmann::ordered_json(values)));
}

void LocalAnalyticsBackend::Record(const char* kind, const std::string& name, const std::string& paramsJson) {
    // The row is stored before the kick, so the uploader can find it.
    store_.Append(eng::WallClock::Now(), kind, name, paramsJson);
    uploader_.Kick();
}

}  // namespace game
