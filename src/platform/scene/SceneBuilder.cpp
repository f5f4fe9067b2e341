// Building objects from content: templates expanded and overridden, components created and their
// fields read, references resolved once the whole tree exists, then OnCreate and OnEnabled by the
// loading rule.
#include <fstream>
#include <set>
#include <thread>

#include "platform/App.h"
#include "platform/ContentCheck.h"
#include "platform/Log.h"
#include "platform/Project.h"
#include "platform/Resources.h"
#include "platform/render/RenderAssetLoaders.h"
#include "platform/scene/ComponentsAdded.h"
#include "platform/scene/Prefetch.h"
#include "platform/scene/SceneWorld.h"

namespace {
const std::set<std::string, std::less<>> kObjectKeys = {"name",  "template", "at",   "position", "rotation",
                                                        "scale", "active",   "tags", "layer",    "children"};

// The part after '#' only makes keys differ, so that one object can carry several components of a
// type: 'Light#2' gives 'Light', and a key without '#' is taken whole.
std::string ComponentTypeName(std::string_view key) {
    size_t hash = key.find('#');
    return std::string(key.substr(0, hash));
}
}  // namespace

/// Expands `template:` references, with overrides laid over the template's own data.
class SceneBuilder {
public:
    // Returns a copy of the object with its template, its template's template and those of its
    // children already laid out. The stack holds the paths of the templates being expanded at this
    // moment, outermost first.
    static DataNode Expand(const DataNode& object, std::vector<std::string>& stack) {
        if (!object.IsMap())
            throw ContentError(object, "expected an object (a map with name, components ...)");
        const DataNode* ref = object.Find("template");
        DataNode result;
        if (ref) {
            if (!ref->IsScalar()) throw ContentError(*ref, "expected the path of a template");
            const std::string& path = ref->Text();
            // Only templates still open count, so two children may use the same one, while A
            // including B including A is stopped here.
            for (const auto& s : stack)
                if (s == path) throw ContentError(*ref, "the template '" + path + "' includes itself");
            Template* t = nullptr;
            try {
                t = Resources::Load<Template>(path);
            } catch (const ContentError& e) {
                // Thrown again with the referring node, so that the message points to the line
                // that names the template.
                throw ContentError(*ref, e.what());
            }
            stack.push_back(path);
            // The template's own references are expanded first and the overrides laid on top, so
            // with nested templates the outermost value wins.
            result = Expand(t->Data(), stack);
            stack.pop_back();
            DataNode overrides = object;
            // Without this the merge would copy the reference back into the expanded result.
            overrides.Remove("template");
            MergeObject(result, overrides, stack);
        } else {
            result = object;
            if (const DataNode* children = object.Find("children")) {
                if (!children->IsList()) throw ContentError(*children, "expected a list of children");
                // The new list takes over the file and line of the old one, so errors about it
                // still lead to the source.
                DataNode expanded = DataNode::List(children->FilePtr(), children->Line());
                for (const auto& c : children->Items()) expanded.Append(Expand(c, stack));
                result.Set("children", std::move(expanded));
            }
        }
        return result;
    }

    /// Lays `overrides` over an expanded object: fields merge, children merge by name or are added.
    static void MergeObject(DataNode& base, const DataNode& overrides, std::vector<std::string>& stack) {
        for (const auto& [key, value] : overrides.Entries()) {
            if (key == "children") {
                if (!value.IsList()) throw ContentError(value, "expected a list of children");
                DataNode* list = base.Find("children");
                // A template without children gets an empty list for the overrides to add to.
                if (!list) list = &base.Set("children", DataNode::List(value.FilePtr(), value.Line()));
                for (const auto& child : value.Items()) {
                    const DataNode* name = child.IsMap() ? child.Find("name") : nullptr;
                    DataNode* existing = nullptr;
                    // A child that names a template of its own is added as a new object, even if
                    // one of that name exists. Among existing children that share a name, the last
                    // one takes the overrides.
                    if (name && !child.Find("template"))
                        for (auto& c : list->Items())
                            if (const DataNode* n = c.Find("name"); n && n->Text() == name->Text())
                                existing = &c;
                    if (existing)
                        MergeObject(*existing, child, stack);
                    else
                        list->Append(Expand(child, stack));
                }
            } else if (DataNode* mine = base.Find(key); mine && mine->IsMap() && value.IsMap()) {
                // Merging keeps the component fields that the override does not mention.
                mine->MergeFrom(value);
            } else {
                // Anything but a pair of maps is replaced whole: tags [a, b] overridden by [c]
                // leave only c.
                base.Set(key, value);
            }
        }
    }

