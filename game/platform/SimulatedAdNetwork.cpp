/*
 * Plays the part of an advert SDK on game frames. Each format has a slot whose state goes from
 * Empty to Loading to Ready; Tick answers the loads and runs the single full-screen advert held in
 * showing_. ShowAd uses up a ready slot, whereas a banner or MREC stays in its slot and
 * RefreshView decides whether it is visible. Handlers may call back into the network, so state is
 * generally updated before they are invoked.
 */
#include "game/platform/SimulatedAdNetwork.h"

#include <cctype>

#include "engine/app/AppServices.h"
#include "engine/app/EventStream.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "game/platform/AdvertView.h"

namespace game {
namespace {

// Never freed by the exit handlers, which may already have taken the world
// it draws into; ResetShared (the game's shutdown) ends it while the world lives.
SimulatedAdNetwork* g_shared = nullptr;

bool IsWellFormedKey(const std::string& key) {
    if (key.size() != SimulatedAdNetwork::kSdkKeyLength) return false;
    // The unsigned char matters: isalnum is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    for (unsigned char c : key)
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    return true;
}

bool IsView(AdFormat format) {
    return format == AdFormat::Banner || format == AdFormat::Mrec;
}

// Any format other than Banner gets the MREC layout, so callers check IsView first.
const char* LayoutOf(AdFormat format) {
    return format == AdFormat::Banner ? SimulatedAdNetwork::kBannerLayout : SimulatedAdNetwork::kMrecLayout;
}

}  // namespace

SimulatedAdNetwork& SimulatedAdNetwork::Shared() {
    if (!g_shared) {
        g_shared = new SimulatedAdNetwork();
        // Replaces the desktop defaults set by the constructor with the run's own settings.
        for (AdFormat f : kAdFormats)
            g_shared->settings(f) = AdFormatSettings::FromSettings(f, eng::AppServices::settings());
    }
    return *g_shared;
}

void SimulatedAdNetwork::ResetShared() {
    delete g_shared;
    g_shared = nullptr;
}

SimulatedAdNetwork::SimulatedAdNetwork() {
    static unsigned generations = 0;
    generation_ = ++generations;
    for (AdFormat f : kAdFormats) settings(f) = AdFormatSettings::DesktopDefault(f);
    // Uses the unscaled delta, so time scaling does not stretch load latency or an advert's
    // countdown. The hook captures this, so the destructor has to remove it.
    hook_ = eng::Loop::AddHook(eng::Loop::Stage::Input, [this] { Tick(eng::Time::unscaledDeltaTime()); });
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    eng::Loop::RemoveHook(hook_);
    // Ends a running advert without a close event or hidden callback. The pause is lifted only if
    // an advert here had set it.
    if (showing_.active) {
        if (AdvertView* view = fullScreenView()) view->Close();
        eng::Loop::SetGamePaused(false);
    }
    for (Slot& s : slots_) DropView(s);
}

void SimulatedAdNetwork::SetSdkKey(const std::string& key) {
    sdkKey_ = key;
}

void SimulatedAdNetwork::InitializeSdk() {
    if (!IsWellFormedKey(sdkKey_)) {
        eng::Log::Error("The advert SDK key (setting ads.sdk_key) is missing or malformed: it must be " +
                        std::to_string(kSdkKeyLength) + " letters, digits, '-' or '_'. No adverts this run");
        return;
    }
    // Only counts the call; Tick sends the answers. The key is checked here rather than in
    // SetSdkKey, so it must be set first.
    ++pendingInitAnswers_;
}

AdInfo SimulatedAdNetwork::Info(AdFormat format, const std::string& placement) const {
    const Slot& s = slot(format);
    return {kNetworkName, s.unitId, placement, s.settings.revenue};
}

void SimulatedAdNetwork::LoadAd(AdFormat format, const std::string& unitId) {
    Slot& s = slot(format);
    if (IsView(format) && (!s.created || s.unitId != unitId)) {
        eng::Log::Warning(std::string("A ") + AdFormatName(format) +
                          " load was asked for before its view was created");
        return;
    }
    // Only a repeat for the same unit is ignored. For a full-screen format, another unit replaces
    // the load or the ready advert in the slot.
    if (s.state != LoadState::Empty && s.unitId == unitId) return;
    StartLoad(format, unitId);
}

void SimulatedAdNetwork::StartLoad(AdFormat format, const std::string& unitId) {
    Slot& s = slot(format);
    s.unitId = unitId;
    s.state = LoadState::Loading;
    // Lets Tick skip the frame of the request, so even zero latency answers on a later frame.
    s.requestFrame = eng::Time::frameCount();
    s.latencyLeft = s.settings.latencySeconds;
    Report(format, "request");
}

bool SimulatedAdNetwork::IsAdReady(AdFormat format, const std::string& unitId) const {
    const Slot& s = slot(format);
    return s.state == LoadState::Ready && s.unitId == unitId;
}

void SimulatedAdNetwork::AnswerLoad(AdFormat format) {
    Slot& s = slot(format);
    // Spreads partial fill rates evenly: 0.25 fills one load in four.
    s.fillCredit += s.settings.fillRate;
    // Credit starts at 0.5, so a rate of 0.25 gives 0.75, then 1.0: the second load fills and
    // leaves 0, and the next fill is the sixth. The small margin absorbs rounding in the sum.
    bool filled = s.fillCredit >= 1 - 1e-6;
    if (filled) s.fillCredit -= 1;
    int code = s.unitId.empty() ? kErrorInvalidUnit : s.settings.errorCode;
    if (s.unitId.empty()) filled = false;

    if (!filled) {
        // Emptied before the handlers run, so one that calls LoadAd for the same unit is not
        // turned away as a repeat.
        s.state = LoadState::Empty;
        Report(format, "fail", code, "load");
        std::string unitId = s.unitId;  // a handler may create the view again
        s.callbacks.loadFailed.Invoke(unitId, code);
        return;
    }
    s.state = LoadState::Ready;
    // Each newly loaded advert earns one impression of its own.
    s.impressionPaid = false;
    Report(format, "load");
    s.callbacks.loaded.Invoke(Info(format, ""));
    if (IsView(format)) RefreshView(format);
}

void SimulatedAdNetwork::ShowAd(AdFormat format, const std::string& unitId, const std::string& placement) {
    AdInfo info = Info(format, placement);
    // Names the unit the caller asked for, which may differ from the one in the slot, so a failure
    // is reported against the right unit.
    info.adUnitId = unitId;
    if (!IsFullScreen(format) || !IsAdReady(format, unitId)) return FailShow(format, info, kErrorNotReady);
    if (showing_.active) return FailShow(format, info, kErrorAlreadyShowing);
    AdvertView* view = AdvertView::Open(kFullScreenLayout);
    // The slot is emptied only after this last check, so a ready advert survives a failed show and
    // can be tried again.
    if (!view) return FailShow(format, info, kErrorNoView);

    slot(format).state = LoadState::Empty;  // an advert is shown once
    float run = slot(format).settings.runSeconds;
    showing_ = {true, nextSerial_++, format, info, run, run, view->handle(), view};
    if (format == AdFormat::Rewarded) view->ShowRewardCaption();
    view->ShowCountdown(run, run);
    view->onClick.Add([this] { ClickFullScreen(); }, view->handle());
    view->onClose.Add([this] { CloseFullScreen(); }, view->handle());
    eng::Loop::SetGamePaused(true);

    Report(format, "show");
    Callbacks& c = callbacks(format);
    // Passes the local info, which stays intact for the second callback even if a displayed
    // handler closes the advert and clears showing_.
    c.displayed.Invoke(info);
    c.revenuePaid.Invoke(info);
}

void SimulatedAdNetwork::FailShow(AdFormat format, const AdInfo& info, int code) {
    Report(format, "fail", code, "show");
    callbacks(format).displayFailed.Invoke(info, code);
}

AdvertView* SimulatedAdNetwork::fullScreenView() const {
    // The view can be destroyed with the world, so its pointer is used only while the handle is
    // alive.
    return showing_.active && eng::IsAlive(showing_.viewHandle) ? showing_.view : nullptr;
}

void SimulatedAdNetwork::ClickFullScreen() {
    if (!showing_.active) return;
    Report(showing_.format, "click");
    callbacks(showing_.format).clicked.Invoke(showing_.info);
}

void SimulatedAdNetwork::CloseFullScreen() {
    if (!showing_.active) return;
    Showing done = showing_;
    // Cleared before anything else is called, so a nested close returns at the top. The copy in
    // done keeps what the rest needs.
    showing_ = {};
    if (AdvertView* view = eng::IsAlive(done.viewHandle) ? done.view : nullptr) view->Close();
    // Must come before the hidden callback: if that handler shows another advert, the pause it
    // sets would otherwise be undone here.
    eng::Loop::SetGamePaused(false);
    Report(done.format, "close");
    callbacks(done.format).hidden.Invoke(done.info);
}

void SimulatedAdNetwork::RunFullScreen(float realDelta) {
    if (!showing_.active) return;
    AdvertView* view = fullScreenView();
    if (!view) return CloseFullScreen();  // its view went with the world
    showing_.secondsLeft -= realDelta;
    view->ShowCountdown(showing_.secondsLeft, showing_.runSeconds);
    if (showing_.secondsLeft > 1e-4f) return;
    if (showing_.format == AdFormat::Rewarded) {
        // A reward handler may close this advert and open another. If serial 7 was running and 8
        // is now active, the check below leaves 8 on screen instead of closing it.
        unsigned serial = showing_.serial;
        Report(AdFormat::Rewarded, "reward");
        callbacks(AdFormat::Rewarded).rewardReceived.Invoke(showing_.info);
        if (!showing_.active || showing_.serial != serial) return;  // the reward closed it
    }
    CloseFullScreen();
}

void SimulatedAdNetwork::CreateView(AdFormat format, const std::string& unitId) {
    if (!IsView(format)) return;
    Slot& s = slot(format);
    // Closes the old view and empties the slot but keeps wanted, so a view shown earlier comes
    // back once the new load fills. Extras and background are cleared, so callers set them after
    // creating.
    DropView(s);
    s.created = true;
    s.extras.clear();
    s.background.reset();
    if ((s.view = AdvertView::Open(LayoutOf(format)))) {
        s.viewHandle = s.view->handle();
        s.view->onClick.Add([this, format] { ClickView(format); }, s.viewHandle);
        // Stays inactive until RefreshView finds it both loaded and wanted. If the layout did not
        // open, the load still runs but nothing becomes visible.
        s.view->gameObject().SetActive(false);
    }
    StartLoad(format, unitId);
}

void SimulatedAdNetwork::DropView(Slot& s) {
    if (AdvertView* view = LiveView(s)) view->Close();
    s.view = nullptr;
    s.viewHandle = {};
    s.created = false;
    s.visible = false;
    // Also abandons a load under way, since Tick only answers slots in Loading.
    s.state = LoadState::Empty;
}

AdvertView* SimulatedAdNetwork::LiveView(const Slot& s) const {
    return s.view && eng::IsAlive(s.viewHandle) ? s.view : nullptr;
}

void SimulatedAdNetwork::SetViewExtraParameter(AdFormat format, const std::string& key,
                                               const std::string& value) {
    slot(format).extras[key] = value;
}

std::string SimulatedAdNetwork::ViewExtraParameter(AdFormat format, const std::string& key) const {
    const auto& extras = slot(format).extras;
    auto it = extras.find(key);
    // An unset key and one set to an empty string look the same to the caller.
    return it == extras.end() ? std::string() : it->second;
}

void SimulatedAdNetwork::SetViewBackgroundColor(AdFormat format, const eng::Color& color) {
    Slot& s = slot(format);
    s.background = color;
    if (AdvertView* view = LiveView(s)) view->SetBackgroundColor(color);
}

void SimulatedAdNetwork::ShowView(AdFormat format) {
    if (!IsView(format)) return;
    // Records the wish only; if the advert is still loading, AnswerLoad refreshes the view when it
    // fills.
    slot(format).wanted = true;
    RefreshView(format);
}

void SimulatedAdNetwork::HideView(AdFormat format) {
    if (!IsView(format)) return;
    slot(format).wanted = false;
    RefreshView(format);
}

void SimulatedAdNetwork::ClickView(AdFormat format) {
    if (!slot(format).visible) return;
    Report(format, "click");
    callbacks(format).clicked.Invoke(Info(format, ""));
}

void SimulatedAdNetwork::RefreshView(AdFormat format) {
    Slot& s = slot(format);
    AdvertView* view = LiveView(s);
    // All three are needed: a live view, the game's wish and a loaded advert. Events go out only
    // when the result changes, so repeated ShowView calls report one show.
    bool visible = view && s.wanted && s.state == LoadState::Ready;
    if (view) view->gameObject().SetActive(visible);
    if (visible == s.visible) return;
    s.visible = visible;
    Report(format, visible ? "show" : "hide");
    if (visible && !s.impressionPaid) {
        // Set before the callback, so a handler that refreshes the view cannot be paid twice.
        // Hiding and showing the same advert does not pay again.
        s.impressionPaid = true;
        s.callbacks.revenuePaid.Invoke(Info(format, ""));
    }
}

void SimulatedAdNetwork::Tick(float realDelta) {
    if (pendingInitAnswers_ > 0) {
        int answers = pendingInitAnswers_;
        // Reset before the handlers run, so an InitializeSdk call made inside one is answered on
        // the next tick and not lost.
        pendingInitAnswers_ = 0;
        initialized_ = true;
        for (int i = 0; i < answers; ++i) onSdkInitialized_.Invoke();
    }
    int frame = eng::Time::frameCount();
    for (AdFormat f : kAdFormats) {
        Slot& s = slot(f);
        if (s.state != LoadState::Loading || s.requestFrame == frame) continue;
        s.latencyLeft -= realDelta;
        // With 0.5 s of latency and 0.2 s frames, 0.3 and 0.1 remain after two ticks and the third
        // answers. The margin keeps a rounding remainder from costing an extra frame.
        if (s.latencyLeft <= 1e-4f) AnswerLoad(f);
    }
    RunFullScreen(realDelta);
}

void SimulatedAdNetwork::Report(AdFormat format, const std::string& action, int code, const char* stage) {
    nlohmann::json fields = {{"format", AdFormatName(format)}, {"action", action}};
    // Only failures pass a stage; other events carry neither code nor stage.
    if (stage) {
        fields["code"] = code;
        fields["stage"] = stage;
    }
    eng::EventStream::Emit("ad", std::move(fields));
    onActivity_.Invoke(format, action);
}

}  // namespace game
