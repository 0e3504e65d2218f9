/*
 * Cross-checks the loaded catalogues and turns what it finds into a list of messages. Run creates
 * one Checker, passes it through the Check functions in turn and hands its messages to the caller.
 * A finding never ends the run, so one call can report problems from several catalogues, and an
 * empty result means that no check objected. The catalogues are only read; rows are tied together
 * by their id strings, for example a furniture row of the service data to the piece it names.
 */
#include "game/data/CatalogueCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/assets/Assets.h"
#include "game/data/FurnitureTemplateCheck.h"
#include "game/data/StaticDataManager.h"

namespace game {
namespace {

// Pads on the nail care hand, and the jar pictures each design brings.
constexpr size_t kPawPads = 5;
constexpr size_t kPaintJarPictures = 3;
// Highest clip indices the game plays.
constexpr size_t kMusicTracks = 2;
// A minimum list length: 39 entries give the indices 0 to 38.
constexpr size_t kSoundEffects = 39;
constexpr size_t kMinPillRows = 3;  // the endoscopy draws three different rows

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

std::string Joined(const std::vector<std::string>& list) {
    std::string out;
    for (const std::string& s : list) out += (out.empty() ? "" : ", ") + s;
    return out;
}

// Gathers the messages for one run. It keeps a reference to the data, which must therefore outlive
// it, and uses it to show an asset under its display name.
class Checker {
public:
    explicit Checker(const StaticDataManager& data) : data_(data) {}