    // A component with the fields it was given, kept until required fields can be checked, which
    // has to wait for the references. The object owns the component; this only points to it.
    struct Built {
        SceneComponent* component;
        DataNode data;
    };

    // Makes an object and then its subtree, parents before children and components in the order of
    // their keys. It runs no OnCreate or OnEnabled: it only fills the two lists, from which Build
    // and BuildRoots finish the work once the whole tree stands.
    static SceneObject* Create(Scene& scene, SceneObject* parent, const DataNode& data, LoadContext& ctx,
                               std::vector<Built>& built, std::vector<SceneObject*>& objects) {
        std::string name = "Object";
        if (const DataNode* n = data.Find("name")) name = n->Text();
        SceneObject* o = scene.CreateObject(name, parent);
        // CreateObject returns an object marked as built and possibly active. Both marks are taken
        // back, so that the tree counts as unfinished until its references are resolved.
        o->_built = false;
        o->_activeInHierarchy = false;
        objects.push_back(o);
        for (const auto& [key, value] : data.Entries()) {
            // Children wait until after the loop, wherever their key stands, so an object has all
            // its components before its first child is made.
            if (key == "name" || key == "template" || key == "children") continue;
            if (key == "at" || key == "position") {
                Vec3 p{0};
                // Two numbers give x and y and leave z at 0.
                if (value.IsList() && value.Items().size() == 2) {
                    Vec2 v;
                    CodecFor<Vec2>().load(&v, value, ctx);
                    p = Vec3(v, 0);
                } else {
                    CodecFor<Vec3>().load(&p, value, ctx);
                }
                o->_localPosition = p;
            } else if (key == "rotation") {
                Vec3 e{0};
                // A single number is a turn about z: 'rotation: 90' gives (0, 0, 90).
                if (value.IsScalar())
                    e.z = static_cast<float>(codec::ParseNumber(value));
                else
                    CodecFor<Vec3>().load(&e, value, ctx);
                o->_localEuler = e;
            } else if (key == "scale") {
                Vec3 s{1};
                // A single number scales all three axes and a pair leaves z alone: 2 gives (2, 2,
                // 2), while [2, 3] gives (2, 3, 1).
                if (value.IsScalar())
                    s = Vec3(static_cast<float>(codec::ParseNumber(value)));
                else if (value.IsList() && value.Items().size() == 2) {
                    Vec2 v;
                    CodecFor<Vec2>().load(&v, value, ctx);
                    s = Vec3(v, 1);
                } else
                    CodecFor<Vec3>().load(&s, value, ctx);
                o->_localScale = s;
            } else if (key == "active") {
                // Only the object's own switch; whether it is active in the hierarchy is settled
                // after the build.
                o->_activeSelf = codec::ParseBool(value);
            } else if (key == "tags") {
                std::vector<std::string> tags;
                CodecFor<std::vector<std::string>>().load(&tags, value, ctx);
                // Checked one at a time, so that the error can point to the wrong entry and not to
                // the whole list.
                for (size_t i = 0; i < tags.size(); ++i) {
                    if (!ProjectSettings::IsTag(tags[i]))
                        throw ContentError(value.IsList() ? value.Items()[i] : value,
                                           "unknown tag '" + tags[i] + "' (tags are listed in project.yaml)");
                    o->AddTag(tags[i]);
                }
            } else if (key == "layer") {
                // A value that is not plain text takes the same path as an unknown name.
                int layer = value.IsScalar() ? ProjectSettings::Layer(value.Text()) : -1;
                if (layer < 0) throw ContentError(value, "unknown layer '" + value.ToText() + "'");
                o->_layer = layer;
            } else {
                // Any other key has to name a component type, so a misspelt property ends in the
                // error below.
                std::string typeName = ComponentTypeName(key);
                TypeInfo* type = TypeRegistry::Find(typeName);
                if (!type || !type->isComponent || !type->createComponent)
                    throw ContentError(
                        value, "'" + key + "' is neither an object property (" +
                                   "name, template, at, rotation, scale, active, tags, layer, children)" +
                                   " nor a component type");
                ContentCheck::NoteCarried(type->name);
                SceneComponent* c = type->createComponent();
                // Object and type are set before the fields are read, so that loading code meets a
                // component that knows where it belongs.
                c->_object = o;
                c->_type = type;
                o->_components.emplace_back(c);
                NoteComponentAdded();
                if (value.IsMap()) {
                    // This switch belongs to the component itself and not to the fields of its
                    // type, so it is read here and removed from the copy of the fields below.
                    if (const DataNode* enabled = value.Find("enabled"))
                        c->_enabled = codec::ParseBool(*enabled);
                }
                DataNode fields = value;
                if (fields.IsMap()) fields.Remove("enabled");
                // One context serves the whole tree, so it must be pointed at this object again
                // before each component's fields are read.
                ctx.object = o;
                type->LoadFields(type->fromComponent(c), fields, ctx);
                built.push_back({c, fields});
            }
        }
        if (const DataNode* children = data.Find("children"))
            for (const auto& child : children->Items()) Create(scene, o, child, ctx, built, objects);
        return o;
    }
};

