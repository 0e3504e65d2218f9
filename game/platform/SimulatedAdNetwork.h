#pragma once
// Our simulated advert mediation network, standing in for an advert SDK. The
// advertising component drives it through the calls such an SDK offers (set
// the key, initialise; load, ask whether ready and show a full-screen
// advert; create, load, show and hide the banner and MREC views) and hears
// back through per-format callbacks.
//
// It runs on game frames so runs are reproducible: a load answers after its
// latency (real seconds of frames, never on the frame of the request); a
// full-screen advert covers the screen on the advert layer, pauses the game
// underneath, counts down its run on real frame time and closes itself at
// the end (a rewarded one pays first); its close button ends it early,
// without the reward. The network ticks at the input stage, which runs even
// while the game is paused.
//
// Each step goes on the event stream as {"kind": "ad", "format", "action"}
// with the actions request, load, fail (with "code" and "stage": "load" or
// "show"), show, click, close, reward and hide. Nothing it logs names the key
// or a unit id. Main loop only.
#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/platform/AdFormat.h"
#include "game/platform/AdFormatSettings.h"

namespace game {

class AdvertView;

// What a callback learns about the advert.
struct AdInfo {
    std::string networkName;
    std::string adUnitId;
    std::string placement;
    double revenue = 0;
};

class SimulatedAdNetwork {
public:
    static constexpr const char* kNetworkName = "simulated_network";
    // Error codes of the network's own making.
    static constexpr int kErrorNoView = -1;           // the advert's layout could not be built (logged)
    static constexpr int kErrorInvalidUnit = -2;      // a load for an empty unit id
    static constexpr int kErrorAlreadyShowing = -23;  // another full-screen advert is up
    static constexpr int kErrorNotReady = -24;        // shown before it loaded
    // The key has the shape of a mediation SDK key: 86 letters, digits, '-' or '_'.
    static constexpr size_t kSdkKeyLength = 86;

    static constexpr const char* kFullScreenLayout = "AdvertFullScreen";
    static constexpr const char* kBannerLayout = "AdvertBanner";
    static constexpr const char* kMrecLayout = "AdvertMrec";

    struct Callbacks {
        eng::Event<const AdInfo&> loaded;
        eng::Event<const std::string&, int> loadFailed;  // unit id, error code
        eng::Event<const AdInfo&> displayed;
        eng::Event<const AdInfo&, int> displayFailed;  // error code
        eng::Event<const AdInfo&> clicked;
        eng::Event<const AdInfo&> hidden;
        eng::Event<const AdInfo&> rewardReceived;
        eng::Event<const AdInfo&> revenuePaid;
    };

    // The network of this run, made on first use with the settings of
    // AppServices. ResetShared drops it with its adverts and callbacks.
    static SimulatedAdNetwork& Shared();
    static void ResetShared();

    SimulatedAdNetwork();
    ~SimulatedAdNetwork();
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    // Tells one network of the run from a later one (never 0).
    unsigned generation() const { return generation_; }

    // Read when a load is answered or an advert starts, so changes apply to the next one.
    AdFormatSettings& settings(AdFormat format) { return slot(format).settings; }
    Callbacks& callbacks(AdFormat format) { return slot(format).callbacks; }
    eng::Event<>& onSdkInitialized() { return onSdkInitialized_; }
    // Every "ad" event as it goes on the stream.
    eng::Event<AdFormat, const std::string&>& onActivity() { return onActivity_; }

    void SetSdkKey(const std::string& key);
    // Answers onSdkInitialized on the next frame, once per call; a malformed
    // key is logged and never answered.
    void InitializeSdk();
    bool isInitialized() const { return initialized_; }

    // Full-screen formats, and the views' loads. A load while one is under
    // way or ready for the same unit is ignored.
    void LoadAd(AdFormat format, const std::string& unitId);
    bool IsAdReady(AdFormat format, const std::string& unitId) const;
    void ShowAd(AdFormat format, const std::string& unitId, const std::string& placement);

    // Banner and MREC: a view at the bottom centre of the viewport, loading
    // at once; creating it again replaces it. It is on screen while it holds
    // an advert and the game wants it shown (which outlasts a re-creation).
    void CreateView(AdFormat format, const std::string& unitId);
    void SetViewExtraParameter(AdFormat format, const std::string& key, const std::string& value);
    std::string ViewExtraParameter(AdFormat format, const std::string& key) const;
    void SetViewBackgroundColor(AdFormat format, const eng::Color& color);
    void ShowView(AdFormat format);
    void HideView(AdFormat format);
    // The player's tap on a banner or MREC.
    void ClickView(AdFormat format);
    bool IsViewVisible(AdFormat format) const { return slot(format).visible; }

    bool fullScreenShowing() const { return showing_.active; }
    // The full-screen advert on screen, or null.
    AdvertView* fullScreenView() const;
    // The player's taps on the full-screen advert.
    void ClickFullScreen();
    void CloseFullScreen();

    // The input stage: answers loads and runs the advert on screen.
    void Tick(float realDelta);

private:
    enum class LoadState { Empty, Loading, Ready };
    struct Slot {
        AdFormatSettings settings;
        Callbacks callbacks;
        std::string unitId;
        LoadState state = LoadState::Empty;
        int requestFrame = 0;
        float latencyLeft = 0;
        double fillCredit = 0.5;  // rounds partial fill rates to the nearest whole fill
        // Banner and MREC only.
        bool created = false;
        bool wanted = false;
        bool visible = false;
        bool impressionPaid = false;
        std::map<std::string, std::string> extras;
        std::optional<eng::Color> background;
        eng::Handle viewHandle;
        AdvertView* view = nullptr;
    };
    struct Showing {
        bool active = false;
        unsigned serial = 0;
        AdFormat format = AdFormat::Interstitial;
        AdInfo info;
        float runSeconds = 0;
        float secondsLeft = 0;
        eng::Handle viewHandle;
        AdvertView* view = nullptr;
    };

    Slot& slot(AdFormat format) { return slots_[static_cast<size_t>(format)]; }
    const Slot& slot(AdFormat format) const { return slots_[static_cast<size_t>(format)]; }
    AdInfo Info(AdFormat format, const std::string& placement) const;
    AdvertView* LiveView(const Slot& s) const;
    void StartLoad(AdFormat format, const std::string& unitId);
    void AnswerLoad(AdFormat format);
    void FailShow(AdFormat format, const AdInfo& info, int code);
    void RefreshView(AdFormat format);
    void DropView(Slot& s);
    void RunFullScreen(float realDelta);
    void Report(AdFormat format, const std::string& action, int code = 0, const char* stage = nullptr);

    std::array<Slot, kAdFormats.size()> slots_;
    Showing showing_;
    unsigned nextSerial_ = 1;
    unsigned generation_ = 0;
    std::string sdkKey_;
    int pendingInitAnswers_ = 0;
    bool initialized_ = false;
    int hook_ = 0;
    eng::Event<> onSdkInitialized_;
    eng::Event<AdFormat, const std::string&> onActivity_;
};

}  // namespace game
