/*
 * The tree of scene objects: ownership, paths, activity, transforms, tags and components. A parent
 * owns its children and a scene owns its roots, so moving an object means moving its owning
 * pointer between lists. Setters mark the subtree dirty, and world matrices are rebuilt when next
 * read. Activity flows down from parent to child, and each change is passed to the world's Sync
 * for the components. Global counters go up on changes to the tree, so other code can compare a
 * remembered value to see whether something changed.
 */
#include "platform/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <atomic>

#include "platform/Log.h"
#include "platform/SceneComponent.h"
#include "platform/scene/ComponentsAdded.h"
#include "platform/scene/ParentChanges.h"
#include "platform/scene/SceneWorld.h"
#include "platform/scene/TreeChanges.h"

namespace {
// Objects are made on a load's thread too.
std::atomic<uint64_t> g_treeChanges{0};
// Relaxed order is enough for counting, but it publishes nothing else: a reader that sees the new
// number can't conclude that it also sees the changed tree.
void NoteTreeChange() { g_treeChanges.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

uint64_t TreeChanges() { return g_treeChanges.load(std::memory_order_relaxed); }

SceneObject::SceneObject(std::string name, Scene* scene) : _name(std::move(name)), _scene(scene) {
    NoteTreeChange();
}

void SceneObject::SetName(std::string name) {
    _name = std::move(name);
    // Names are part of Path(), so a rename counts as a change of the tree.
    NoteTreeChange();
}

SceneObject::~SceneObject() {
    NoteTreeChange();
    // Children and components go before the object's own slot is freed, deepest first.
    _children.clear();
    _components.clear();
}

std::string SceneObject::Path() const {
    std::string path;
    for (const SceneObject* o = this; o; o = o->_parent) path = "/" + o->_name + path;
    return path;
}

int SceneObject::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    // Reached when the object is in neither list, for example before its owner has stored it.
    return -1;
}

namespace {
uint32_t g_parentChanges = 0;
uint64_t g_componentsAdded = 0;
}  // namespace

uint32_t ParentChanges() { return g_parentChanges; }
uint64_t ComponentsAdded() { return g_componentsAdded; }
void NoteComponentAdded() { ++g_componentsAdded; }

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == _parent) return;
    ++g_parentChanges;
    NoteTreeChange();
    // The walk starts at the new parent itself, so making an object its own parent is refused as
    // well. It must come before the lists are touched, or a cycle would cut the subtree off from
    // its scene.
    for (SceneObject* p = parent; p; p = p->_parent)
        if (p == this) throw std::logic_error(Path() + ": cannot become a child of its own descendant");
    // World values are computed through _parent, so they have to be read before it changes.
    Vec3 worldPosition = Position();
    Vec3 worldEuler = Euler();
    Vec3 worldScale = LossyScale();

    auto& from = _parent ? _parent->_children : _scene->_roots;
    std::unique_ptr<SceneObject> self;
    for (auto it = from.begin(); it != from.end(); ++it)
        if (it->get() == this) {
            // Between the two lists this local pointer is the sole owner of the object. Erasing
            // keeps the order of the remaining siblings, and the object joins the new list at its
            // end.
            self = std::move(*it);
            from.erase(it);
            break;
        }
    _parent = parent;
    Scene* scene = parent ? parent->_scene : _scene;
    auto& to = parent ? parent->_children : scene->_roots;
    to.push_back(std::move(self));
    if (scene != _scene) SetSceneRecursive(scene);

    if (keepWorldPlacement) {
        SetPosition(worldPosition);
        SetEuler(worldEuler);
        Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1);
        // Divides out the parent's scale while keeping its sign: world scale 6 under a parent of
        // -2 gives 6 / 2 * -1 = -3, and -3 * -2 is 6 again. The lower bound prevents a division by
        // zero; a parent scale of 0 gives a local scale of 0.
        SetLocalScale(worldScale / glm::max(glm::abs(parentScale), Vec3(1e-6f)) * glm::sign(parentScale));
    } else {
        // The local values stay, but the cached matrix was built with the old parent.
        MarkDirty();
    }
    // The new parent may differ in activity from the old one, so this comes after the links are in
    // place.
    UpdateActivity();
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& c : _children) c->SetSceneRecursive(scene);
}

// Resolves a path relative to this object; a leading slash does not restart at the root.
// "../Door//Lock" goes up one level, down to Door, skips the empty part and ends at Lock. An empty
// path gives the object itself, and among children of the same name the first wins.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->_parent;
            if (!at) return nullptr;
            continue;
        }
        const SceneObject* next = nullptr;
        for (const auto& c : at->_children)
            if (c->_name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<SceneObject*>(at);
}

SceneObject* SceneObject::CreateChild(std::string name) {
    return _scene->CreateObject(std::move(name), this);
}

void SceneObject::KeepAcrossLoads() {
    // Only roots can be moved below. SetParent can't do the rest, as it returns at once when the
    // parent stays null.
    if (_parent) SetParent(nullptr);
    Scene& kept = SceneWorld::Get().KeptScene();
    if (_scene == &kept) return;
    NoteTreeChange();
    auto& from = _scene->_roots;
    for (auto it = from.begin(); it != from.end(); ++it)
        if (it->get() == this) {
            kept._roots.push_back(std::move(*it));
            from.erase(it);
            break;
        }
    SetSceneRecursive(&kept);
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    UpdateActivity();
}