SceneObject* SceneWorld::Build(Scene& scene, SceneObject* parent, const DataNode& objectData,
                               Vec3* position) {
    std::vector<std::string> stack;
    // Expanded before any object is made, so a broken template throws while the scene is still
    // untouched.
    DataNode expanded = SceneBuilder::Expand(objectData, stack);
    LoadContext ctx;
    ctx.scene = &scene;
    std::vector<SceneBuilder::Built> built;
    std::vector<SceneObject*> objects;
    SceneObject* root = nullptr;
    try {
        root = SceneBuilder::Create(scene, parent, expanded, ctx, built, objects);
        // The given position is in world space and replaces the one from the data. It is set
        // before OnCreate runs, so components start out at their final place.
        if (position) root->_localPosition = parent ? parent->InverseTransformPoint(*position) : *position;
        // A field may refer to an object further down the content, so references are resolved only
        // once the whole tree exists. The check for required fields comes after, since a reference
        // is still empty until then.
        ctx.RunDeferred();
        for (auto& b : built)
            b.component->_type->CheckRequired(b.component->_type->fromComponent(b.component), b.data,
                                              b.component->Path());
    } catch (...) {
        if (root) {
            auto& list = parent ? parent->_children : scene._roots;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->get() == root) {
                    list.erase(it);
                    break;
                }
        }
        throw;
    }
    // Marked only after all checks have passed, and before the first OnCreate runs.
    for (SceneObject* o : objects) o->_built = true;
    CreateAndEnable(root);
    return root;
}

// Gathers components with parents before children. An object that is switched off hides its whole
// subtree, even children that are switched on. Disabled components are gathered too; the callers
// pass over them.
void SceneWorld::CollectCreate(SceneObject* o, std::vector<SceneComponent*>& out) {
    if (!o->_activeSelf) return;
    for (auto& c : o->_components) out.push_back(c.get());
    for (auto& child : o->_children) CollectCreate(child.get(), out);
}

