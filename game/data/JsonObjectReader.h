#pragma once
// Strict reading of data assets. Every member of an object must be read by
// its reader; a member nobody reads is an unknown key. Problems are collected
// (not thrown) so an author sees all of them at once, each naming the file,
// the row and the key: "data/PetData.json: listPet[2].price: expected an
// integer, found a string".
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace game {

struct DataErrors {
    std::string file;  // how messages name the file
    std::vector<std::string> lines;

    void Add(std::string_view where, std::string_view what);
    bool empty() const { return lines.empty(); }
};

class JsonObjectReader {
public:
    enum class Presence { Required, Optional };
    using ReadFn = std::function<void(JsonObjectReader&)>;

    // Reads json as an object with read, then reports the keys read left alone.
    static void Read(const nlohmann::json& json, std::string where, DataErrors& errors, const ReadFn& read);

    // Absent optional members leave the value as it was (its default).
    void Field(const char* key, std::string& v, Presence p = Presence::Required);
    void Field(const char* key, int& v, Presence p = Presence::Required);
    void Field(const char* key, float& v, Presence p = Presence::Required);
    void Field(const char* key, bool& v, Presence p = Presence::Required);
    // [x, y] or [x, y, z].
    void Field(const char* key, eng::Vec3& v, Presence p = Presence::Required);
    // "prefab:furniture/Sofa"; "" is an empty reference.
    void Field(const char* key, eng::AssetRef& v, eng::AssetKind kind, Presence p = Presence::Required);
    void Field(const char* key, std::vector<eng::AssetRef>& v, eng::AssetKind kind,
               Presence p = Presence::Required);

    // An enumeration written by name; names[i] is the value i.
    template <class E>
    void Enum(const char* key, E& v, std::span<const char* const> names, Presence p = Presence::Required) {
        int i = static_cast<int>(v);
        EnumIndex(key, i, names, p);
        v = static_cast<E>(i);
    }

    void Object(const char* key, const ReadFn& read, Presence p = Presence::Required);

    // A list of objects, each read into a new row.
    template <class Row>
    void List(const char* key, std::vector<Row>& rows, void (*readRow)(JsonObjectReader&, Row&),
              Presence p = Presence::Required) {
        ForEachElement(key, p, [&](const nlohmann::json& element, const std::string& where) {
            Row row;
            Read(element, where, errors_, [&](JsonObjectReader& r) { readRow(r, row); });
            rows.push_back(std::move(row));
        });
    }

private:
    JsonObjectReader(const nlohmann::json& json, std::string where, DataErrors& errors);

    const nlohmann::json* Take(const char* key, Presence p);
    std::string PathOf(const char* key) const;
    void Problem(const char* key, std::string_view what);
    void EnumIndex(const char* key, int& v, std::span<const char* const> names, Presence p);
    void ForEachElement(const char* key, Presence p,
                        const std::function<void(const nlohmann::json&, const std::string&)>& each);
    void ReportUnknownKeys();

    const nlohmann::json& json_;
    std::string where_;
    DataErrors& errors_;
    std::set<std::string, std::less<>> taken_;
};

}  // namespace game
