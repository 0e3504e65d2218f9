/*
 * Builds screens from their assets, sorts them into layers and tracks which are open. loadedUI_
 * keeps screens for reuse by id, while openedUI_ lists the opened ones per layer in order of
 * opening. OpenUI reuses or builds a screen, places it, runs Init, lists it and then announces it;
 * CloseUI unlists it before calling Close. Both collections can outlive their screens, so entries
 * are tested with Alive before use.
 */
#include "game/ui/CanvasManager.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/ui/BaseUIMenu.h"

namespace game {
namespace {

eng::GameObject* StretchedChild(const char* name, eng::Transform& parent) {
    eng::GameObject* o = eng::GameObject::Create(name, &parent);
    auto* rt = o->AddComponent<eng::RectTransform>();
    o->transform().SetLocalScale({1, 1, 1});
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return o;
}

}  // namespace

// The order matters: ui is a raw pointer that may dangle, so the handle is tested before ui is
// dereferenced. An object already being destroyed counts as gone.
bool CanvasManager::Entry::Alive() const {
    return ui && eng::IsAlive(object) && !ui->gameObject().isDestroying();
}

void CanvasManager::Reflect(eng::Reflector& r) {
    r.Field("dontDestroyOnLoad", dontDestroyOnLoad);
    r.Field("UIPath", UIPath);
    if (r.IsReading()) return;
    for (int layer = 0; layer < kUILayerCount; ++layer)
        r.State((std::string("OpenedUI.") + kUILayerNames[layer]).c_str(),
                static_cast<int>(openedUI_[layer].size()));
    r.State("LoadedUI", static_cast<int>(loadedUI_.size()));
}

void CanvasManager::Awake() {
    eng::GameObject* ui = StretchedChild("UI", transform());
    UILayerParents.clear();
    // Created in the order of kUILayerNames, so the index in UILayerParents equals the layer's
    // number, and later layers are drawn over earlier ones.
    for (const char* name : kUILayerNames) UILayerParents.push_back(StretchedChild(name, ui->transform()));

    // A manager that is not kept across scenes takes over as the instance at once, whatever was
    // there before.
    if (!dontDestroyOnLoad) {
        instance_ = this;
        return;
    }
    // A kept manager gives way to one that already exists. It destroys itself without touching
    // instance_, and OnDestroy's comparison keeps the survivor registered.
    if (instance_ && instance_ != this) {
        eng::GameObject::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    eng::Transform* root = &transform();
    while (root->parent()) root = root->parent();
    // The topmost ancestor is marked, not this node, so the whole tree the manager hangs in
    // survives a scene change.
    root->gameObject().DontDestroyOnLoad();
}

void CanvasManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

BaseUIMenu* CanvasManager::LoadedScreen(const std::string& id) const {
    auto it = loadedUI_.find(id);
    return it != loadedUI_.end() && it->second.Alive() ? it->second.ui : nullptr;
}

BaseUIMenu* CanvasManager::Build(const std::string& name) {
    // The asset says which layer it belongs to; it is moved there once built.
    eng::GameObject* copy = eng::Assets::InstantiateLayout(UIPath + name, &UILayerParents[0]->transform());
    if (!copy) return nullptr;  // the loader logged why
    auto* ui = copy->GetComponent<BaseUIMenu>();
    if (!ui) {
        eng::Log::Error("Screen asset " + UIPath + name + " has no screen component on its root");
        eng::GameObject::Destroy(copy);
        return nullptr;
    }
    // The layer comes from the asset, so it is clamped before it is used as an index; ListOf
    // clamps the same way, so a screen is placed and listed under the same layer.
    int layer = std::clamp(static_cast<int>(ui->UILayer), 0, kUILayerCount - 1);
    if (layer != 0) copy->transform().SetParent(&UILayerParents[layer]->transform(), false);
    return ui;
}

void CanvasManager::PlaceInLayer(BaseUIMenu& ui, int overrideChildIndex, bool cached) {
    eng::Transform& t = ui.transform();
    // kInFront is a marker, not an index, and must be handled before SetSiblingIndex.
    if (overrideChildIndex == kInFront) {
        t.SetAsLastSibling();
        return;
    }
    eng::Log::Info(cached ? std::string("OverrideIndex") : "OverrideIndex " + std::to_string(overrideChildIndex));
    t.SetSiblingIndex(overrideChildIndex);
}

BaseUIMenu* CanvasManager::OpenUI(const std::string& name, const eng::BoxedArray& initParams, int overrideChildIndex,
                                  bool saveLoaded) {
    // Only kept screens are found here. A screen opened twice with saveLoaded false is built
    // twice, and both copies are listed. For a kept screen saveLoaded is not looked at again.
    BaseUIMenu* ui = LoadedScreen(name);
    if (ui) {
        ui->gameObject().SetActive(true);
        PlaceInLayer(*ui, overrideChildIndex, true);
        ui->Init(initParams);
    } else {
        loadedUI_.erase(name);  // a kept screen that was destroyed is built again
        ui = Build(name);
        if (!ui) return nullptr;
        if (saveLoaded) loadedUI_[name] = {ui, ui->gameObject().handle()};
        PlaceInLayer(*ui, overrideChildIndex, false);
        ui->Init(initParams);
        // A new screen learns its id only after its first Init.
        ui->UIID = name;
    }
    // Listing and announcing follow Init, so screen_open carries the id set above and is held back
    // if Init hid the screen.
    List(*ui);
    ui->AnnounceOpen();
    return ui;
}

std::vector<CanvasManager::Entry>& CanvasManager::ListOf(const BaseUIMenu& ui) {
    return openedUI_[std::clamp(static_cast<int>(ui.UILayer), 0, kUILayerCount - 1)];
}

void CanvasManager::List(BaseUIMenu& ui) {
    std::vector<Entry>& list = ListOf(ui);
    // Dropping the screen's old entry along with dead ones prevents duplicates and moves a
    // reopened screen to the end: A, B becomes B, A when A is opened again.
    std::erase_if(list, [&](const Entry& e) { return !e.Alive() || e.ui == &ui; });
    list.push_back({&ui, ui.gameObject().handle()});
}

void CanvasManager::CloseUI(BaseUIMenu* ui) {
    if (!ui) return;
    std::vector<Entry>& list = ListOf(*ui);
    // Only a listed screen can be closed here; closing it a second time logs an error and does not
    // call Close.
    auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.ui == ui && e.Alive(); });
    if (it == list.end()) {
        eng::Log::Error("No Opened UI Name " + ui->UIID);
        return;
    }
    // Unlisted first: Close may open or close other screens.
    list.erase(it);
    ui->Close();
}

