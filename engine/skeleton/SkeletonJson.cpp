/*
 * Turns JSON text into a SkeletonData, or into a result that tells which field is wrong. LoadFile
 * reads the bytes and hands them to Parse, which creates a fresh SkeletonData and lets a Reader
 * fill it from the parsed tree. The Reader takes bones, slots, skins and animations in that order,
 * because later sections look up names that earlier ones registered. Its checks report through
 * Fail, which throws SkeletonLoadError; Parse catches that, so a half-filled SkeletonData is
 * dropped and the caller gets null data with the error text.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/skeleton/SkeletonLoadError.h"

namespace eng {
namespace {

using json = nlohmann::json;

// An empty path stands for the document itself, so its keys get no leading dot: "bones" stays
// "bones", while "bones[2]" with "parent" gives "bones[2].parent".
std::string Join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string At(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

const char* TypeName(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return "null";
        case json::value_t::object: return "an object";
        case json::value_t::array: return "an array";
        case json::value_t::string: return "a string";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::binary: return "binary data";
        case json::value_t::discarded: return "nothing";
        // Signed, unsigned and floating-point numbers are separate types in nlohmann::json and all
        // land here.
        default: return "a number";
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA"; false if it is neither.
bool ParseHexColor(const std::string& text, Color& out) {
    // Both sizes leave an even number of digits after the '#', so the loop below can read text[i +
    // 1] without passing the end, and it fills three or four channels.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 1 and keeps that value in the six-digit form. "#FF8000" gives 255/255 = 1,
    // 128/255 = about 0.502 and 0; "#FF800080" also sets alpha to about 0.502.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[c] = float(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// Walks one document, throwing SkeletonLoadError at the first fault.
class Reader {
public:
    Reader(std::string file, SkeletonData& data) : file_(std::move(file)), data_(data) {}

    void ReadDocument(const json& root) {
        Object(root, "");
        AllowOnly(root, "", {"bones", "slots", "skins", "animations"});
        if (!root.contains("bones")) Fail("bones", "missing (a skeleton needs at least a root bone)");
        ReadBones(Array(root["bones"], "bones"));
        if (root.contains("slots")) ReadSlots(Array(root["slots"], "slots"));
        if (root.contains("skins")) ReadSkins(Object(root["skins"], "skins"));
        // Runs even without a "skins" section, in which case a slot that names a setup attachment
        // fails. It must follow ReadSkins, which fills inSomeSkin_; the attachment keys of
        // animations are checked against the same set.
        CheckSlotAttachments();
        if (root.contains("animations")) ReadAnimations(Object(root["animations"], "animations"));
    }

private:
    // Callers go on to use the value they have just checked, with no error path of their own, so
    // this must never return.
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw SkeletonLoadError(file_, field, problem);
    }

    // Returns the value it checked, so callers can test and iterate in one expression. Testing
    // types first matters: nlohmann::json throws its own exceptions on a wrong type, and Parse
    // catches those only around json::parse.
    const json& Object(const json& j, const std::string& path) const {
        if (!j.is_object()) Fail(path.empty() ? "(document)" : path, std::string("expected an object, got ") + TypeName(j));
        return j;
    }

    const json& Array(const json& j, const std::string& path) const {
        if (!j.is_array()) Fail(path, std::string("expected an array, got ") + TypeName(j));
        return j;
    }

    // Without this a misspelt optional key, say "rotaton", would be ignored and the bone would
    // quietly get the fallback rotation of 0.
    void AllowOnly(const json& obj, const std::string& path, std::initializer_list<std::string_view> keys) const {
        for (const auto& [key, value] : obj.items()) {
            bool known = false;
            for (std::string_view k : keys) known = known || key == k;
            if (!known) Fail(Join(path, key), "unknown key");
        }
    }

    // Only an absent key gives the fallback; a key set to null is a type error.
    float Number(const json& obj, std::string_view key, const std::string& path, float fallback) const {
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        std::string field = Join(path, key);
        if (!it->is_number()) Fail(field, std::string("expected a number, got ") + TypeName(*it));
        double v = it->get<double>();
        // The limit lies far below the largest float, about 3.4e38, so the narrowing that follows
        // cannot turn a big double into infinity.
        if (!std::isfinite(v) || std::fabs(v) > 1e30) Fail(field, "number out of range");
        return float(v);
    }

    // The fallback of 0 is never used, since the key is known to exist by the time Number looks
    // for it.
    float RequiredNumber(const json& obj, std::string_view key, const std::string& path) const {
        if (!obj.contains(key)) Fail(Join(path, key), "missing");
        return Number(obj, key, path, 0);
    }

    std::string Name(const json& obj, std::string_view key, const std::string& path) const {
        std::string field = Join(path, key);
        auto it = obj.find(key);
        if (it == obj.end()) Fail(field, "missing");
        if (!it->is_string()) Fail(field, std::string("expected a string, got ") + TypeName(*it));
        std::string value = it->get<std::string>();
        if (value.empty()) Fail(field, "empty name");
        return value;
    }

    Color ColorValue(const json& j, const std::string& field) const {
        if (!j.is_string()) Fail(field, std::string("expected a colour \"#RRGGBBAA\", got ") + TypeName(j));
        Color c;
        if (!ParseHexColor(j.get<std::string>(), c))
            Fail(field, "bad colour '" + j.get<std::string>() + "' (expected \"#RRGGBB\" or \"#RRGGBBAA\")");
        return c;
    }

    // Turns the -1 of a failed lookup into an error, so the index returned can be stored without
    // another check.
    int Bone(const std::string& name, const std::string& field) const {
        int bone = data_.FindBone(name);
        if (bone < 0) Fail(field, "unknown bone '" + name + "'");
        return bone;
    }

    int Slot(const std::string& name, const std::string& field) const {
        int slot = data_.FindSlot(name);
        if (slot < 0) Fail(field, "unknown slot '" + name + "'");
        return slot;
    }

    // The fallbacks form the identity pose, so an object with none of these keys changes nothing.
    // Bones and attachments share it. The values are matched to BonePose by position, so their
    // order here has to follow the order of its fields.
    BonePose Pose(const json& obj, const std::string& path) const {
        return {Number(obj, "x", path, 0), Number(obj, "y", path, 0), Number(obj, "rotation", path, 0),
                Number(obj, "scaleX", path, 1), Number(obj, "scaleY", path, 1)};
    }

    void ReadBones(const json& bones) {
        if (bones.empty()) Fail("bones", "empty (a skeleton needs at least a root bone)");
        // Each bone is added before the next one is read, so FindBone knows only earlier bones.
        // That one fact serves both to catch duplicates and to enforce parents before children.
        for (size_t i = 0; i < bones.size(); ++i) {
            std::string path = At("bones", i);
            const json& b = Object(bones[i], path);
            AllowOnly(b, path, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
            BoneData bone;
            bone.name = Name(b, "name", path);
            if (data_.FindBone(bone.name) >= 0) Fail(Join(path, "name"), "duplicate bone '" + bone.name + "'");
            if (i == 0) {
                if (b.contains("parent")) Fail(Join(path, "parent"), "the first bone is the root and has no parent");
            } else {
                if (!b.contains("parent")) Fail(Join(path, "parent"), "missing (only the first bone is a root)");
                std::string parent = Name(b, "parent", path);
                bone.parent = data_.FindBone(parent);
                if (bone.parent < 0) {
                    bool later = false;
                    // Looks ahead only to choose the better message. If bone 1 names "body" as
                    // parent and "body" is bone 2, the error says it must come first; if no later
                    // bone has that name, it is unknown. These later entries have not been
                    // validated yet, hence the is_object test before value(), which throws on
                    // other types.
                    for (size_t k = i + 1; k < bones.size(); ++k)
                        later = later || (bones[k].is_object() && bones[k].value("name", json()) == parent);
                    Fail(Join(path, "parent"), later ? "bone '" + parent + "' must come before its child"
                                                     : "unknown bone '" + parent + "'");
                }
            }
            bone.setup = Pose(b, path);
            data_.AddBone(std::move(bone));
        }
    }

    void ReadSlots(const json& slots) {
        for (size_t i = 0; i < slots.size(); ++i) {
            std::string path = At("slots", i);
            const json& s = Object(slots[i], path);
            AllowOnly(s, path, {"name", "bone", "attachment", "color"});
            SlotData slot;
            slot.name = Name(s, "name", path);
            if (data_.FindSlot(slot.name) >= 0) Fail(Join(path, "name"), "duplicate slot '" + slot.name + "'");
            slot.bone = Bone(Name(s, "bone", path), Join(path, "bone"));
            if (s.contains("color")) slot.setup.color = ColorValue(s["color"], Join(path, "color"));
            // A null attachment means the same as an absent one: the slot keeps the -1 of SlotPose
            // and starts out showing nothing.
            if (s.contains("attachment") && !s["attachment"].is_null()) {
                std::string field = Join(path, "attachment");
                std::string name = Name(s, "attachment", path);
                slot.setup.attachment = data_.InternAttachmentName(name);
                // Skins are not read yet, so the check has to wait for CheckSlotAttachments. The
                // array position serves as the slot index there, which relies on one AddSlot per
                // entry into a SkeletonData that had no slots before.
                setupAttachments_.push_back({int(i), field});
            }
            data_.AddSlot(std::move(slot));
        }
    }

    // Goes down three levels of objects: skin name, slot name, attachment name. nlohmann::json
    // keeps object keys sorted, so skins are visited in alphabetical order and not as written,
    // which also decides which of several faults is reported.
    void ReadSkins(const json& skins) {
        for (const auto& [skinName, slotsJson] : skins.items()) {
            std::string skinPath = Join("skins", skinName);
            if (skinName.empty()) Fail(skinPath, "empty skin name");
            Skin& skin = data_.AddSkin(skinName);
            for (const auto& [slotName, attachmentsJson] : Object(slotsJson, skinPath).items()) {
                std::string slotPath = Join(skinPath, slotName);
                int slot = Slot(slotName, slotPath);
                for (const auto& [attachmentName, a] : Object(attachmentsJson, slotPath).items()) {
                    std::string path = Join(slotPath, attachmentName);
                    if (attachmentName.empty()) Fail(path, "empty attachment name");
                    Object(a, path);
                    AllowOnly(a, path, {"sprite", "x", "y", "rotation", "scaleX", "scaleY"});
                    Attachment attachment;
                    attachment.sprite = Name(a, "sprite", path);
                    BonePose p = Pose(a, path);
                    attachment.x = p.x;
                    attachment.y = p.y;
                    attachment.rotation = p.rotation;
                    attachment.scaleX = p.scaleX;
                    attachment.scaleY = p.scaleY;
                    // The same pose is kept twice, as plain numbers above and as a ready matrix
                    // here. Code that changes one must change the other or the two disagree.
                    attachment.local = Affine2::TRS({p.x, p.y}, p.rotation, {p.scaleX, p.scaleY});
                    int id = data_.InternAttachmentName(attachmentName);
                    skin.Set(slot, id, std::move(attachment));
                    // The set gathers pairs from all skins together, so an attachment counts as
                    // known for a slot as soon as one skin has it, even if the others do not.
                    inSomeSkin_.insert({slot, id});
                }
            }
        }
    }

    // A slot may only name an attachment that some skin gives it; anything
    // else is a typo that would show nothing, whatever skin is worn.
    void CheckAttachment(int slot, int id, const std::string& field) const {
        // A negative id means nothing is shown and needs no skin. The pair is tested, not the id
        // alone: an attachment that a skin gives to another slot does not count.
        if (id >= 0 && !inSomeSkin_.count({slot, id}))
            Fail(field, "no skin has attachment '" + data_.AttachmentName(id) + "' for slot '" +
                            data_.Slots()[size_t(slot)].name + "'");
    }

    void CheckSlotAttachments() const {
        for (const auto& [slot, field] : setupAttachments_)
            CheckAttachment(slot, data_.Slots()[size_t(slot)].setup.attachment, field);
    }

    // An absent curve is linear. A present one must be one of the two words or an array of four
    // numbers, so null is rejected here too.
    Curve CurveValue(const json& key, const std::string& path) const {
        auto it = key.find("curve");
        if (it == key.end()) return Curve::Linear();
        std::string field = Join(path, "curve");
        if (it->is_string()) {
            if (*it == "linear") return Curve::Linear();
            if (*it == "stepped") return Curve::Stepped();
            Fail(field, "bad curve '" + it->get<std::string>() + "' (expected \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2])");
        }
        if (!it->is_array() || it->size() != 4)
            Fail(field, "bad curve (expected \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2])");
        float c[4];
        for (size_t i = 0; i < 4; ++i) {
            const json& v = (*it)[i];
            // Both the x and y control values are held to 0 to 1. [0.25, 0, 0.75, 1] passes, while
            // [0, 0, 1.2, 1] fails with a field ending in "curve[2]".
            if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1)
                Fail(At(field, i), "bad curve: bezier control values are numbers from 0 to 1");
            c[i] = v.get<float>();
        }
        return Curve::Bezier(c[0], c[1], c[2], c[3]);
    }

    // Reads a key array; `value` fills in what is particular to the kind.
    template <class ReadValue>
    std::vector<Keyframe> Keys(const json& j, const std::string& path, std::initializer_list<std::string_view> allowed,
                               ReadValue value) const {
        const json& keys = Array(j, path);
        // An empty array is refused, so a timeline made from this result has at least one key.
        if (keys.empty()) Fail(path, "no keys");
        std::vector<Keyframe> out;
        out.reserve(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            std::string keyPath = At(path, i);
            const json& k = Object(keys[i], keyPath);
            AllowOnly(k, keyPath, allowed);
            Keyframe key;
            key.time = RequiredNumber(k, "time", keyPath);
            if (key.time < 0) Fail(Join(keyPath, "time"), "negative time");
            // Equal times are allowed: 0, 0.5, 0.5 passes, while 0.5, 0.4 fails at the second key.
            // Comparing with the last accepted key is enough, as the ones before it are already in
            // order.
            if (!out.empty() && key.time < out.back().time)
                Fail(Join(keyPath, "time"), "keys out of time order");
            // Called after the time is checked and before the key is stored, so the callback may
            // fill in the key or throw.
            value(k, keyPath, key);
            out.push_back(key);
        }
        return out;
    }

    void ReadAnimations(const json& animations) {
        // Bones and slots are complete by now, so the counts handed to each Animation cover every
        // index its timelines can hold.
        int boneCount = int(data_.Bones().size()), slotCount = int(data_.Slots().size());
        for (const auto& [name, a] : animations.items()) {
            std::string path = Join("animations", name);
            if (name.empty()) Fail(path, "empty animation name");
            AllowOnly(Object(a, path), path, {"bones", "slots"});
            std::vector<Timeline> timelines;
            if (a.contains("bones")) ReadBoneTimelines(Object(a["bones"], Join(path, "bones")), Join(path, "bones"), timelines);
            if (a.contains("slots")) ReadSlotTimelines(Object(a["slots"], Join(path, "slots")), Join(path, "slots"), timelines);
            data_.AddAnimation(Animation(name, std::move(timelines), boneCount, slotCount));
        }
    }

    // A bone adds up to three timelines, one for each kind present, in the fixed order rotate,
    // translate, scale whatever the order in the file. A bone with an empty object adds none.
    void ReadBoneTimelines(const json& bones, const std::string& path, std::vector<Timeline>& out) const {
        for (const auto& [boneName, t] : bones.items()) {
            std::string bonePath = Join(path, boneName);
            int bone = Bone(boneName, bonePath);
            AllowOnly(Object(t, bonePath), bonePath, {"rotate", "translate", "scale"});
            if (t.contains("rotate"))
                out.push_back({TimelineKind::Rotate, bone,
                               Keys(t["rotate"], Join(bonePath, "rotate"), {"time", "value", "curve"},
                                    [this](const json& k, const std::string& p, Keyframe& key) {
                                        key.value[0] = Number(k, "value", p, 0);
                                        key.curve = CurveValue(k, p);
                                    })});
            if (t.contains("translate"))
                out.push_back({TimelineKind::Translate, bone, XYKeys(t["translate"], Join(bonePath, "translate"), 0)});
            if (t.contains("scale"))
                out.push_back({TimelineKind::Scale, bone, XYKeys(t["scale"], Join(bonePath, "scale"), 1)});
        }
    }

    // The fallback is the neutral value of the kind, 0 for translate and 1 for scale, so a key may
    // give just one axis: a scale key with only "y": 2 becomes (1, 2).
    std::vector<Keyframe> XYKeys(const json& j, const std::string& path, float fallback) const {
        return Keys(j, path, {"time", "x", "y", "curve"}, [this, fallback](const json& k, const std::string& p, Keyframe& key) {
            key.value[0] = Number(k, "x", p, fallback);
            key.value[1] = Number(k, "y", p, fallback);
            key.curve = CurveValue(k, p);
        });
    }

    void ReadSlotTimelines(const json& slots, const std::string& path, std::vector<Timeline>& out) {
        for (const auto& [slotName, t] : slots.items()) {
            std::string slotPath = Join(path, slotName);
            int slot = Slot(slotName, slotPath);
            AllowOnly(Object(t, slotPath), slotPath, {"attachment", "color"});
            if (t.contains("attachment"))
                out.push_back({TimelineKind::Attachment, slot,
                               Keys(t["attachment"], Join(slotPath, "attachment"), {"time", "name"},
                                    [this, slot](const json& k, const std::string& p, Keyframe& key) {
                                        // Leaving the name out is an error, but null is a valid
                                        // key that hides the slot's image. The early return then
                                        // leaves key.attachment as Keyframe initialises it and
                                        // skips the skin check.
                                        if (!k.contains("name")) Fail(Join(p, "name"), "missing (null shows nothing)");
                                        if (k["name"].is_null()) return;
                                        key.attachment = data_.InternAttachmentName(Name(k, "name", p));
                                        CheckAttachment(slot, key.attachment, Join(p, "name"));
                                    })});
            if (t.contains("color"))
                out.push_back({TimelineKind::Color, slot,
                               Keys(t["color"], Join(slotPath, "color"), {"time", "color", "curve"},
                                    [this](const json& k, const std::string& p, Keyframe& key) {
                                        // Unlike the bone values, a colour has no fallback, so
                                        // each key must give one. The channels go into value[0] to
                                        // value[3] as red, green, blue, alpha.
                                        if (!k.contains("color")) Fail(Join(p, "color"), "missing");
                                        Color c = ColorValue(k["color"], Join(p, "color"));
                                        key.value[0] = c.r;
                                        key.value[1] = c.g;
                                        key.value[2] = c.b;
                                        key.value[3] = c.a;
                                        key.curve = CurveValue(k, p);
                                    })});
        }
    }

    std::string file_;
    // Belongs to the caller and must outlive the Reader. It is filled while reading, so after a
    // throw it holds only part of the skeleton.
    SkeletonData& data_;
    // The field path is kept along with the slot so that the late check can still name the place
    // in the file.
    std::vector<std::pair<int, std::string>> setupAttachments_;  // slot, field
    // Filled by ReadSkins and only read afterwards.
    std::set<std::pair<int, int>> inSomeSkin_;                    // slot, attachment id
};

SkeletonLoadResult Failure(const SkeletonLoadError& e) { return {nullptr, e.what(), e.File(), e.Field()}; }

}  // namespace

// Two layers of catching: the inner one turns a syntax error from nlohmann::json into a
// SkeletonLoadError, and the outer one turns any SkeletonLoadError into a result. Other
// exceptions, such as a failed allocation, pass through to the caller.
SkeletonLoadResult SkeletonJson::Parse(std::string_view text, const std::string& fileName) {
    try {
        json root;
        try {
            root = json::parse(text);
        } catch (const json::exception& e) {
            throw SkeletonLoadError(fileName, "", std::string("not valid JSON: ") + e.what());
        }
        // For "content/skeletons/cat.json" the stem, and so the name of the data, is "cat".
        auto data = std::make_shared<SkeletonData>(std::filesystem::path(fileName).stem().string());
        // The result is built only after the whole document has been read. If the Reader throws,
        // the shared pointer goes out of scope and frees the partial data.
        Reader(fileName, *data).ReadDocument(root);
        return {std::move(data), "", fileName, ""};
    } catch (const SkeletonLoadError& e) {
        return Failure(e);
    }
}

SkeletonLoadResult SkeletonJson::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // An unopened file is reported with an empty field, as the file itself is at fault. A file
    // that opens but is empty gets past this and fails in Parse as invalid JSON.
    if (!in) return Failure(SkeletonLoadError(path, "", "cannot open the file"));
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

}  // namespace eng