    void Problem(const std::string& asset, const std::string& row, const std::string& what) {
        problems_.push_back(data_.DisplayNameOf(asset) + ": " + row + ": " + what);
    }
    std::vector<std::string> Take() { return std::move(problems_); }

private:
    const StaticDataManager& data_;
    std::vector<std::string> problems_;
};

// Empty when the reference names a prefab that exists.
std::string UnresolvedPrefab(const char* field, const eng::AssetRef& ref) {
    // CheckAsset answers with the problem text, so an empty string is the good case and is passed
    // on as it is.
    std::string problem = eng::Assets::CheckAsset(ref);
    return problem.empty() ? problem : std::string(field) + " \"prefab:" + ref.name + "\" does not resolve: " + problem;
}

std::string Row(const char* list, size_t i, const std::string& id) {
    // With list listPet, index 2 and id p7 this gives "listPet[2] (p7)"; an empty id leaves
    // "listPet[2]".
    return std::string(list) + "[" + std::to_string(i) + "]" + (id.empty() ? "" : " (" + id + ")");
}

// Checks the three service lists with one loop. Each list fixes the type its rows must carry, and
// two of them also tie the ids to something else: care services to CareServiceIds, furniture rows
// to the furniture catalogue. Emoji ids are only checked for being filled and unique.
void CheckServices(const StaticDataManager& data, Checker& c) {
    std::vector<std::string> furnitureIds;
    for (const FurnitureClass& f : data.furnitureData.listFurniture) furnitureIds.push_back(f.id);

    struct List {
        const char* name;
        const std::vector<ServiceClass>& rows;
        ServiceType type;
    };
    for (const List& list : {List{"ServiceList", data.serviceData.ServiceList, ServiceType::service},
                             List{"EmojiList", data.serviceData.EmojiList, ServiceType::emoji},
                             List{"FurnitureList", data.serviceData.FurnitureList, ServiceType::furniture}}) {
        // Starts afresh for each list, so the same id may stand in two lists but not twice in one.
        std::set<std::string> seen;
        for (size_t i = 0; i < list.rows.size(); ++i) {
            const ServiceClass& s = list.rows[i];
            std::string row = Row(list.name, i, s.id);
            if (s.id.empty()) c.Problem("ServiceData", row, "id is empty");
            // insert reports false for an id already in the set. Empty ids go in as well, so a
            // second empty one gets both messages.
            if (!seen.insert(s.id).second) c.Problem("ServiceData", row, "id is used by an earlier row");
            if (s.serviceType != list.type)
                c.Problem("ServiceData", row,
                          std::string("serviceType must be \"") +
                              kServiceTypeNames[static_cast<int>(list.type)] + "\" in " + list.name);
            if (s.weight < 0) c.Problem("ServiceData", row, "weight is negative");
            if (list.type == ServiceType::service && !Contains(CatalogueCheck::CareServiceIds(), s.id))
                c.Problem("ServiceData", row,
                          "id names no care service (" + Joined(CatalogueCheck::CareServiceIds()) + ")");
            if (list.type == ServiceType::furniture && !Contains(furnitureIds, s.id))
                c.Problem("ServiceData", row, "id names no piece of " + data.DisplayNameOf("FurnitureData"));
        }
    }
}

// Ties each pet to a body skin and to a pad design. The allowed kinds come from the caller; this
// does not consult KnownPetKinds itself.
void CheckPets(const StaticDataManager& data, const std::vector<std::string>& petKinds, Checker& c) {
    std::vector<std::string> padIds;
    for (const PadClass& p : data.padData.PadList) padIds.push_back(p.id);
    // Maps a skin name to the first row that used it. emplace keeps the existing entry, so if rows
    // 0, 2 and 4 share a skin, rows 2 and 4 both point to row 0.
    std::map<std::string, size_t> skinOwner;
    const auto& pets = data.petData.listPet;
    for (size_t i = 0; i < pets.size(); ++i) {
        const PetClass& p = pets[i];
        std::string row = Row("listPet", i, p.id);
        if (!Contains(petKinds, p.skin.skinName))
            c.Problem(
                "PetData", row,
                "skin.skinName " + Quoted(p.skin.skinName) + " is not a pet kind (" + Joined(petKinds) + ")");
        // The skin name is also the pet's look file.
        auto [it, fresh] = skinOwner.emplace(p.skin.skinName, i);
        if (!fresh)
            c.Problem("PetData", row,
                      "skin.skinName " + Quoted(p.skin.skinName) + " is used by listPet[" +
                          std::to_string(it->second) + "] too");
        if (!Contains(padIds, p.skin.skinPad))
            c.Problem("PetData", row,
                      "skin.skinPad " + Quoted(p.skin.skinPad) + " is not a design of " +
                          data.DisplayNameOf("PadData"));
        if (p.price < 0) c.Problem("PetData", row, "price is negative");
    }
}

// Checks each piece's template, shop prefab and price. Empty and duplicate ids are left to
// CheckOwnershipKeys.
void CheckFurniture(const StaticDataManager& data, Checker& c) {
    std::vector<std::string> wishes;
    for (const ServiceClass& s : data.serviceData.FurnitureList) wishes.push_back(s.id);
    const auto& pieces = data.furnitureData.listFurniture;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const FurnitureClass& f = pieces[i];
        std::string row = Row("listFurniture", i, f.id);
        if (f.objectTemplate.empty()) {
            c.Problem("FurnitureData", row, "objectTemplate is empty");
        } else {
            // The second argument is true when a row of the service data's FurnitureList names
            // this piece.
            for (const std::string& problem : FurnitureTemplateCheck::Problems(f, Contains(wishes, f.id)))
                c.Problem("FurnitureData", row, problem);
        }
        if (f.objectUI.empty())
            c.Problem("FurnitureData", row, "objectUI is empty");
        else if (std::string problem = UnresolvedPrefab("objectUI", f.objectUI); !problem.empty())
            c.Problem("FurnitureData", row, problem);
        if (f.price < 0) c.Problem("FurnitureData", row, "price is negative");
    }
}

// Pet and furniture ids are preference keys: one key space with the fixed keys.
void CheckOwnershipKeys(const StaticDataManager& data, Checker& c) {
    // One map serves both catalogues, so a pet and a piece sharing an id are caught as well as two
    // rows of one list. The value is the text that names the first holder.
    std::map<std::string, std::string> owner;
    auto check = [&](const char* asset, const char* list, size_t i, const std::string& id) {
        std::string row = Row(list, i, id);
        // An empty or reserved id is reported once and kept out of the map, so it cannot also show
        // up as a duplicate.
        if (id.empty()) {
            c.Problem(asset, row, "id is empty");
            return;
        }
        if (Contains(CatalogueCheck::ReservedPrefKeys(), id)) {
            c.Problem(asset, row, "id " + Quoted(id) + " is a preference key the game already uses");
            return;
        }
        std::string here = data.DisplayNameOf(asset) + " " + row;
        auto [it, fresh] = owner.emplace(id, here);
        if (!fresh) c.Problem(asset, row, "id " + Quoted(id) + " is also the id of " + it->second);
    };
    // Pets go first, so an id shared by a pet and a piece is reported at the piece's row.
    const auto& pets = data.petData.listPet;
    for (size_t i = 0; i < pets.size(); ++i) check("PetData", "listPet", i, pets[i].id);
    const auto& pieces = data.furnitureData.listFurniture;
    for (size_t i = 0; i < pieces.size(); ++i) check("FurnitureData", "listFurniture", i, pieces[i].id);
}

// Needs at least one design, unique ids and exact picture counts; too many pictures are reported
// just like too few.
void CheckPads(const StaticDataManager& data, Checker& c) {
    const auto& pads = data.padData.PadList;
    if (pads.empty()) c.Problem("PadData", "PadList", "is empty; the nail care service needs a design");
    std::set<std::string> seen;
    for (size_t i = 0; i < pads.size(); ++i) {
        const PadClass& p = pads[i];
        std::string row = Row("PadList", i, p.id);
        if (p.id.empty()) c.Problem("PadData", row, "id is empty");
        if (!seen.insert(p.id).second) c.Problem("PadData", row, "id is used by an earlier row");
        if (p.sprPad.size() != kPawPads)
            c.Problem("PadData", row,
                      "sprPad holds " + std::to_string(p.sprPad.size()) + " pictures, the paw has " +
                          std::to_string(kPawPads) + " pads");
        if (p.sprPaintJars.size() != kPaintJarPictures)
            c.Problem("PadData", row,
                      "sprPaintJars holds " + std::to_string(p.sprPaintJars.size()) +
                          " pictures, expected 3 (button, jar body, jar core)");
    }
}

void CheckPills(const StaticDataManager& data, Checker& c) {
    const auto& pills = data.pillAndBacteriaData.PillAndBacteriaList;
    if (pills.size() < kMinPillRows)
        c.Problem("PillAndBacterialData", "PillAndBacteriaList",
                  "holds " + std::to_string(pills.size()) + " rows, the endoscopy needs at least 3");
    std::set<int> seen;
    for (size_t i = 0; i < pills.size(); ++i)
        if (!seen.insert(pills[i].id).second)
            c.Problem("PillAndBacterialData", Row("PillAndBacteriaList", i, std::to_string(pills[i].id)),
                      "id is used by an earlier row");
}

void CheckListSizes(const StaticDataManager& data, Checker& c) {
    auto atLeast = [&](const char* asset, const char* list, size_t size, size_t needed, const char* why) {
        if (size < needed)
            c.Problem(
                asset, list,
                "holds " + std::to_string(size) + " entries, " + why + " needs " + std::to_string(needed));
    };
    atLeast("AudioData", "listAudioBGM", data.audioData.listAudioBGM.size(), kMusicTracks,
            "the game's music");
    atLeast("AudioData", "listAudioSFX", data.audioData.listAudioSFX.size(), kSoundEffects,
            "the game's sound effects");
    atLeast("DriveData", "listMap", data.driveData.listMap.size(), 1, "the drive game");
    atLeast("DriveData", "listDecor", data.driveData.listDecor.size(), 1, "the drive game");
}

// Tests that each map and decor entry resolves to a prefab. An empty list gives no message here;
// CheckListSizes reports it.
void CheckDriveTemplates(const StaticDataManager& data, Checker& c) {
    struct List {
        const char* name;
        const std::vector<eng::AssetRef>& refs;
    };
    for (const List& list : {List{"listMap", data.driveData.listMap}, List{"listDecor", data.driveData.listDecor}})
        for (size_t i = 0; i < list.refs.size(); ++i)
            if (std::string problem = UnresolvedPrefab("template", list.refs[i]); !problem.empty())
                c.Problem("DriveData", Row(list.name, i, ""), problem);
}

// The test is written as "not above 0", so it would also catch a NaN, which a plain <= 0
// comparison lets through. Zero would leave the walk's division without a usable result.
void CheckTuning(const StaticDataManager& data, Checker& c) {
    // A walk lasts distance / velocityPet.
    if (!(data.staticGameData.velocityPet > 0)) c.Problem("StaticGameData", "velocityPet", "must be above 0");
}

}  // namespace