void CanvasManager::CloseUI(const std::string& name) {
    for (auto& list : openedUI_)
        for (const Entry& e : list)
            if (e.Alive() && e.ui->UIID == name) {
                // This erases the entry from the list being walked, which invalidates e and the
                // loop's iterator, so the method must return straight afterwards. With several
                // screens of one id, only the first found is closed.
                CloseUI(e.ui);
                return;
            }
    eng::Log::Error("No Opened UI Name " + name);
}

bool CanvasManager::IsScreenActive(const std::string& id) const {
    // Being listed or kept is not enough, since a screen may have been deactivated without
    // CloseUI; each one found must also be active. The lists are searched too because screens that
    // are not kept appear only there.
    if (BaseUIMenu* kept = LoadedScreen(id); kept && kept->gameObject().activeInHierarchy()) return true;
    for (auto& list : openedUI_)
        for (const Entry& e : list)
            if (e.Alive() && e.ui->UIID == id && e.ui->gameObject().activeInHierarchy()) return true;
    return false;
}

std::vector<BaseUIMenu*> CanvasManager::OpenedOn(UILayer layer) const {
    std::vector<BaseUIMenu*> out;
    // The result runs from the earliest opening to the latest and may include screens that are
    // listed but inactive.
    for (const Entry& e : openedUI_[std::clamp(static_cast<int>(layer), 0, kUILayerCount - 1)])
        if (e.Alive()) out.push_back(e.ui);
    return out;
}

}  // namespace game
