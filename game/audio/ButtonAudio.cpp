/*
 * Ties one toggle to one AudioManager setting. typeBtn selects the setting's flag, icon pair and
 * change event through Flag, Icons and Callback. A click only asks the manager to change the
 * setting; the manager's event then calls LoadStatusBtn, which redraws the button. That way two
 * toggles of the same setting stay in step while both are enabled.
 */
#include "game/audio/ButtonAudio.h"

#include "engine/canvas/Image.h"
#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"

namespace game {
namespace {

void Show(eng::Image* image, const std::vector<eng::AssetRef>* sprites, size_t which) {
    if (!image) return;
    // With no list, or one too short for the index, the image keeps its present sprite and is
    // still set to native size.
    if (sprites && which < sprites->size()) image->sprite.Set((*sprites)[which].name);
    image->SetNativeSize();
}

}  // namespace

void ButtonAudio::Reflect(eng::Reflector& r) {
    Button::Reflect(r);
    r.Enum("typeBtn", typeBtn, kTypeButtonNames);
    r.Field("ImgBtn", ImgBtn);
    r.Field("ImgIconBtn", ImgIconBtn);
    r.Field("sprBtn", sprBtn, eng::AssetKind::Sprite);
    r.Field("sprBGM", sprBGM, eng::AssetKind::Sprite);
    r.Field("sprSFX", sprSFX, eng::AssetKind::Sprite);
    r.Field("sprVIB", sprVIB, eng::AssetKind::Sprite);
}

const bool* ButtonAudio::Flag() const {
    AudioManager* audio = AudioManager::Ins();
    // Null when the scene has no manager; LoadStatusBtn then keeps the sprites as they are.
    if (!audio) return nullptr;
    switch (typeBtn) {
        case TypeButton::BGM: return &audio->isMuteBGM;
        case TypeButton::SFX: return &audio->isMuteSFX;
        case TypeButton::VIB: return &audio->isOffVibration;
    }
    return nullptr;
}

const std::vector<eng::AssetRef>* ButtonAudio::Icons() const {
    switch (typeBtn) {
        case TypeButton::BGM: return &sprBGM;
        case TypeButton::SFX: return &sprSFX;
        case TypeButton::VIB: return &sprVIB;
    }
    return nullptr;
}

eng::Event<>* ButtonAudio::Callback() const {
    AudioManager* audio = AudioManager::Ins();
    if (!audio) return nullptr;
    switch (typeBtn) {
        case TypeButton::BGM: return &audio->MuteBGM;
        case TypeButton::SFX: return &audio->MuteSFX;
        case TypeButton::VIB: return &audio->OffVibration;
    }
    return nullptr;
}

void ButtonAudio::LoadStatusBtn() {
    const bool* flag = Flag();
    if (!flag) {
        Show(ImgBtn, nullptr, 0);
        Show(ImgIconBtn, nullptr, 0);
        return;
    }
    // The flags mean muted or off, so true picks sprite 0 and false picks sprite 1.
    size_t which = *flag ? 0 : 1;
    Show(ImgIconBtn, Icons(), which);
    Show(ImgBtn, &sprBtn, which);
}

void ButtonAudio::OnEnable() {
    Button::OnEnable();
    // Drawn once at enable, since changes made while the button was disabled did not reach it.
    LoadStatusBtn();
    // One listener while enabled, dropped when disabled, so a toggle on a
    // screen opened many times does not pile up refreshes.
    if (eng::Event<>* callback = Callback()) {
        listenedTo_ = AudioManager::Ins();
        listenerId_ = callback->Add([this] { LoadStatusBtn(); }, handle());
    }
}

void ButtonAudio::OnDisable() {
    Button::OnDisable();
    // The id means something only to the manager that gave it out, so nothing is removed if that
    // manager has been replaced or is gone. Callback finds the event by typeBtn, which therefore
    // has to stay the same while the button is enabled.
    if (listenedTo_ && listenedTo_ == AudioManager::Ins())
        if (eng::Event<>* callback = Callback()) callback->Remove(listenerId_);
    listenedTo_ = nullptr;
    look_.Settle(transform());
}

void ButtonAudio::OnPointerDown(const eng::PointerEvent& e) {
    Button::OnPointerDown(e);
    if (interactable) look_.Down(transform());
}

void ButtonAudio::OnPointerUp(const eng::PointerEvent& e) {
    // Read before the base handler runs, as that may clear the pressed state. Testing this instead
    // of interactable means only a press that was taken springs back.
    bool wasPressed = pressed();
    Button::OnPointerUp(e);
    if (wasPressed) look_.Up(transform());
}

void ButtonAudio::OnPointerClick(const eng::PointerEvent& e) {
    Button::OnPointerClick(e);
    AudioManager* audio = AudioManager::Ins();
    if (!interactable || !audio) return;
    switch (typeBtn) {
        // No redraw is needed here: the Control call fires the event that LoadStatusBtn listens
        // to.
        case TypeButton::BGM: audio->ControlBGM(!audio->isMuteBGM); break;
        case TypeButton::SFX: audio->ControlSFX(!audio->isMuteSFX); break;
        case TypeButton::VIB:
            audio->ControlVibration(!audio->isOffVibration);
            // Switching vibration on answers with a buzz, as phones do.
            audio->PlayVibrate();
            break;
    }
    audio->PlaySFX(AudioManager::kButtonSound);
}

}  // namespace game
