/*
 * Creates components by type name through ComponentRegistry and checks that each reports that name
 * and reflects its fields under distinct names, and that RawImage refuses a malformed float list.
 * Both tests hand a NameReflector to a component's Reflect, which calls back once per field; the
 * reflector records the names and leaves the values alone, except for float lists in reading mode.
 * The registry is filled by the two Register calls before anything is created from it.
 */
#include <set>
#include <string>

#include "engine/canvas/CanvasComponents.h"
#include "engine/canvas/RawImage.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflect.h"
#include "engine/render/RenderComponents.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Collects field names; optionally writes a short list into vector<float> fields.
class NameReflector : public Reflector {
public:
    // Reported to the component through IsReading, and also decides whether the float list
    // overload writes. While false, a component can be walked without changing its values.
    bool reading = false;
    std::vector<std::string> names;
    bool IsReading() const override { return reading; }
    void Note(const char* n) { names.push_back(n); }
    void Field(const char* n, bool&) override { Note(n); }
    void Field(const char* n, int&) override { Note(n); }
    void Field(const char* n, float&) override { Note(n); }
    void Field(const char* n, std::string&) override { Note(n); }
    void Field(const char* n, Vec2&) override { Note(n); }
    void Field(const char* n, Vec3&) override { Note(n); }
    void Field(const char* n, Color&) override { Note(n); }
    void Field(const char* n, AssetRef&, AssetKind) override { Note(n); }
    void Field(const char* n, std::vector<AssetRef>&, AssetKind) override { Note(n); }
    void Field(const char* n, std::vector<int>&) override { Note(n); }
    void Field(const char* n, std::vector<float>& v) override {
        Note(n);
        // A single element where a rect needs four, so a component that reads a rect from it must
        // notice the wrong length.
        if (reading) v = {0.5f};
    }
    void Field(const char* n, std::vector<std::string>&) override { Note(n); }
    void Field(const char* n, std::vector<Color>&) override { Note(n); }
    void Field(const char* n, GameObject*&) override { Note(n); }
    void Field(const char* n, std::vector<GameObject*>&) override { Note(n); }
    void EnumField(const char* n, int&, std::span<const char* const>) override { Note(n); }
    void ComponentField(const char* n, Component*&, const char*, bool (*)(const Component*)) override { Note(n); }
    void ComponentListField(const char* n, std::vector<Component*>&, const char*, bool (*)(const Component*)) override { Note(n); }
    void State(const char* n, bool) override { Note(n); }
    void State(const char* n, double) override { Note(n); }
    void State(const char* n, const std::string&) override { Note(n); }
    void State(const char* n, const GameObject*) override { Note(n); }
};

class RegistrationTest : public testing_support::EngineTest {};

TEST_F(RegistrationTest, EveryComponentIsRegisteredAndListsEachFieldOnce) {
    RegisterRenderComponents();
    RegisterCanvasComponents();
    const char* types[] = {"Camera", "SpriteRenderer", "TextMesh", "RectTransform", "Canvas", "Image", "RawImage", "Text",
                           "RectMask", "Button", "Slider", "ScrollView", "GridLayout", "InputField"};
    for (const char* type : types) {
        GameObject* o = GameObject::Create(type);
        o->SetActive(false);  // as layouts build them
        Component* c = ComponentRegistry::Create(type, *o);
        // An assertion rather than an expectation, because c is dereferenced next; a type missing
        // from the registry ends the test with its name in the message.
        ASSERT_NE(c, nullptr) << type;
        EXPECT_STREQ(c->TypeName(), type);
        NameReflector r;
        c->Reflect(r);
        // The set folds repeats: names x, y, x give 2 unique against 3 recorded, and the
        // comparison fails.
        std::set<std::string> unique(r.names.begin(), r.names.end());
        EXPECT_EQ(unique.size(), r.names.size()) << type << " lists a field twice";
    }
}

TEST_F(RegistrationTest, RawImageRejectsAShortUvRect) {
    GameObject* o = GameObject::Create("Raw");
    auto* raw = o->AddComponent<RawImage>();
    NameReflector r;
    r.reading = true;
    raw->Reflect(r);
    EXPECT_TRUE(log.Contains("Raw: RawImage uvRect needs [x, y, w, h]"));
    // The rejected list must not be applied even in part, so the rect still equals a default-built
    // one.
    EXPECT_EQ(raw->uvRect, UvRect{});
}

}  // namespace
