/*
 * Builds live GameObject trees from JSON descriptions, and describes live trees in the same form
 * so that they can be copied. Nodes are created recursively, with included templates expanded in
 * place, while a reader fills the component fields. References within the tree are queued in the
 * BuildContext and resolved once building is done, because a target may come later than the field
 * that names it. A single tree is then placed and handed to Lifecycle; a copy indexes and
 * describes the original before it takes the same road.
 */
#include "engine/Template.h"

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/JsonUtil.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/TemplateBuilder.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace engine {

using json = nlohmann::json;

namespace {
// Every object level and every included template counts one level of nesting: building recurses per
// level, and so do the walks over the built tree.
constexpr int MAX_NESTING_DEPTH = 128;
// One copy (or one scene) builds at most this many objects, however its templates include each other.
constexpr int MAX_NODES = 20000;
const std::vector<std::string> TEMPLATE_EXTENSIONS { ".json" };

// Registers the loader as a side effect of static initialisation; the bool only gives the lambda
// something to initialise. TEMPLATE_EXTENSIONS has to stay above it, since objects in one source
// file are initialised from top to bottom.
const bool sTemplateLoader = [] {
    Resources::RegisterLoader<Template>(TEMPLATE_EXTENSIONS, [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<Template> {
        auto text = Resources::ReadText(file);
        if (!text)
            return nullptr;
        std::string error;
        auto data = ParseJson(*text, &error);
        if (data.is_discarded()) {
            Log::Error("[Template] Load(): \"" + path + "\" is not a valid template: " + error);
            return nullptr;
        }
        if (!data.is_object()) {
            Log::Error("[Template] Load(): \"" + path + "\" is not a valid template: it is JSON but not an object");
            return nullptr;
        }
        auto t = std::make_shared<Template>();
        t->Root = std::move(data);
        return t;
    });
    return true;
}();

// All or nothing: the numbers are gathered in a local buffer first, so a bad element leaves out
// untouched. n may be at most 4, the size of that buffer; elements beyond n are ignored.
bool ReadFloats(const json& j, float* out, size_t n)
{
    if (!j.is_array() || j.size() < n)
        return false;
    float read[4];
    for (size_t i = 0; i < n; ++i) {
        auto number = JsonNumber<float>(j[i]);
        if (!number)
            return false;
        read[i] = *number;
    }
    std::copy_n(read, n, out);
    return true;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
bool ReadHexColor(const std::string& s, glm::vec4& out)
{
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9))
        return false;
    float c[4] = { 0, 0, 0, 1 };
    // Each pass takes two digits. "#FF8000" has 7 characters, so i runs from 0 to 2 and gives 1,
    // 128/255 (about 0.5) and 0, with alpha left at 1; 9 characters add a fourth pass for alpha.
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
        if (hi < 0 || lo < 0)
            return false;
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = { c[0], c[1], c[2], c[3] };
    return true;
}

// Fills a component's fields from one JSON entry. An absent key leaves its field as it was, which
// lets an including node override just the fields it names. Queued references are resolved from
// treeRoot; owner serves only for log messages.
class JsonReader final : public FieldVisitor {
public:
    JsonReader(const json& fields, BuildContext& context, GameObject* treeRoot, const GameObject* owner)
        : _fields(fields), _ctx(context), _root(treeRoot), _owner(owner)
    {
    }

    bool IsReading() const override { return true; }
    void Visit(std::string_view name, bool& v) override
    {
        if (auto* j = Find(name); j && j->is_boolean())
            v = j->get<bool>();
        else if (j && j->is_number_integer())
            v = *j != 0;
    }
    void Visit(std::string_view name, int& v) override { ReadNumber(name, v); }
    void Visit(std::string_view name, float& v) override { ReadNumber(name, v); }
    void Visit(std::string_view name, std::string& v) override
    {
        if (auto* j = Find(name); j && j->is_string())
            v = j->get<std::string>();
    }
    void Visit(std::string_view name, glm::vec2& v) override { ReadVector(name, &v.x, 2); }
    void Visit(std::string_view name, glm::vec3& v) override { ReadVector(name, &v.x, 3); }
    // Accepts a hex string, three numbers or four. With three, such as [1, 0.5, 0], w keeps its
    // present value, so a colour can be given without touching its alpha.
    void Visit(std::string_view name, glm::vec4& v) override
    {
        auto* j = Find(name);
        if (j && j->is_string())
            ReadHexColor(j->get<std::string>(), v);
        else if (j && j->is_array() && j->size() == 3)
            ReadFloats(*j, &v.x, 3);
        else
            ReadVector(name, &v.x, 4);
    }
    // Stored as x, y, z, w, while the glm constructor takes w first; [0, 0, 0, 1] is therefore no
    // rotation.
    void Visit(std::string_view name, glm::quat& v) override
    {
        float xyzw[4];
        if (auto* j = Find(name); j && ReadFloats(*j, xyzw, 4))
            v = glm::quat(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
    }
    void Visit(std::string_view name, std::vector<std::string>& v) override
    {
        auto* j = Find(name);
        if (!j || !j->is_array())
            return;
        v.clear();
        for (auto& e : *j)
            v.push_back(e.is_string() ? e.get<std::string>() : std::string());
    }
    void Visit(std::string_view name, std::vector<float>& v) override
    {
        auto* j = Find(name);
        if (!j || !j->is_array())
            return;
        v.clear();
        for (auto& e : *j)
            v.push_back(JsonNumber<float>(e).value_or(0.0f));
    }
    void Visit(std::string_view name, json& v) override
    {
        if (auto* j = Find(name))
            v = *j;
    }
    void VisitReference(std::string_view name, const ReferenceSlot& slot) override
    {
        if (auto* j = Find(name))
            Defer(*j, slot);
    }
    void VisitReferenceList(std::string_view name, const std::function<size_t()>&, const std::function<void(size_t)>& resize,
        const std::function<ReferenceSlot(size_t)>& element) override
    {
        auto* j = Find(name);
        if (!j || !j->is_array())
            return;
        // The list gets its size first, because element(i) is asked for a slot into it, and that
        // slot may wait in the queue until ResolveRefs.
        resize(j->size());
        for (size_t i = 0; i < j->size(); ++i)
            Defer((*j)[i], element(i));
    }
    // Null clears the asset; a string is loaded as a path, and a failed load is logged and sets
    // null. The $asset form comes from JsonWriter and indexes the assets held in the context, so a
    // copy needs no second load.
    void VisitAsset(std::string_view name, const AssetSlot& slot) override
    {
        auto* j = Find(name);
        if (!j)
            return;
        if (j->is_null()) {
            slot.Set(nullptr);
        } else if (j->is_string()) {
            auto path = j->get<std::string>();
            auto asset = slot.Load(path);
            if (!asset)
                Log::Error("[Template] Instantiate(): Could not find file \"" + path + "\"");
            slot.Set(std::move(asset));
        } else if (j->is_object() && j->contains("$asset") && (*j)["$asset"].is_number_unsigned()) {
            size_t i = (*j)["$asset"].get<size_t>();
            if (i < _ctx.Assets.size())
                slot.Set(_ctx.Assets[i]);
        }
    }

private:
    const json* Find(std::string_view name) const
    {
        auto it = _fields.find(name);
        return it == _fields.end() ? nullptr : &*it;
    }
    template<class T>
    void ReadNumber(std::string_view name, T& v)
    {
        if (auto* j = Find(name))
            ReadJsonNumber(*j, v, [&] { return "[Template] Instantiate(): the field \"" + std::string(name) + "\" of \"" + _owner->Name() + "\""; });
    }
    void ReadVector(std::string_view name, float* out, size_t n)
    {
        if (auto* j = Find(name))
            ReadFloats(*j, out, n);
    }
    // Null and $ext targets are known already and are set at once. Other references name a place
    // in a tree that may not be complete yet, so they wait in Refs together with the root they
    // start from.
    void Defer(const json& ref, const ReferenceSlot& slot)
    {
        if (ref.is_null()) {
            slot.Set(nullptr);
            return;
        }
        if (!ref.is_object())
            return;
        if (auto ext = ref.find("$ext"); ext != ref.end() && ext->is_number_unsigned()) {
            size_t i = ext->get<size_t>();
            slot.Set(i < _ctx.External.size() ? _ctx.External[i].Get() : nullptr);
            return;
        }
        _ctx.Refs.push_back({ _root, ref, slot });
    }

    const json& _fields;
    BuildContext& _ctx;
    GameObject* _root;
    const GameObject* _owner;
};

// Writes a live component's fields for a copy: references inside the copied tree become index paths.
class JsonWriter final : public FieldVisitor {
public:
    JsonWriter(json& out, CopyContext& context) : _out(out), _ctx(context) { }

    bool IsReading() const override { return false; }
    void Visit(std::string_view name, bool& v) override { Put(name, v); }
    void Visit(std::string_view name, int& v) override { Put(name, v); }
    void Visit(std::string_view name, float& v) override { Put(name, v); }
    void Visit(std::string_view name, std::string& v) override { Put(name, v); }
    void Visit(std::string_view name, glm::vec2& v) override { Put(name, json::array({ v.x, v.y })); }
    void Visit(std::string_view name, glm::vec3& v) override { Put(name, json::array({ v.x, v.y, v.z })); }
    void Visit(std::string_view name, glm::vec4& v) override { Put(name, json::array({ v.x, v.y, v.z, v.w })); }
    void Visit(std::string_view name, glm::quat& v) override { Put(name, json::array({ v.x, v.y, v.z, v.w })); }
    void Visit(std::string_view name, std::vector<std::string>& v) override { Put(name, v); }
    void Visit(std::string_view name, std::vector<float>& v) override { Put(name, v); }
    void Visit(std::string_view name, json& v) override { Put(name, v); }
    void VisitReference(std::string_view name, const ReferenceSlot& slot) override { Put(name, Encode(slot.Get())); }
    void VisitReferenceList(std::string_view name, const std::function<size_t()>& size, const std::function<void(size_t)>&,
        const std::function<ReferenceSlot(size_t)>& element) override
    {
        json list = json::array();
        for (size_t i = 0, n = size(); i < n; ++i)
            list.push_back(Encode(element(i).Get()));
        Put(name, std::move(list));
    }
    void VisitAsset(std::string_view name, const AssetSlot& slot) override
    {
        auto asset = slot.Get();
        if (!asset) {
            Put(name, nullptr);
            return;
        }
        _ctx.Assets.push_back(std::move(asset));
        Put(name, json { { "$asset", _ctx.Assets.size() - 1 } });
    }

private:
    template<class V>
    void Put(std::string_view name, V&& value)
    {
        _out[std::string(name)] = std::forward<V>(value);
    }
    // Gives null, the $path and $slot prepared by IndexTree for a target inside the copied tree,
    // or an $ext index for one outside it, which the copy then shares with the original.
    json Encode(Object* target)
    {
        if (!target)
            return nullptr;
        if (auto it = _ctx.Inside.find(target); it != _ctx.Inside.end())
            return it->second;
        _ctx.External.emplace_back(target);
        return json { { "$ext", _ctx.External.size() - 1 } };
    }

    json& _out;
    CopyContext& _ctx;
};

// Finds the object a reference names, or null. $path lists child indexes: [2, 0] is the first
// child of root's third child, and [] is root itself. ref lists names split at slashes:
// "Panel/Title" finds the child Panel, then Title directly below it. Among siblings of the same
// name the first wins.
GameObject* Walk(GameObject* root, const json& ref)
{
    if (auto p = ref.find("$path"); p != ref.end() && p->is_array()) {
        GameObject* go = root;
        for (auto& i : *p) {
            auto index = JsonNumber<int>(i);
            go = index ? go->Child(*index) : nullptr;
            if (!go)
                return nullptr;
        }
        return go;
    }
    auto r = ref.find("ref");
    if (r == ref.end() || !r->is_string())
        return nullptr;
    std::string_view path = r->get_ref<const std::string&>();
    GameObject* go = root;
    while (go && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        GameObject* next = nullptr;
        for (int i = 0; i < go->ChildCount() && !next; ++i)
            if (go->Child(i)->Name() == name)
                next = go->Child(i);
        go = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return go;
}
} // namespace

// Sets the queued references and empties the queue. It must run after the nodes are built, as Walk
// follows the actual child lists. A target that can't be found is logged and set to null.
void TemplateBuilder::ResolveRefs(BuildContext& ctx)
{
    for (auto& pending : ctx.Refs) {
        GameObject* go = Walk(pending.Root, pending.Ref);
        if (!go) {
            Log::Warning("[Template] Instantiate(): reference " + pending.Ref.dump() + " points at nothing in \"" + pending.Root->Name() + "\"");
            pending.Slot.Set(nullptr);
            continue;
        }
        // $slot is written by IndexTree: -1 means the object itself, 0 and up a position in its
        // component list. Without it, the slot's own Accept decides what to take from the object,
        // given the index.
        if (auto slot = pending.Ref.find("$slot"); slot != pending.Ref.end() && slot->is_number_integer()) {
            auto i = JsonNumber<size_t>(*slot);
            if (*slot == -1)
                pending.Slot.Set(go);
            else if (i && *i < go->Components().size())
                pending.Slot.Set(go->Components()[*i].get());
            continue;
        }
        int index = JsonInt(pending.Ref, "index");
        pending.Slot.Set(pending.Slot.Accept(go, index));
    }
    ctx.Refs.clear();
}

// Fills or adds a component for each usable entry. claimed holds those already given to an entry,
// so two entries of one type end up in two components rather than both in the first.
void TemplateBuilder::ReadComponents(GameObject* go, const json& list, BuildContext& ctx, GameObject* treeRoot, std::set<Component*>& claimed)
{
    if (!list.is_array())
        return;
    for (auto& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            continue;
        auto type = entry["type"].get<std::string>();
        auto* info = Registry::FindComponentType(type);
        if (!info) {
            Log::Error("[Template] Instantiate(): unknown component type \"" + type + "\" on \"" + go->Name() + "\"");
            continue;
        }
        Component* target = nullptr;
        for (auto& c : go->_components)
            if (std::type_index(typeid(*c)) == info->Type && !claimed.count(c.get())) {
                target = c.get();
                break;
            }
        if (!target)
            target = info->AddTo(*go);
        if (!target)
            continue;
        claimed.insert(target);
        JsonReader reader(entry, ctx, treeRoot ? treeRoot : go, go);
        target->VisitFields(reader);
        if (auto enabled = entry.find("enabled"); enabled != entry.end() && enabled->is_boolean())
            if (auto* b = dynamic_cast<Behaviour*>(target))
                b->_enabled = enabled->get<bool>();
    }
}

void TemplateBuilder::Refuse(BuildContext& ctx, const std::string& message)
{
    // Once per copy: a refused level or include is usually reached from many places.
    if (ctx.Refused.insert(message).second)
        Log::Error("[Template] Instantiate(): " + message);
}

// Builds one object and everything below it, outside any scene. treeRoot is null for the root of a
// template, which then becomes the starting point for references in its tree. When null is
// returned, no object was created and no reference queued, so callers can simply leave the node
// out.
std::unique_ptr<GameObject> TemplateBuilder::BuildNode(const json& node, BuildContext& ctx, GameObject* treeRoot)
{
    if (!node.is_object())
        return nullptr;
    const std::string& innermost = ctx.Including.empty() ? ctx.Source : ctx.Including.back();
    // The outermost root is at depth 0, so depths 0 to 127 are built. An include costs an extra
    // level: for one listed as a child of that root, the included root is at depth 2 and its
    // children at 3.
    if (ctx.Depth >= MAX_NESTING_DEPTH) {
        Refuse(ctx, "\"" + innermost + "\" is nested too deep (more than " + std::to_string(MAX_NESTING_DEPTH)
                + " levels of objects and included templates); the deeper objects are left out");
        return nullptr;
    }
    if (ctx.Nodes >= MAX_NODES) {
        Refuse(ctx, "\"" + ctx.Source + "\" builds too many objects (more than " + std::to_string(MAX_NODES) + "); the rest are left out");
        return nullptr;
    }
    if (auto nested = node.find("template"); nested != node.end() && nested->is_string())
        return BuildNested(node, nested->get<std::string>(), ctx, treeRoot);

    // An including node isn't counted here; the root of what it includes is counted in its place.
    ++ctx.Nodes;
    auto go = std::unique_ptr<GameObject>(new GameObject(JsonString(node, "name", "GameObject")));
    // The kind of transform must be known before it is attached, so the entries are scanned for
    // RectTransform first.
    bool rect = false;
    if (auto list = node.find("components"); list != node.end() && list->is_array())
        for (auto& entry : *list)
            if (entry.is_object() && JsonString(entry, "type") == "RectTransform")
                rect = true;
    go->AttachTransform(rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>());
    ApplyHeader(go.get(), node);
    std::set<Component*> claimed;
    if (auto list = node.find("components"); list != node.end()) {
        // The transform is already there; its entry fills it.
        for (auto& entry : *list)
            if (entry.is_object() && (JsonString(entry, "type") == "RectTransform" || JsonString(entry, "type") == "Transform")) {
                JsonReader reader(entry, ctx, treeRoot ? treeRoot : go.get(), go.get());
                go->GetTransform()->VisitFields(reader);
            }
        claimed.insert(go->GetTransform());
        ReadComponents(go.get(), *list, ctx, treeRoot, claimed);
    }
    AddChildren(go.get(), node, ctx, treeRoot ? treeRoot : go.get());
    return go;
}

// Builds the included template, then lays the including node over it: header, component fields,
// and extra children after the template's own. If the template can't be loaded or would include
// itself, an empty object with the node's name takes its place.
std::unique_ptr<GameObject> TemplateBuilder::BuildNested(const json& node, const std::string& path, BuildContext& ctx, GameObject* treeRoot)
{
    std::string key = Resources::StripExtension(path);
    std::shared_ptr<Template> source;
    // Including is the chain of templates being built right now, not a record of all that were
    // used. A may include B twice side by side, since B is popped in between; A including B
    // including A stops at the second A.
    if (std::find(ctx.Including.begin(), ctx.Including.end(), key) != ctx.Including.end())
        Refuse(ctx, "\"" + key + "\" includes itself; the copy inside it is left empty");
    else if (source = Resources::Load<Template>(path); !source && !Resources::Resolve(path, TEMPLATE_EXTENSIONS))
        Log::Error("[Template] Instantiate(): Could not find file \"" + path + "\"");
    // A file that is there but could not be read has had its own log line from the loader.
    if (!source) {
        ++ctx.Nodes;
        auto go = std::unique_ptr<GameObject>(new GameObject(JsonString(node, "name", "GameObject")));
        go->AttachTransform(std::make_unique<Transform>());
        return go;
    }
    ctx.Including.push_back(key);
    ++ctx.Depth;
    // The null makes the included root its own treeRoot, so references inside the template start
    // there and not at the outer template's root.
    auto go = BuildNode(source->Root, ctx, nullptr);
    --ctx.Depth;
    ctx.Including.pop_back();
    if (!go)
        return nullptr;
    ApplyHeader(go.get(), node);
    if (auto list = node.find("components"); list != node.end()) {
        // Overrides: fields go to the first component of each named type, which is added if missing.
        std::set<Component*> none;
        for (auto& entry : *list) {
            auto type = JsonString(entry, "type");
            if (type == "RectTransform" || type == "Transform") {
                JsonReader reader(entry, ctx, go.get(), go.get());
                go->GetTransform()->VisitFields(reader);
                continue;
            }
            auto* info = Registry::FindComponentType(type);
            Component* existing = nullptr;
            for (auto& c : go->_components)
                if (info && std::type_index(typeid(*c)) == info->Type) {
                    existing = c.get();
                    break;
                }
            if (existing) {
                JsonReader reader(entry, ctx, go.get(), go.get());
                existing->VisitFields(reader);
            } else {
                ReadComponents(go.get(), json::array({ entry }), ctx, go.get(), none);
            }
        }
    }
    // Children added by the including node belong to the outer template, so their references start
    // from its root, unlike those in the overrides above, which start from the included root.
    AddChildren(go.get(), node, ctx, treeRoot ? treeRoot : go.get());
    return go;
}

// An absent key leaves its value alone, so the same code sets up a new object and overrides an
// included one. Members are written directly, as no scene holds the object yet.
void TemplateBuilder::ApplyHeader(GameObject* go, const json& node)
{
    if (auto name = node.find("name"); name != node.end() && name->is_string())
        go->_name = name->get<std::string>();
    if (auto active = node.find("active"); active != node.end() && active->is_boolean())
        go->_activeSelf = active->get<bool>();
    if (auto layer = node.find("layer"); layer != node.end())
        ReadJsonNumber(*layer, go->_layer, [&] { return "[Template] Instantiate(): the layer of \"" + go->_name + "\""; });
}

void TemplateBuilder::AddChildren(GameObject* go, const json& node, BuildContext& ctx, GameObject* treeRoot)
{
    auto children = node.find("children");
    if (children == node.end() || !children->is_array())
        return;
    // Depth is raised once for all the children and restored after them, so siblings share a
    // level. A child that comes back null takes no index, and those after it move up by one.
    ++ctx.Depth;
    for (auto& childNode : *children)
        if (auto child = BuildNode(childNode, ctx, treeRoot)) {
            child->_parent = go;
            go->_children.push_back(std::move(child));
        }
    --ctx.Depth;
}

// Hands the tree to its parent, or to the active scene without one. With worldPositionStays the
// root's local position and rotation are taken as world values: (1, 2, 0) under a parent at (10,
// 0, 0) stays at (1, 2, 0) in the world, where an unrotated, unscaled parent would otherwise put
// it at (11, 2, 0).
GameObject* TemplateBuilder::Place(std::unique_ptr<GameObject> root, Transform* parent, bool worldPositionStays)
{
    GameObject* go = root.get();
    Transform* t = go->GetTransform();
    glm::vec3 position = t->LocalPosition();
    glm::quat rotation = t->LocalRotation();
    Scene* scene = parent ? parent->GetGameObject()->GetScene() : SceneManager::ActiveScene();
    GameObject::Place(std::move(root), parent ? parent->GetGameObject() : nullptr, scene, -1);
    if (worldPositionStays && parent) {
        t->SetPosition(position);
        t->SetRotation(rotation);
    }
    return go;
}

// Deferral covers both the building and the references, and Refresh comes last, so that by then
// the tree is complete, linked and in its scene.
GameObject* TemplateBuilder::Build(const json& node, BuildContext& ctx, Transform* parent, bool worldPositionStays)
{
    Lifecycle::SetDeferred(true);
    auto root = BuildNode(node, ctx, nullptr);
    ResolveRefs(ctx);
    Lifecycle::SetDeferred(false);
    if (!root)
        return nullptr;
    GameObject* go = Place(std::move(root), parent, worldPositionStays);
    Lifecycle::Refresh(go);
    return go;
}

// The roots share one context, so the object limit holds for the scene as a whole. References are
// still followed downwards from the root of their own tree and can't reach into another one.
// Refresh is not called here.
std::vector<GameObject*> TemplateBuilder::BuildScene(const json& roots, Scene* scene)
{
    std::vector<GameObject*> built;
    if (!roots.is_array())
        return built;
    BuildContext ctx;
    ctx.Source = "Scenes/" + scene->Name();
    Lifecycle::SetDeferred(true);
    for (auto& node : roots)
        if (auto root = BuildNode(node, ctx, nullptr)) {
            built.push_back(root.get());
            GameObject::Place(std::move(root), nullptr, scene, -1);
        }
    ResolveRefs(ctx);
    Lifecycle::SetDeferred(false);
    return built;
}

// Writes a live object in the form BuildNode reads. No node gets a template key, so the whole copy
// is built as one tree and each $path can start from its root.
json TemplateBuilder::Describe(GameObject* go, CopyContext& ctx)
{
    json node;
    node["name"] = go->_name;
    node["active"] = go->_activeSelf;
    node["layer"] = go->_layer;
    json components = json::array();
    for (auto& c : go->_components) {
        const std::string& type = c->TypeName();
        if (type.empty()) {
            Log::Error(std::string("[Template] Instantiate(): a component of an unregistered type on \"") + go->_name + "\" is not copied");
            continue;
        }
        json entry;
        entry["type"] = type;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            entry["enabled"] = b->Enabled();
        JsonWriter writer(entry, ctx);
        c->VisitFields(writer);
        components.push_back(std::move(entry));
    }
    node["components"] = std::move(components);
    json children = json::array();
    for (auto& child : go->_children)
        children.push_back(Describe(child.get(), ctx));
    node["children"] = std::move(children);
    return node;
}

// Records how a reference to each object and registered component is written. path holds the child
// indexes leading there from the copied root, in the order in which Describe writes the children.
void TemplateBuilder::IndexTree(GameObject* go, json path, CopyContext& ctx)
{
    ctx.Inside[go] = json { { "$path", path }, { "$slot", -1 } };
    // Component slots are positions in the copy, which skips unregistered components.
    int slot = 0;
    // For a registered, an unregistered and another registered component the slots are 0, none and
    // 1. Describe skips on the same test, and the two must stay alike.
    for (auto& c : go->_components)
        if (!c->TypeName().empty())
            ctx.Inside[c.get()] = json { { "$path", path }, { "$slot", slot++ } };
    for (int i = 0; i < go->ChildCount(); ++i) {
        json childPath = path;
        childPath.push_back(i);
        IndexTree(go->Child(i), std::move(childPath), ctx);
    }
}

GameObject* TemplateBuilder::Copy(GameObject* original, Transform* parent, bool worldPositionStays)
{
    CopyContext copy;
    // Has to finish before Describe starts: a target not found in Inside is written as external,
    // and the copy would then point back into the original's tree.
    IndexTree(original, json::array(), copy);
    json node = Describe(original, copy);
    BuildContext ctx;
    ctx.Source = original->Name();
    ctx.External = std::move(copy.External);
    ctx.Assets = std::move(copy.Assets);
    // False, because Place would take the described local values, which are relative to the
    // original's parent, as world values. The world position and rotation are copied from the
    // original afterwards instead.
    GameObject* go = Build(node, ctx, parent, false);
    if (go && worldPositionStays) {
        go->GetTransform()->SetPosition(original->GetTransform()->Position());
        go->GetTransform()->SetRotation(original->GetTransform()->Rotation());
    }
    return go;
}

GameObject* Instantiate(const Template& source, Transform* parent, bool worldPositionStays)
{
    BuildContext ctx;
    ctx.Source = source.Path();
    // The path opens the chain that BuildNested compares includes with; a template without one
    // adds nothing to it.
    if (!source.Path().empty())
        ctx.Including.push_back(source.Path());
    return TemplateBuilder::Build(source.Root, ctx, parent, worldPositionStays);
}

GameObject* Instantiate(const std::shared_ptr<Template>& source, Transform* parent, bool worldPositionStays)
{
    if (!source) {
        Log::Error("[Template] Instantiate(): the template is null");
        return nullptr;
    }
    return Instantiate(*source, parent, worldPositionStays);
}

GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays)
{
    if (!original || !original->IsAlive()) {
        Log::Error("[Template] Instantiate(): the object to copy is null");
        return nullptr;
    }
    return TemplateBuilder::Copy(original, parent, worldPositionStays);
}

// Finds the counterpart by rank among components of exactly the same type, or null. For the second
// of its type nth is 1: the first match in the copy lowers it to 0 and the second is returned. The
// type test comes first, so other types don't count down.
Component* detail::MatchingComponent(GameObject* copy, const Component* original)
{
    if (!copy || !original)
        return nullptr;
    int nth = 0;
    for (auto& c : original->GetGameObject()->Components()) {
        if (c.get() == original)
            break;
        if (typeid(*c) == typeid(*original))
            ++nth;
    }
    for (auto& c : copy->Components())
        if (typeid(*c) == typeid(*original) && nth-- == 0)
            return c.get();
    return nullptr;
}

void Destroy(Object* object) { Lifecycle::Destroy(object); }

void DestroyImmediate(Object* object) { Lifecycle::DestroyImmediate(object); }

} // namespace engine
