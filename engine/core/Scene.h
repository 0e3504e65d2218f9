#pragma once
// A scene holds root objects; SceneManager loads and unloads scenes by name.
#include <string>
#include <utility>
#include <vector>

namespace eng {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class World;
    std::string name_;
    std::vector<GameObject*> roots_;
};

}  // namespace eng
