#pragma once
// Opens and closes screens by id on three layers (Menu, Popup, Top) under the
// UI canvas. Kept screens are cached and only shown and hidden; the others
// are built from "UI/<id>" at every opening. Each layer lists its open
// screens, oldest first, so a screen can be closed by name.
//
// A screen is listed at most once per layer: reopening a listed screen moves
// it to the end instead of adding an entry, and entries of destroyed screens
// are dropped, so the lists stay as small as the set of screens (an outage
// reopens the internet popup every frame). Closing by name closes the first
// live screen listed under that id; a screen that closed itself stays listed
// and is closed again (its Close runs once more) when closed by name.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Boxed.h"
#include "engine/core/Handle.h"
#include "game/ui/UILayer.h"

namespace eng {
class GameObject;
}

namespace game {

class BaseUIMenu;

class CanvasManager : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "CanvasManager";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr int kInFront = 99;

    static CanvasManager* Ins() { return instance_; }

    // Set in the scene: the canvas survives scene unloads and only the first
    // manager stays.
    bool dontDestroyOnLoad = false;
    std::string UIPath = "UI/";
    // One container per layer, indexed by UILayer (built on creation).
    std::vector<eng::GameObject*> UILayerParents;

    // overrideChildIndex 99 puts the screen in front of its layer, any other
    // value is its position among the layer's children. saveLoaded keeps a
    // newly built screen in the cache; a cached id is always reused. Returns
    // the screen, or null (logged) when the id has no usable screen asset.
    BaseUIMenu* OpenUI(const std::string& name, const eng::BoxedArray& initParams = {},
                       int overrideChildIndex = kInFront, bool saveLoaded = true);
    void CloseUI(BaseUIMenu* ui);
    void CloseUI(const std::string& name);

    // A screen under that id is showing (for scripts' wait-until screen).
    bool IsScreenActive(const std::string& id) const;
    // The cached screen of an id, or null.
    BaseUIMenu* LoadedScreen(const std::string& id) const;
    // What a layer lists, oldest first; destroyed screens are skipped.
    std::vector<BaseUIMenu*> OpenedOn(UILayer layer) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Entry {
        BaseUIMenu* ui = nullptr;
        eng::Handle object;
        bool Alive() const;
    };

    BaseUIMenu* Build(const std::string& name);
    void PlaceInLayer(BaseUIMenu& ui, int overrideChildIndex, bool cached);
    void List(BaseUIMenu& ui);
    std::vector<Entry>& ListOf(const BaseUIMenu& ui);

    std::map<std::string, Entry> loadedUI_;
    std::array<std::vector<Entry>, kUILayerCount> openedUI_;

    static inline CanvasManager* instance_ = nullptr;
};

}  // namespace game