void SceneWorld::CreateAndEnable(SceneObject* root) {
    // Under an inactive parent neither OnCreate nor OnEnabled is started from here.
    bool parentActive = !root->_parent || root->_parent->_activeInHierarchy;
    if (!parentActive) return;
    // OnCreate for everything active as authored, in file order, even if an earlier OnCreate has
    // switched an object off; then OnEnabled where still active.
    std::vector<SceneComponent*> created;
    CollectCreate(root, created);
    // Ids are kept instead of pointers, because an OnCreate may destroy components later in the
    // list; Resolve then gives null for them. The enabled flag is read just before each call, so a
    // component disabled by an earlier OnCreate is skipped.
    std::vector<RefId> ids;
    for (auto* c : created) ids.push_back(c->Id());
    for (RefId id : ids)
        if (auto* c = static_cast<SceneComponent*>(Referable::Resolve(id)); c && c->_enabled) Create(c);
    root->UpdateActivity();
}

void SceneWorld::BuildRoots(Scene& scene, const DataNode& sceneData) {
    // A scene is either a map with 'objects' or simply the list itself.
    const DataNode* objects = sceneData.IsMap() ? sceneData.Find("objects") : &sceneData;
    if (!objects || !objects->IsList())
        throw ContentError(sceneData, "expected 'objects:' with a list of objects");
    std::vector<std::string> stack;
    // Shared by all the roots, so that a reference can lead from one root to another, whichever
    // comes first in the file.
    LoadContext ctx;
    ctx.scene = &scene;
    std::vector<SceneBuilder::Built> built;
    std::vector<SceneObject*> all;
    std::vector<SceneObject*> roots;
    for (const auto& o : objects->Items()) {
        DataNode expanded = SceneBuilder::Expand(o, stack);
        roots.push_back(SceneBuilder::Create(scene, nullptr, expanded, ctx, built, all));
    }
    // Run once for the whole scene, after its last root has been made.
    ctx.RunDeferred();
    for (auto& b : built)
        b.component->_type->CheckRequired(b.component->_type->fromComponent(b.component), b.data,
                                          b.component->Path());
    for (SceneObject* o : all) o->_built = true;
    // The components of all roots are gathered before the first OnCreate, and activity is updated
    // only after the last, so an OnEnabled can count on the OnCreate calls of the other roots
    // being over.
    std::vector<SceneComponent*> created;
    for (SceneObject* r : roots) CollectCreate(r, created);
    std::vector<RefId> ids;
    for (auto* c : created) ids.push_back(c->Id());
    for (RefId id : ids)
        if (auto* c = static_cast<SceneComponent*>(Referable::Resolve(id)); c && c->_enabled) Create(c);
    for (SceneObject* r : roots)
        if (Referable::Resolve(r->Id())) r->UpdateActivity();
}

// ---- scenes ---------------------------------------------------------------------------------------

namespace {
/// A scene's file below the content folder: scenes/<name>.yaml, or levels/<name>.yaml for a level's
/// content scene.
std::string SceneFile(std::string_view name) {
    std::string scene = "scenes/" + std::string(name) + ".yaml";
    if (std::ifstream(Resources::ContentRoot() + "/" + scene).good()) return scene;
    std::string level = "levels/" + std::string(name) + ".yaml";
    if (std::ifstream(Resources::ContentRoot() + "/" + level).good()) return level;
    // With neither file there, the scenes path is returned, so the error from parsing names the
    // usual place.
    return scene;
}
std::string ScenePath(std::string_view name) { return Resources::ContentRoot() + "/" + SceneFile(name); }
}  // namespace

Scene* SceneWorld::LoadNow(const std::string& name, SceneLoadMode mode) {
    // Parsed before any scene is touched, so a missing or broken file throws while the old scenes
    // are still open.
    DataNode data = DataNode::ParseFile(ScenePath(name), SceneFile(name));
    if (mode == SceneLoadMode::Replace)
        for (auto& s : _scenes) s->_unloading = true;
    // The old scenes go before the new one is built, so the two do not overlap.
    if (mode == SceneLoadMode::Replace) DestroyPending();
    auto scene = std::unique_ptr<Scene>(new Scene(name));
    Scene* raw = scene.get();
    _scenes.push_back(std::move(scene));
    try {
        BuildRoots(*raw, data);
    } catch (...) {
        // The half-built scene is marked and destroyed, and the error goes on to the caller.
        raw->_unloading = true;
        DestroyPending();
        throw;
    }
    return raw;
}