void SceneObject::UpdateActivity() {
    bool now = _built && _activeSelf && (!_parent || _parent->_activeInHierarchy) && !_destroying;
    // Children depend on this value alone from above, so if it is unchanged the whole subtree can
    // be left out.
    if (now == _activeInHierarchy) {
        return;
    }
    // Must be set before the recursion, because each child reads its parent's flag.
    _activeInHierarchy = now;
    SceneWorld& world = SceneWorld::Get();
    // Components may switch things off while being enabled; go by index and re-check.
    for (size_t i = 0; i < _components.size(); ++i) world.Sync(_components[i].get());
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateActivity();
}

void SceneObject::MarkDirty() {
    _dirty = true;
    ++_version;
    // Goes through the whole subtree even where it is already dirty, so that each descendant's
    // version rises too and holders of an older TransformVersion notice the move.
    for (auto& c : _children) c->MarkDirty();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    MarkDirty();
}
void SceneObject::SetLocalEuler(Vec3 degrees) {
    _localEuler = degrees;
    MarkDirty();
}
void SceneObject::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkDirty();
}

// Rebuilds the cached matrix on demand, asking the parent first, so dirty ancestors are brought up
// to date on the way. A point is scaled first, then turned about z, x and y, then moved. The
// returned reference is to the cache, whose content changes with a later rebuild.
const Mat4& SceneObject::WorldMatrix() const {
    if (_dirty) {
        Mat4 local = glm::translate(Mat4(1), _localPosition);
        if (_localEuler.y != 0) local = glm::rotate(local, glm::radians(_localEuler.y), {0, 1, 0});
        if (_localEuler.x != 0) local = glm::rotate(local, glm::radians(_localEuler.x), {1, 0, 0});
        if (_localEuler.z != 0) local = glm::rotate(local, glm::radians(_localEuler.z), {0, 0, 1});
        local = glm::scale(local, _localScale);
        _world = _parent ? _parent->WorldMatrix() * local : local;
        _dirty = false;
    }
    return _world;
}

Vec3 SceneObject::Position() const { return Vec3(WorldMatrix()[3]); }

void SceneObject::SetPosition(Vec3 position) {
    // The position is stored in the parent's space: with an unrotated parent at x = 10 and scale
    // 2, world x = 14 is stored as (14 - 10) / 2 = 2.
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

// Adds up the angles along the parent chain instead of reading them from the matrix: 30 degrees
// under a parent of 90 gives 120. SetEuler is the inverse of this sum, so 120 is stored as 30
// there.
Vec3 SceneObject::Euler() const {
    Vec3 e = _localEuler;
    for (const SceneObject* p = _parent; p; p = p->_parent) e += p->_localEuler;
    return e;
}

void SceneObject::SetEuler(Vec3 degrees) {
    Vec3 parent = _parent ? _parent->Euler() : Vec3(0);
    SetLocalEuler(degrees - parent);
}

Vec3 SceneObject::LossyScale() const {
    Vec3 s = _localScale;
    for (const SceneObject* p = _parent; p; p = p->_parent) s *= p->_localScale;
    return s;
}

Vec3 SceneObject::TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    return Vec3(glm::inverse(WorldMatrix()) * Vec4(world, 1));
}
Vec3 SceneObject::TransformDirection(Vec3 local) const {
    Mat4 m = WorldMatrix();
    // A fourth component of 0 leaves out the translation, but scale still applies: under scale 2,
    // (1, 0, 0) becomes (2, 0, 0).
    Vec3 d = Vec3(m * Vec4(local, 0));
    return d;
}

uint32_t SceneObject::TransformVersion() const { return _version; }

bool SceneObject::HasTag(std::string_view tag) const {
    for (const auto& t : _tags)
        if (t == tag) return true;
    return false;
}
void SceneObject::AddTag(std::string_view tag) {
    if (!HasTag(tag)) _tags.emplace_back(tag);
}
void SceneObject::RemoveTag(std::string_view tag) {
    std::erase_if(_tags, [&](const std::string& t) { return t == tag; });
}

SceneComponent* SceneObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : _components)
        if (c->_type->IsA(type) || (type.isInstance && type.isInstance(c.get()))) return c.get();
    return nullptr;
}

SceneComponent* SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.createComponent) throw std::logic_error(type.name + " cannot be added: it is not a component");
    SceneComponent* c = type.createComponent();
    // Both back-pointers must be set before Sync, since the component's methods use them without a
    // check. The object's list owns the component from here on; on an object not yet built,
    // syncing waits for UpdateActivity.
    c->_object = this;
    c->_type = &type;
    _components.emplace_back(c);
    ++g_componentsAdded;
    if (_built) SceneWorld::Get().Sync(c);
    return c;
}

bool SceneObject::SendMessageWith(std::string_view method, std::span<const DataNode> args) {
    bool any = false;
    // An action may add components and so move the list's storage, hence the index. Components
    // added meanwhile are visited as well.
    for (size_t i = 0; i < _components.size(); ++i) {
        SceneComponent* c = _components[i].get();
        if (c->_type->FindAction(method)) {
            any = true;
            c->Call(method, args);
        }
    }
    return any;
}

void SceneObject::Destroy() {
    if (_destroying) return;
    // The object is handed to the world's queue and not deleted here, so a component can ask for
    // this from within its own callback.
    SceneWorld::Get().QueueDestroy(this);
}