const std::vector<std::string>& CatalogueCheck::KnownPetKinds() {
    static const std::vector<std::string> kinds{"cat", "dog", "bunny", "bear", "panda", "fox"};
    return kinds;
}

// Matching is exact, including case, so rate and Rate are separate entries. A pet or piece with
// one of these ids would share its ownership value with that key: an id of NumCoin would count as
// owned whenever the stored coin balance is not 0.
const std::vector<std::string>& CatalogueCheck::ReservedPrefKeys() {
    static const std::vector<std::string> keys{
        "NumCoin", "NumHeart", "rate",      "Rate",         "OpenGameCount",    "IsRemoveAds",
        "bgsound", "sfxsound", "vibration", "firstsection", "firstswipescreen", "firstopentminigameui"};
    return keys;
}

const std::vector<std::string>& CatalogueCheck::CareServiceIds() {
    static const std::vector<std::string> ids{"clear", "eat",        "brushteeth", "fever",
                                              "nail",  "endoscopic", "treament"};
    return ids;
}

std::vector<std::string> CatalogueCheck::Run(const StaticDataManager& data,
                                             const std::vector<std::string>& petKinds) {
    // The order of the calls is the order of the messages; no check relies on an earlier one.
    Checker c(data);
    CheckServices(data, c);
    CheckPets(data, petKinds, c);
    CheckFurniture(data, c);
    CheckOwnershipKeys(data, c);
    CheckPads(data, c);
    CheckPills(data, c);
    CheckListSizes(data, c);
    CheckDriveTemplates(data, c);
    CheckTuning(data, c);
    return c.Take();
}

}  // namespace game