Scene* SceneWorld::CreateEmpty(const std::string& name) {
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(name)));
    return _scenes.back().get();
}

std::shared_ptr<SceneLoadOperation> SceneWorld::LoadInBackground(const std::string& name,
                                                                 SceneLoadMode mode) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->_name = name;
    PendingLoad load;
    load.operation = op;
    load.mode = mode;
    // Worked out before the worker starts, since looking for the roots goes through the unlocked
    // resource cache.
    std::string path = ScenePath(name);
    std::string shown = SceneFile(name);
    // The templates, data and sounds it names are read on the same thread, after the parse.
    load.prefetch = std::make_shared<Prefetch>();
    // The task holds its own share of the prefetch, so the object lives as long as the reading
    // does. An exception from the parse is stored in the future and comes out at get() in
    // FinishLoads.
    load.parsed = std::async(std::launch::async, [path, shown, prefetch = load.prefetch] {
        DataNode data = DataNode::ParseFile(path, shown);
        prefetch->Read(data);
        return data;
    });
    _loads.push_back(std::move(load));
    return op;
}

namespace {
bool OnManualClock() { return App::Exists() && dynamic_cast<ManualClock*>(&App::Current().GetClock()); }
}  // namespace

// Moves each pending load along: an abandoned one is dropped, a finished parse is collected, and a
// load allowed to activate is built into a scene. A load still parsing or held back stays in the
// list for the next call, so this has to be called again and again.
void SceneWorld::FinishLoads() {
    for (auto it = _loads.begin(); it != _loads.end();) {
        PendingLoad& load = *it;
        if (load.operation->_abandoned) {
            // Kept until its parse has ended: dropping a running future would block the frame.
            bool parsing = !load.ready && load.parsed.valid() &&
                           load.parsed.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
            it = parsing ? std::next(it) : _loads.erase(it);
            continue;
        }
        // Entered with a finished parse only once per load, since a future's result can be taken a
        // single time.
        if (!load.ready) {
            // On a manual clock (tests, the driver) a released load opens at the next frame, however
            // busy the machine: the same input must give the same run.
            if (load.operation->allowActivation && OnManualClock()) load.parsed.wait();
            // A wait of zero only asks whether the parse has ended, so the frame is not held up.
            if (load.parsed.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                ++it;
                continue;
            }
            try {
                // Throws what the worker threw; the text is kept and reported below, on this
                // thread.
                load.data = load.parsed.get();
            } catch (const std::exception& e) {
                load.error = e.what();
            }
            load.ready = true;
            load.operation->_progress = 0.9f;
            // The worker has returned by now, so its results can be taken over. This comes before
            // the build, which then finds the assets in the cache.
            if (load.error.empty()) load.prefetch->Adopt();
            load.prefetch.reset();
            // Its pictures start up now, over the frames of the load's hold, not in the frame it opens.
            if (load.error.empty()) PrepareTexturesNamedIn(load.data, load.operation->wantArt);
        }
        // Comes before the activation test, so a failed load finishes even while the caller is
        // holding it back.
        if (!load.error.empty()) {
            Log::Fault("scene " + load.operation->_name, load.error);
            load.operation->failed = true;
            load.operation->_done = true;
            load.operation->completed.Raise();
            it = _loads.erase(it);
            continue;
        }
        // Parsed but held: nothing has been opened or closed yet, and the question is asked again
        // at the next call.
        if (!load.operation->allowActivation) {
            ++it;
            continue;
        }
        // What the build needs is taken out first, because the erase ends the life of 'load'. The
        // entry leaves the list before the build, whose OnCreate calls may themselves start or
        // abandon loads.
        auto op = load.operation;
        DataNode data = std::move(load.data);
        SceneLoadMode mode = load.mode;
        it = _loads.erase(it);
        // Only now do the old scenes go; they stay open through the parse and the hold.
        if (mode == SceneLoadMode::Replace) {
            for (auto& s : _scenes) s->_unloading = true;
            DestroyPending();
        }
        auto scene = std::unique_ptr<Scene>(new Scene(op->_name));
        Scene* raw = scene.get();
        _scenes.push_back(std::move(scene));
        try {
            BuildRoots(*raw, data);
        } catch (const std::exception& e) {
            // Unlike LoadNow, a failed build does not throw: it is logged, the scene is marked for
            // unloading, and the operation still ends as done, with 'failed' set.
            Log::Fault("scene " + op->_name, e.what());
            raw->_unloading = true;
            op->failed = true;
        }
        PreparedFiles::Forget();
        op->_done = true;
        op->_progress = 1;
        // Raised after done and progress are set, so handlers see the final state. They may change
        // the list of loads, which is why the loop starts over.
        op->completed.Raise();
        // Loads finishing later in the list see this scene already open.
        it = _loads.begin();
    }
}

