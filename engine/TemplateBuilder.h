#pragma once
#include "engine/Template.h"

#include <map>
#include <set>

namespace engine {

class Scene;

struct PendingReference {
    GameObject* Root;
    nlohmann::json Ref;
    ReferenceSlot Slot;
};

struct BuildContext {
    std::vector<Handle<Object>> External;
    std::vector<std::shared_ptr<Asset>> Assets;
    std::vector<PendingReference> Refs;
    // What is being built, for the log: a template path, a scene or the copied object's name.
    std::string Source;
    // Paths of the templates being included, outermost first: one of them again is a cycle.
    std::vector<std::string> Including;
    int Depth { 0 };
    int Nodes { 0 };
    std::set<std::string> Refused;
};

struct CopyContext {
    std::map<const Object*, nlohmann::json> Inside;
    std::vector<Handle<Object>> External;
    std::vector<std::shared_ptr<Asset>> Assets;
};

// Builds live object trees from template JSON, with no callbacks until the whole tree stands. Internal.
class TemplateBuilder {
public:
    static GameObject* Build(const nlohmann::json& node, BuildContext& ctx, Transform* parent, bool worldPositionStays);
    // Scene roots; the caller runs the callbacks once the scene is active.
    static std::vector<GameObject*> BuildScene(const nlohmann::json& roots, Scene* scene);
    static GameObject* Copy(GameObject* original, Transform* parent, bool worldPositionStays);

private:
    static std::unique_ptr<GameObject> BuildNode(const nlohmann::json& node, BuildContext& ctx, GameObject* treeRoot);
    static std::unique_ptr<GameObject> BuildNested(const nlohmann::json& node, const std::string& path, BuildContext& ctx, GameObject* treeRoot);
    static void Refuse(BuildContext& ctx, const std::string& message);
    static void ApplyHeader(GameObject* go, const nlohmann::json& node);
    static void ReadComponents(GameObject* go, const nlohmann::json& list, BuildContext& ctx, GameObject* treeRoot, std::set<Component*>& claimed);
    static void AddChildren(GameObject* go, const nlohmann::json& node, BuildContext& ctx, GameObject* treeRoot);
    static void ResolveRefs(BuildContext& ctx);
    static GameObject* Place(std::unique_ptr<GameObject> root, Transform* parent, bool worldPositionStays);
    static nlohmann::json Describe(GameObject* go, CopyContext& ctx);
    static void IndexTree(GameObject* go, nlohmann::json path, CopyContext& ctx);
};

} // namespace engine