std::shared_ptr<SceneLoadOperation> SceneWorld::Unload(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->_name = name;
    bool abandoned = false;
    // Loads of this name that are still pending are only marked; FinishLoads drops them without
    // opening a scene.
    for (PendingLoad& load : _loads)
        if (load.operation->_name == name && !load.operation->_abandoned) {
            load.operation->_abandoned = true;
            abandoned = true;
        }
    if (Scene* s = Find(name)) {
        s->_unloading = true;
        // The scene is still there at this point, so the operation is queued and not yet done.
        _unloadOps.push_back(op);
    } else if (abandoned) {
        // Only a pending load was called off and no scene has to go, so the operation is finished
        // when the caller gets it.
        op->_done = true;
        op->_progress = 1;
    } else {
        // Nothing of that name was open or loading. The operation still counts as done, so that a
        // caller waiting on it does not wait for ever.
        op->failed = true;
        op->_done = true;
        op->_progress = 1;
    }
    return op;
}

Scene::~Scene() = default;

SceneObject* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // For '/Level/Door' the root 'Level' is looked for here and 'Door' is left to that object's
    // own Find. The first root with the name decides: a later one of the same name is not tried,
    // even if the rest of the path is missing.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& r : _roots)
        if (r->Name() == first)
            return slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
    return nullptr;
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), this));
    SceneObject* raw = object.get();
    // An object made in code has no content to wait for, so it counts as built at once; Create in
    // the builder takes this back.
    raw->_built = true;
    if (parent) {
        raw->_parent = parent;
        // The parent's scene wins over the one this was called on.
        raw->_scene = parent->_scene;
        parent->_children.push_back(std::move(object));
    } else {
        _roots.push_back(std::move(object));
    }
    // Comes after the linking, since activity in the hierarchy depends on the parent.
    raw->UpdateActivity();
    return raw;
}

SceneObject* Scene::Spawn(const Template& source, SceneObject* parent, Vec3 position) {
    // With a parent the object goes into the parent's scene, whichever scene this was called on.
    // The position is in world space and replaces the template's own.
    return SceneWorld::Get().Build(parent ? *parent->GetScene() : *this, parent, source.Data(), &position);
}

SceneObject* SceneObject::Clone(SceneObject* parent) const {
    // Copy the tree, then the fields, so that references inside the copy find their targets.
    CopyContext ctx;
    std::vector<std::pair<const SceneObject*, SceneObject*>> pairs;
    Scene* scene = parent ? parent->_scene : _scene;
    std::function<SceneObject*(const SceneObject*, SceneObject*)> copyTree = [&](const SceneObject* from,
                                                                                 SceneObject* under) {
        auto object = std::unique_ptr<SceneObject>(new SceneObject(from->_name, scene));
        SceneObject* o = object.get();
        // Unfinished until the fields are copied, as in a build from content.
        o->_built = false;
        o->_parent = under;
        o->_tags = from->_tags;
        o->_layer = from->_layer;
        o->_activeSelf = from->_activeSelf;
        // Local values are taken over unchanged, so under a different parent the copy may stand
        // elsewhere in the world.
        o->_localPosition = from->_localPosition;
        o->_localEuler = from->_localEuler;
        o->_localScale = from->_localScale;
        (under ? under->_children : scene->_roots).push_back(std::move(object));
        // The slot index alone is enough as a key: objects and components draw from the same
        // slots, and no two that are alive share one.
        ctx.copies[from->Id().index] = o;
        for (const auto& c : from->_components) {
            // A type without a factory cannot be copied, so the copy may have fewer components
            // than the original.
            if (!c->_type->createComponent) continue;
            SceneComponent* copy = c->_type->createComponent();
            copy->_object = o;
            copy->_type = c->_type;
            copy->_enabled = c->_enabled;
            o->_components.emplace_back(copy);
            NoteComponentAdded();
            ctx.copies[c->Id().index] = copy;
        }
        pairs.emplace_back(from, o);
        for (const auto& child : from->_children) copyTree(child.get(), o);
        return o;
    };
    SceneObject* root = copyTree(this, parent);
    // The second pass starts once every copy exists, so a field that refers to something inside
    // the tree can be pointed at the copy, even one made later.
    for (auto& [from, to] : pairs)
        for (size_t i = 0, j = 0; i < from->_components.size(); ++i) {
            // The second index moves on only for components that were copied: if the middle one of
            // three was left out, the original's third (i = 2) pairs with the copy's second (j =
            // 1).
            const SceneComponent* src = from->_components[i].get();
            if (!src->_type->createComponent) continue;
            SceneComponent* dst = to->_components[j++].get();
            src->_type->CopyFields(dst->_type->fromComponent(dst),
                                   src->_type->fromComponent(const_cast<SceneComponent*>(src)), ctx);
        }
    for (auto& p : pairs) p.second->_built = true;
    // OnCreate and OnEnabled come last, when the copy has all its fields.
    SceneWorld::Get().CreateAndEnable(root);
    return root;
}

namespace scene_refs {
SceneObject* Follow(SceneObject* from, Scene* scene, std::string_view path) {
    if (path.empty()) return nullptr;
    if (path.front() == '/') {
        // An absolute path is tried in the given scene first and only then in the open scenes, so
        // with equal names the own scene wins.
        if (scene)
            if (SceneObject* o = scene->Find(path)) return o;
        for (Scene* s : SceneWorld::Get().OpenScenes())
            if (SceneObject* o = s->Find(path)) return o;
        return nullptr;
    }
    // A relative path starts at the object, or at the scene's roots if there is none.
    if (!from) return scene ? scene->Find(path) : nullptr;
    return from->Find(path);
}
}  // namespace scene_refs

namespace Scenes {
Scene* Load(std::string_view name, SceneLoadMode mode) {
    return SceneWorld::Get().LoadNow(std::string(name), mode);
}
std::shared_ptr<SceneLoadOperation> LoadInBackground(std::string_view name, SceneLoadMode mode) {
    // The name is copied, since the load outlives this call and the caller's text may not.
    return SceneWorld::Get().LoadInBackground(std::string(name), mode);
}
std::shared_ptr<SceneLoadOperation> Unload(std::string_view name) {
    return SceneWorld::Get().Unload(std::string(name));
}
Scene* Find(std::string_view name) { return SceneWorld::Get().Find(name); }
Scene* Create(std::string_view name) { return SceneWorld::Get().CreateEmpty(std::string(name)); }
std::vector<Scene*> Open() { return SceneWorld::Get().OpenScenes(); }
// False when the name is in neither folder, since the fallback path then cannot be opened. The
// contents are not checked, so loading may still fail.
bool Exists(std::string_view name) { return std::ifstream(ScenePath(name)).good(); }
}  // namespace Scenes
